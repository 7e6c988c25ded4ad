/*
 * Checks how game data is located and read: pictures, text, JSON tables, scenes and audio clips
 * under a data root, the size limits on pictures, the length of Ogg Vorbis streams, and the search
 * for the root itself. The root and the captured log are global state, so the resource fixtures
 * set the root and clear the log before a test body runs, and loops that check the log clear it
 * again for each case. Files come from the fixture folder or from temporary folders that the tests
 * fill themselves. Small builders make PNG and Ogg bytes in memory, so a header can claim sizes
 * and times that no real content backs.
 */
#include "engine/resources/resources.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/log/log.h"
#include "engine/render/picture_decoder.h"
#include "engine/resources/clip_length.h"
#include "engine/resources/data_files.h"
#include "engine/resources/data_root.h"
#include "engine/resources/picture.h"
#include "engine/scene/scene_file.h"
#include "tests/support/largest_sdl_allocation.h"

namespace engine {
namespace {

// Tests only read from this folder; the one that needs links and extra files works on a temporary
// copy of it.
const std::filesystem::path kFixtureRoot =
    std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tests/fixtures/resources";

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        // Several tests compare errorCount() with an exact number, so messages left by an earlier
        // test would break them.
        Log::clearCaptured();
        // Needed for each test because PictureLimitTest points the root at a temporary folder that
        // is gone afterwards.
        Resources::setRoot(kFixtureRoot);
    }
};

TEST_F(ResourcesTest, PictureIsFoundWithOrWithoutExtensionAndSharedWhileHeld) {
    std::shared_ptr<Picture> byName = Resources::picture("Image/Icon/nvzhu");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->name(), "nvzhu.png");
    EXPECT_EQ(byName->width(), 2);
    EXPECT_EQ(byName->height(), 2);
    // Compares pointers, not contents: both spellings of the path must lead to the one object that
    // byName keeps alive.
    EXPECT_EQ(Resources::picture("Image/Icon/nvzhu.png"), byName);

    const uint64_t firstId = byName->id();
    // Drops the test's only reference, so the next request has to make a new Picture. Ids are
    // compared instead of pointers because the new object may get the old address.
    byName.reset();
    std::shared_ptr<Picture> reloaded = Resources::picture("Image/Icon/nvzhu");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded->id(), firstId) << "a texture cache must not take it for the freed one";
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(ResourcesTest, PicturePixelsAreRgbaRowsTopFirst) {
    std::shared_ptr<Picture> picture = Resources::picture("Image/Icon/nvzhu");
    ASSERT_NE(picture, nullptr);
    // Two rows of two pixels, four bytes each, make 16 bytes with no padding between rows. The
    // last pixel keeps 255 in its colours beside an alpha of 128, so colours are not multiplied by
    // alpha.
    const std::vector<uint8_t> expected = {
        255, 0, 0,   255, 0,   255, 0,   255,  // top row: red, green
        0,   0, 255, 255, 255, 255, 255, 128,  // bottom row: blue, half-transparent white
    };
    EXPECT_EQ(picture->pixels(), expected);
}

TEST_F(ResourcesTest, PictureWithBrokenDataKeepsItsSizeAndDrawsNothing) {
    std::shared_ptr<Picture> picture = Resources::picture("Image/Icon/broken");
    ASSERT_NE(picture, nullptr) << "the header alone gives the size, nothing is decoded yet";
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(Log::errorCount(), 0u);

    // The first request for pixels is what runs the decoder and logs the error; the second, below,
    // must return empty again without adding to the count.
    EXPECT_TRUE(picture->pixels().empty());
    EXPECT_TRUE(Log::contains("broken.png"));
    EXPECT_TRUE(picture->pixels().empty());
    EXPECT_EQ(Log::errorCount(), 1u) << "the failed decode is not retried every frame";
}

struct MissingCase {
    const char* path;
    // Text the logged error must contain. It can differ from the path: for notes it is the file
    // name with the extension that the lookup added.
    const char* logged;
};

