/*
 * Finds how long a sound file plays. clipLengthSeconds() reads the whole file, tells the container
 * by its first bytes and hands it to the matching reader. For Ogg, page headers are walked without
 * decoding audio, and the last sample position is divided by the sample rate. For WAVE, SDL loads
 * the samples and their size is divided by the bytes played per second.
 */
#include "engine/resources/clip_length.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "engine/resources/data_files.h"

namespace engine {
namespace {

// Little-endian unsigned of `bytes` bytes starting at `data`.
uint64_t readLittleEndian(const unsigned char* data, int bytes) {
    uint64_t value = 0;
    // Starts at the last, most significant byte: 44 AC 00 00 gives 0xAC44, which is 44100.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[i];
    return value;
}

constexpr size_t kOggPageHeaderSize = 27;
constexpr unsigned char kBeginningOfStream = 0x02;
constexpr uint64_t kNoPacketEndsHere = ~uint64_t{0};  // granule position of a page like that

struct OggPageHeader {
    unsigned char flags = 0;
    uint64_t granulePosition = 0;
    uint32_t serial = 0;
    size_t bodySize = 0;
};

// Leaves the stream at the first byte of the page's body, which the caller must read or skip
// before the next call. The end of the stream and bytes that are no page both give none.
std::optional<OggPageHeader> readOggPageHeader(std::istream& in) {
    std::array<unsigned char, kOggPageHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), "OggS", 4) != 0 || header[4] != 0) return std::nullopt;

    std::array<unsigned char, 255> segments{};
    const int segmentCount = header[26];
    if (!in.read(reinterpret_cast<char*>(segments.data()), segmentCount)) return std::nullopt;

    OggPageHeader page;
    page.flags = header[5];
    page.granulePosition = readLittleEndian(&header[6], 8);
    page.serial = uint32_t(readLittleEndian(&header[14], 4));
    // The body's size is the sum of the segment sizes: 255, 255 and 10 make 520 bytes.
    for (int i = 0; i < segmentCount; ++i) page.bodySize += segments[i];
    return page;
}

// The sample rate in a Vorbis identification header, none when `body` does not start with one.
std::optional<uint32_t> vorbisSampleRate(const std::string& body) {
    // The rate follows 7 bytes of packet type and "vorbis", 4 of version and 1 of channel count.
    constexpr size_t kSampleRateOffset = 12;
    if (body.size() < kSampleRateOffset + 4 || body.compare(0, 7, "\x01vorbis") != 0)
        return std::nullopt;
    auto bytes = reinterpret_cast<const unsigned char*>(body.data());
    return uint32_t(readLittleEndian(bytes + kSampleRateOffset, 4));
}

// Moves past a page body; false when the stream ends inside it.
bool skipBody(std::istream& in, size_t bodySize) {
    if (bodySize == 0) return true;
    // Seeking past the end need not fail on every stream, so this stops one byte short and reads
    // the last byte to prove it is there. An empty body returns earlier, as its size minus one
    // would wrap around.
    in.seekg(std::streamoff(bodySize - 1), std::ios::cur);
    return in.get() != std::char_traits<char>::eof();
}

}  // namespace

std::optional<double> oggVorbisLengthSeconds(std::istream& in) {
    std::optional<uint32_t> vorbisSerial;
    uint32_t sampleRate = 0;
    uint64_t lastGranule = 0;
    while (std::optional<OggPageHeader> page = readOggPageHeader(in)) {
        // Opening pages are read whole until one holds a Vorbis header; those of other streams in
        // the file are passed over.
        if (!vorbisSerial && (page->flags & kBeginningOfStream)) {
            std::string body(page->bodySize, '\0');
            if (!in.read(body.data(), std::streamsize(body.size()))) break;
            if (std::optional<uint32_t> rate = vorbisSampleRate(body)) {
                vorbisSerial = page->serial;
                sampleRate = *rate;
            }
            continue;
        }
        if (!skipBody(in, page->bodySize)) break;
        // Other streams count positions in their own units, so only the Vorbis serial matters. The
        // last position wins: 441000 at 44100 Hz gives 10 seconds.
        if (vorbisSerial && page->serial == *vorbisSerial &&
            page->granulePosition != kNoPacketEndsHere)
            lastGranule = page->granulePosition;
    }
    if (!vorbisSerial || sampleRate == 0) return std::nullopt;
    return double(lastGranule) / sampleRate;
}

std::optional<double> wavLengthSeconds(const std::string& bytes) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    // The 1 makes SDL close the memory reader, also on failure; the samples need freeing only
    // after success.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &samples,
                       &byteCount) == nullptr)
        return std::nullopt;
    SDL_FreeWAV(samples);
    // 16-bit stereo at 44100 Hz plays 2 * 2 * 44100 = 176400 bytes a second, so 352800 bytes last
    // 2 seconds.
    const double bytesPerSecond =
        double(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels * spec.freq;
    if (bytesPerSecond <= 0) return std::nullopt;
    return byteCount / bytesPerSecond;
}

std::optional<double> clipLengthSeconds(const std::filesystem::path& file) {
    // The WAVE test below looks at bytes 8 to 11, so anything shorter than 12 bytes is turned away
    // first.
    std::optional<std::string> bytes = DataFiles::read(file);
    if (!bytes || bytes->size() < 12) return std::nullopt;
    if (bytes->compare(0, 4, "OggS") == 0) {
        std::istringstream in(*bytes);
        return oggVorbisLengthSeconds(in);
    }
    if (bytes->compare(0, 4, "RIFF") == 0 && bytes->compare(8, 4, "WAVE") == 0)
        return wavLengthSeconds(*bytes);
    return std::nullopt;
}

}  // namespace engine