TEST_F(ResourcesTest, MissingOrUnreadableGivesNoneAndNamesThePath) {
    const MissingCase cases[] = {
        {"Image/Icon/nobody", "Image/Icon/nobody"},
        {"Image/Icon/notes", "notes.png"},  // exists, but is no picture
        {"Image/Icon", "Image/Icon"},       // a folder
        {"", "picture"},
    };
    for (const MissingCase& c : cases) {
        Log::clearCaptured();
        EXPECT_EQ(Resources::picture(c.path), nullptr) << c.path;
        EXPECT_EQ(Log::errorCount(), 1u) << c.path;
        EXPECT_TRUE(Log::contains(c.logged)) << c.path;
    }
    EXPECT_FALSE(Resources::text("Text/nothing"));
    EXPECT_FALSE(Resources::json("Tables/nothing"));
    EXPECT_EQ(Resources::audioClip("Sound/nothing"), nullptr);
    EXPECT_TRUE(Log::contains("Sound/nothing"));
}

TEST_F(ResourcesTest, PathsLeavingTheDataRootAreRefused) {
    // The first two climb above the root and come back through its own folder name, resources, so
    // they would end at the existing Text/hello. Climbing out is enough to be refused, wherever
    // the path ends; the third is absolute.
    const char* paths[] = {"../resources/Text/hello", "Text/../../resources/Text/hello",
                           "/etc/hostname"};
    for (const char* path : paths) {
        Log::clearCaptured();
        EXPECT_FALSE(Resources::text(path)) << path;
        EXPECT_TRUE(Log::contains("refused")) << path;
    }
}

// A link inside the data folder to a file outside it (or a linked folder) is refused by every
// reader, with one error naming the path and where it leads; a link that stays inside is data.
TEST_F(ResourcesTest, LinksOutOfTheDataRootAreRefusedByEveryReader) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the X's in place, so it needs a writable string, and pattern holds the real
    // folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "lovedrops-links-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = fs::path(pattern) / "data", outside = fs::path(pattern) / "outside";
    fs::copy(kFixtureRoot, root, fs::copy_options::recursive);
    fs::create_directories(outside);
    fs::copy(kFixtureRoot / "Image/Icon/nvzhu.png", outside / "picture.png");
    // The word "secret" is a marker: the loop below checks that it never reaches the log, so an
    // error may name the file but not quote it.
    std::ofstream(outside / "text.txt") << "secret=1";
    std::ofstream(outside / "scene.json") << R"({"objects": [{"name": "FromOutside"}]})";
    fs::create_symlink(outside / "picture.png", root / "Image/out.png");
    fs::create_symlink(outside / "text.txt", root / "Text/out.txt");
    fs::create_symlink(outside / "text.txt", root / "Tables/out.json");
    // Links a whole folder, so that paths through it end in an ordinary file and the link sits in
    // the middle of the path.
    fs::create_symlink(outside, root / "Linked");
    fs::create_symlink(outside / "scene.json", root / "linked_scene.json");
    fs::create_symlink(root / "Text/hello.txt", root / "Text/inside.txt");
    // The includer is an ordinary file inside the root with a valid object of its own; the refused
    // include must still leave the loaded scene without roots.
    std::ofstream(root / "includer.json")
        << R"({"objects": [{"name": "Canvas"}, {"include": "linked_scene.json"}]})";
    Resources::setRoot(root);

    // Each entry returns whether its read gave any data, so all must return false. The two direct
    // DataFiles reads have to stay last, because the loop tells them apart by position: of nine
    // entries, indexes 0 to 6 must also log the refusal.
    const std::function<bool()> reads[] = {
        [] { return Resources::picture("Image/out") != nullptr; },
        [] { return Resources::text("Text/out").has_value(); },
        [] { return Resources::json("Tables/out").has_value(); },
        [] { return Resources::text("Linked/text").has_value(); },
        [] { return Resources::picture("Linked/picture.png") != nullptr; },
        [root] { return !SceneFile::load(root / "includer.json").roots.empty(); },
        [root] { return !SceneFile::load(root / "linked_scene.json").roots.empty(); },
        [root] { return DataFiles::read(root / "Linked/text.txt").has_value(); },
        [root] { return DataFiles::read(root / "../outside/text.txt").has_value(); },
    };
    for (size_t i = 0; i < std::size(reads); ++i) {
        Log::clearCaptured();
        EXPECT_FALSE(reads[i]()) << "read " << i;
        if (i + 2 < std::size(reads)) {  // DataFiles itself only refuses; its readers tell
            EXPECT_TRUE(Log::contains("lies outside the data root " + root.string()))
                << "read " << i << ": " << (Log::captured().empty() ? "" : Log::captured()[0]);
            // Matches only the start of the target, since the links lead to different places in
            // the outside folder.
            EXPECT_TRUE(Log::contains("(a link to " + outside.string())) << "read " << i;
        }
        EXPECT_FALSE(Log::contains("secret")) << "read " << i;
    }
    Log::clearCaptured();
    EXPECT_EQ(Resources::text("Text/inside"), "hello=world\n");
    EXPECT_EQ(Log::errorCount(), 0u);
    Resources::setRoot(kFixtureRoot);
    fs::remove_all(pattern);
}

TEST_F(ResourcesTest, TextDropsTheByteOrderMark) {
    EXPECT_EQ(Resources::text("Text/hello"), "hello=world\n");
    EXPECT_EQ(Resources::text("Text/hello.txt"), "hello=world\n");
}

TEST_F(ResourcesTest, JsonTableIsParsed) {
    std::optional<nlohmann::json> table = Resources::json("Tables/items");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)["items"][0]["name"], "umbrella");
}

TEST_F(ResourcesTest, JsonErrorNamesTheFileAndWhereItWentWrong) {
    EXPECT_FALSE(Resources::json("Tables/broken"));
    EXPECT_TRUE(Log::contains("broken.json"));
    EXPECT_TRUE(Log::contains("byte 24"));  // the '}' after the stray comma
    EXPECT_TRUE(Log::contains("line 2"));

    // Cleared so that the check below can only be met by this second file. The JSON library
    // reports a number too large for a double with another exception type than a syntax error, so
    // it needs a case of its own.
    Log::clearCaptured();
    EXPECT_FALSE(Resources::json("Tables/huge_number")) << "overflow is an error, not a throw";
    EXPECT_TRUE(Log::contains("huge_number.json"));
}

struct ClipCase {
    const char* path;
    double seconds;
};

TEST_F(ResourcesTest, AudioClipLengthIsReadFromTheFile) {
    const ClipCase cases[] = {
        {"Sound/click", 0.5},       // Ogg Vorbis, mono, 22050 Hz
        {"Sound/theme.ogg", 1.25},  // Ogg Vorbis, stereo, 44100 Hz
        {"Sound/beep", 0.5},        // WAVE found after .ogg, mono, 16 bit, 22050 Hz
        {"Sound/chime.wav", 0.25},  // WAVE, stereo, 8 bit, 44100 Hz
    };
    for (const ClipCase& c : cases) {
        std::shared_ptr<AudioClip> clip = Resources::audioClip(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        // The tolerance can be this tight because each length is a whole number of samples: 0.5 s
        // at 22050 Hz is 11025, and 1.25 s at 44100 Hz is 55125.
        EXPECT_NEAR(clip->lengthSeconds(), c.seconds, 1e-9) << c.path;
        EXPECT_EQ(Resources::audioClip(c.path), clip) << "shared while held: " << c.path;
    }
}

TEST_F(ResourcesTest, AudioClipThatIsNoSoundGivesNone) {
    EXPECT_EQ(Resources::audioClip("Sound/noise"), nullptr);
    EXPECT_TRUE(Log::contains("noise.ogg"));
}

// A PNG chunk: length, type, data and the CRC of type and data.
std::string pngChunk(std::string_view type, std::string_view data) {
    // PNG stores numbers with the high byte first: 30000 is 0x7530 and becomes 00 00 75 30.
    auto bigEndian32 = [](uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    const std::string typed = std::string(type) + std::string(data);
    // CRC-32 as PNG defines it: start with all ones, work through each byte from its lowest bit,
    // and invert the result at the end. With a wrong CRC a decoder could reject the file before
    // the claimed size matters.
    uint32_t crc = ~0u;
    for (unsigned char byte : typed) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    // The length counts the data alone, while the CRC covers the type as well.
    return bigEndian32(uint32_t(data.size())) + typed + bigEndian32(~crc);
}

// 77 bytes claiming `width` x `height` RGBA pixels, with an empty image stream.
std::string pngClaiming(uint32_t width, uint32_t height) {
    std::string header;
    for (uint32_t value : {width, height})
        for (int shift : {24, 16, 8, 0}) header += char(value >> shift);
    // The length is passed explicitly because the literal holds zero bytes, which would otherwise
    // end the string early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, plain
    return std::string("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) +
           pngChunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           pngChunk("IEND", "");
}

class PictureLimitTest : public ResourcesTest {
protected:
    void SetUp() override {
        // Must run first: it sets the fixture root, which the last line here then replaces with
        // the new folder.
        ResourcesTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lovedrops-pictures-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Resources::setRoot(folder_);  // the pictures written here are data under it
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path file = folder_ / name;
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. Writing a name again replaces the earlier contents.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::filesystem::path folder_;
};

struct ClaimCase {
    uint32_t width;
    uint32_t height;
    bool refused;
};

TEST_F(PictureLimitTest, HeaderClaimingTooManyPixelsIsRefusedWhenLoaded) {
    // The accepted cases touch the limits exactly: 4096 x 4096 and 8192 x 2048 are both 16,777,216
    // pixels, and 8192 is the longest side that passes. 4097 x 4096 is only 4096 pixels more.
    const ClaimCase cases[] = {
        {30000, 30000, true},  // 3.6 GB as RGBA
        {8193, 1, true},       // a side over the limit
        {4097, 4096, true},    // the pixels over the limit
        {4096, 4096, false},  {1080, 1920, false}, {8192, 2048, false},
    };
    for (const ClaimCase& c : cases) {
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::filesystem::path file = write(what + ".png", pngClaiming(c.width, c.height));
        Log::clearCaptured();
        test_support::LargestSdlAllocation allocation;
        std::shared_ptr<Picture> picture = Picture::load(file);
        EXPECT_EQ(picture == nullptr, c.refused) << what;
        EXPECT_EQ(Log::errorCount(), c.refused ? 1u : 0u) << what;
        if (c.refused) {
            EXPECT_TRUE(Log::contains(what + ".png is refused")) << what;
        }
        // Accepted pictures must stay under 1 MiB too. The smallest of them, 1080 x 1920, would
        // need 8,294,400 bytes as RGBA, so a decode during loading would show.
        EXPECT_LT(allocation.bytes(), size_t(1) << 20) << what << ": nothing is decoded";
    }
}

// The file may change between loading a picture and drawing it: every decoder checks the
// header again before it takes any memory for the pixels.
TEST_F(PictureLimitTest, PictureReplacedByAHugeClaimIsRefusedByEveryDecoder) {
    // A small claim passes the check on loading, so the test gets a live Picture whose file it can
    // then swap.
    const std::filesystem::path file = write("swapped.png", pngClaiming(2, 2));
    std::shared_ptr<Picture> picture = Picture::load(file);
    ASSERT_NE(picture, nullptr);
    write("swapped.png", pngClaiming(30000, 30000));

    test_support::LargestSdlAllocation allocation;
    EXPECT_TRUE(picture->pixels().empty());
    SDL_Surface* surface = Picture::decodeSurface(file);
    EXPECT_EQ(surface, nullptr);
    // Does nothing for the expected null, but frees the surface if the check above fails, since
    // EXPECT lets the test go on.
    SDL_FreeSurface(surface);
    {
        // The block ends the decoder's life before the allocation and the error count are read.
        PictureDecoder workers(1);
        workers.request(picture);
        EXPECT_FALSE(workers.take(*picture)) << "the window's decode worker";
    }
    EXPECT_LT(allocation.bytes(), size_t(1) << 20);
    EXPECT_EQ(Log::errorCount(), 2u);
    EXPECT_TRUE(Log::contains("swapped.png is refused: its header claims 30000 x 30000"));
}

// One Ogg page: header, one segment table entry per 255 bytes, body (the CRC is not checked).
std::string oggPage(unsigned char flags, int64_t granule, uint32_t serial,
                    const std::string& body) {
    std::string page = "OggS";
    page += char(0);
    page += char(flags);
    // Low byte first, as Ogg stores its numbers. A granule of -1 becomes eight 0xFF bytes, Ogg's
    // mark for a page on which no packet ends.
    for (int i = 0; i < 8; ++i) page += char(uint64_t(granule) >> (8 * i));
    for (int i = 0; i < 4; ++i) page += char(serial >> (8 * i));
    page += std::string(8, '\0');  // sequence number and CRC
    std::string segments;
    size_t left = body.size();
    // A packet ends with a segment shorter than 255. A body of 300 bytes gives 255 and 45, one of
    // exactly 255 gives 255 and 0, and an empty one gives a single 0, which is why the loop runs
    // at least once.
    do {
        segments += char(left >= 255 ? 255 : left);
        left = left >= 255 ? left - 255 : 0;
    } while (segments.back() == char(255) || left > 0);
    // The count is a single byte, so a body must stay under 65,025 bytes; the longest used here is
    // 300.
    page += char(segments.size());
    return page + segments + body;
}

std::string vorbisIdentification(uint32_t sampleRate) {
    std::string header = "\x01vorbis";
    header += std::string(4, '\0');  // version
    header += char(1);               // channels
    // The rate starts at byte 12, after the type byte, "vorbis", the version and the channel
    // count. 8000 is 0x1F40 and is stored as 40 1F 00 00.
    for (int i = 0; i < 4; ++i) header += char(sampleRate >> (8 * i));
    return header + std::string(15, '\0');
}

struct OggCase {
    const char* what;
    std::string bytes;
    // No value means that no Vorbis stream was recognised; 0.0 means that one was, but without any
    // audio.
    std::optional<double> seconds;
};

TEST(OggVorbisLength, ReadsRateFromTheHeaderAndSamplesFromTheLastPage) {
    // Serial 7 marks the Vorbis stream and 3 a foreign one. At 8000 samples a second, granule 4000
    // is 0.5 s and 2000 is 0.25 s. A whole audio page takes 27 header bytes, 2 segment entries and
    // 300 of body, so cutting it to 100 leaves its header intact; the length must still come from
    // the page before.
    const std::string id = oggPage(0x02, 0, 7, vorbisIdentification(8000));
    const std::string audio = std::string(300, 'a');  // spans two segments
    const OggCase cases[] = {
        {"plain", id + oggPage(0, 2000, 7, audio) + oggPage(0x04, 4000, 7, audio), 0.5},
        {"last page ends no packet", id + oggPage(0, 4000, 7, audio) + oggPage(0, -1, 7, audio),
         0.5},
        {"other stream ignored",
         oggPage(0x02, 0, 3, "other") + id + oggPage(0, 99999, 3, audio) +
             oggPage(0, 4000, 7, audio),
         0.5},
        {"cut inside the last page",
         id + oggPage(0, 2000, 7, audio) + oggPage(0, 4000, 7, audio).substr(0, 100), 0.25},
        {"headers only", id, 0.0},
        {"no vorbis header", oggPage(0x02, 0, 7, "\x01opus....") + oggPage(0, 4000, 7, audio),
         std::nullopt},
        {"not ogg", "RIFF1234WAVEfmt ", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const OggCase& c : cases) {
        std::istringstream in(c.bytes);
        // Exact comparison works because 0.5 and 0.25 have exact binary values.
        EXPECT_EQ(oggVorbisLengthSeconds(in), c.seconds) << c.what;
    }
}

class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this fixture don't touch each other's
        // files.
        base_ = std::filesystem::temp_directory_path() /
                (std::string("lovedrops_data_root_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted earlier run may have left, since a stray data folder would
        // change what the search finds.
        std::filesystem::remove_all(base_);
        // The Image subfolder is what makes a data folder count as the root.
        std::filesystem::create_directories(base_ / "repo/data/Image");
        std::filesystem::create_directories(base_ / "repo/build/debug/game");
    }
    void TearDown() override { std::filesystem::remove_all(base_); }

    std::filesystem::path base_;
};

TEST_F(DataRootTest, FoundUpwardFromTheExecutable) {
    std::filesystem::create_directories(base_ / "repo/build/debug/data");  // no Image: skipped
    EXPECT_EQ(findDataRoot(nullptr, base_ / "repo/build/debug/game"), base_ / "repo/data");
    // A trailing slash adds an empty last part to the path; the search must give the same answer
    // with it.
    EXPECT_EQ(findDataRoot("", base_ / "repo/build/debug/game/"), base_ / "repo/data");

    std::filesystem::create_directories(base_ / "repo/build/debug/game/data/Image");
    EXPECT_EQ(findDataRoot(nullptr, base_ / "repo/build/debug/game"),
              base_ / "repo/build/debug/game/data")
        << "the nearest data folder wins";
}

TEST_F(DataRootTest, AnInstalledCopyFindsItsOwnDataThenThePrefix) {
    // An unpacked package: <root>/usr/bin/lovedrops with <root>/usr/share/lovedrops beside it,
    // and an install prefix elsewhere that must not win over the copy's own data.
    const InstalledData installed{"../share/lovedrops", base_ / "prefix/share/lovedrops"};
    std::filesystem::create_directories(base_ / "unpacked/usr/bin");
    std::filesystem::create_directories(base_ / "prefix/share/lovedrops/Image");
    EXPECT_EQ(findDataRoot(nullptr, base_ / "unpacked/usr/bin", installed),
              base_ / "prefix/share/lovedrops")
        << "nothing beside the executable: the install prefix";

    // Created only now, so the same search that just gave the prefix must switch to the copy's own
    // data.
    std::filesystem::create_directories(base_ / "unpacked/usr/share/lovedrops/Image");
    // Paths compare part by part, so this also requires the ".." of the relative location to be
    // resolved: "usr/bin/../share/lovedrops" would not be equal.
    EXPECT_EQ(findDataRoot(nullptr, base_ / "unpacked/usr/bin/", installed),
              base_ / "unpacked/usr/share/lovedrops");
    EXPECT_EQ(findDataRoot(nullptr, base_ / "repo/build/debug/game", installed),
              base_ / "repo/data")
        << "a build-folder copy still finds the repository's data";
    EXPECT_EQ(findDataRoot(nullptr, "", installed), base_ / "prefix/share/lovedrops")
        << "an executable whose folder is unknown falls back to the prefix";
}

TEST_F(DataRootTest, EnvironmentWinsAndNothingFoundGivesNone) {
    // The given path comes back unchanged, ahead of repo/data, which exists at this point; the
    // test never creates the folder it names.
    EXPECT_EQ(findDataRoot("/opt/lovedrops/data", base_ / "repo/build/debug/game"),
              "/opt/lovedrops/data");
    std::filesystem::remove_all(base_ / "repo/data");
    EXPECT_EQ(findDataRoot(nullptr, base_ / "repo/build/debug/game"), std::nullopt);
    EXPECT_EQ(findDataRoot(nullptr, ""), std::nullopt);
}

}  // namespace
}  // namespace engine
