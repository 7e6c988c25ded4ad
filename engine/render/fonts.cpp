/*
 * Opens, keeps and closes SDL_ttf fonts, and orders the faces to try for a character. One
 * FontCache, made on first use, holds two layers: the bytes of each face's file with a probe font,
 * and the fonts opened from those bytes by face, size and boldness. font() and provides() first
 * compare the data root with the one last used and drop both layers when it changed, so a pointer
 * from font() is good only until then. No lock guards the cache.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/log/log.h"
#include "engine/resources/data_files.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct FaceFiles {
    const char* dataFile;         // under <data root>/fonts
    int indexInDebianCollection;  // the face's position in NotoSansCJK-Regular.ttc; -1: none
};

// Looked up with int(FontFace), so the rows must keep that enum's order: Japanese is 2 and finds
// LoveDrops-JP.otf.
constexpr FaceFiles kFaceFiles[kFontFaceCount] = {{"LoveDrops-SC.otf", 2},
                                                  {"LoveDrops-TC.otf", 3},
                                                  {"LoveDrops-JP.otf", 0},
                                                  {"LoveDrops-KR.otf", 1},
                                                  {"NotoSans-Regular.ttf", -1}};

const char* const kDebianCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// A face's file, read whole: FreeType reading a file through SDL makes tens of thousands of
// seeks per size opened, from memory it opens a size in about a millisecond.
struct LoadedFace {
    std::string file;  // where the bytes came from, for the log
    // Fonts opened from these bytes keep reading them in place, so the buffer must stay unchanged
    // until they are closed.
    std::vector<char> bytes;
    int index = 0;              // the face within a collection file
    TTF_Font* probe = nullptr;  // one size, kept to answer which characters the face has
};

using FontKey = std::tuple<FontFace, int, bool>;

class FontCache {
public:
    ~FontCache() {
        closeAll();
        if (ttfStarted_) TTF_Quit();
    }

    FontFace primary = FontFace::SimplifiedChinese;

    TTF_Font* font(FontFace face, int pixelSize, bool bold) {
        followDataRoot();
        // Bold is a style set on the TTF_Font itself, so it is part of the key; a shared font
        // would turn regular text bold too.
        const FontKey key{face, pixelSize, bold};
        if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
        TTF_Font* opened = nullptr;
        if (const LoadedFace* loaded = faceOf(face)) {
            opened = open(*loaded, pixelSize);
            if (opened && bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
        }
        fonts_[key] = opened;  // a failure is remembered too, so it is logged once
        return opened;
    }

    bool provides(FontFace face, char32_t codePoint) {
        followDataRoot();
        const LoadedFace* loaded = faceOf(face);
        return loaded && TTF_GlyphIsProvided32(loaded->probe, codePoint);
    }

private:
    static constexpr int kProbeSize = 16;  // pixels; any size answers coverage alike

    // Has to run before faceOf(), which builds its path from root_.
    void followDataRoot() {
        if (root_ == Resources::root()) return;
        closeAll();
        root_ = Resources::root();
    }

    static TTF_Font* open(const LoadedFace& face, int pixelSize) {
        // SDL_RWFromConstMem copies nothing, and the 1 makes SDL_ttf free that stream itself, also
        // when opening fails.
        TTF_Font* font =
            TTF_OpenFontIndexRW(SDL_RWFromConstMem(face.bytes.data(), int(face.bytes.size())), 1,
                                pixelSize, face.index);
        if (font == nullptr)
            Log::error("font " + face.file + " cannot be opened: " + TTF_GetError());
        return font;
    }

    static std::vector<char> readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::error_code error;
        std::vector<char> bytes(size_t(std::filesystem::file_size(file, error)));
        if (error || !in.read(bytes.data(), std::streamsize(bytes.size()))) return {};
        return bytes;
    }

    // The face's file, read on first use; null when it has none (logged once).
    const LoadedFace* faceOf(FontFace face) {
        std::optional<LoadedFace>& slot = faces_[int(face)];
        // An empty slot can mean not tried yet or tried and failed; looked_ tells them apart. It
        // is set before the work, so an early return below stands until closeAll() resets it.
        if (looked_[int(face)]) return slot ? &*slot : nullptr;
        looked_[int(face)] = true;
        if (!ttfStarted_) {
            if (TTF_Init() != 0) Log::error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
            ttfStarted_ = true;
        }
        const FaceFiles& names = kFaceFiles[int(face)];
        const std::filesystem::path own = root_ / "fonts" / names.dataFile;
        LoadedFace loaded;
        std::error_code error;
        // A font linked from outside the data folder is refused as every such file is.
        const std::string missing =
            DataFiles::outsideRoot(own).value_or(own.string() + " is missing");
        if (std::optional<std::string> bytes = DataFiles::read(own)) {
            loaded.file = own.string();
            loaded.bytes.assign(bytes->begin(), bytes->end());
        } else if (names.indexInDebianCollection >= 0 &&
                   std::filesystem::is_regular_file(kDebianCollection, error)) {
            Log::warning("font " + missing + "; using " + kDebianCollection);
            loaded.file = kDebianCollection;
            loaded.bytes = readFile(kDebianCollection);
            // The four CJK faces share this one file, so the index alone picks the face: Korean
            // gets 1. A face's own file leaves it at 0.
            loaded.index = names.indexInDebianCollection;
        } else {
            Log::error("font " + missing +
                       (names.indexInDebianCollection >= 0
                            ? std::string(" and so is ") + kDebianCollection
                            : std::string()) +
                       "; texts in this face are not drawn");
            return nullptr;
        }
        if (loaded.bytes.empty()) {
            Log::error("font " + loaded.file + " is empty or cannot be read");
            return nullptr;
        }
        // The probe also tests that the bytes are a usable font; when they are not, open() has
        // logged it and the slot stays empty.
        if (!(loaded.probe = open(loaded, kProbeSize))) return nullptr;
        // Moving a vector keeps its heap buffer, so the probe's pointer into the bytes stays good;
        // a copy would leave it pointing at freed memory.
        slot = std::move(loaded);
        return &*slot;
    }

    // Fonts go before the bytes they read: the sized ones first, then each probe, and only then
    // does reset() free the buffer.
    void closeAll() {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        fonts_.clear();
        for (size_t i = 0; i < kFontFaceCount; ++i) {
            if (faces_[i]) TTF_CloseFont(faces_[i]->probe);
            faces_[i].reset();
            looked_[i] = false;
        }
    }

    std::filesystem::path root_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::optional<LoadedFace> faces_[kFontFaceCount];  // by FontFace
    bool looked_[kFontFaceCount] = {};
    bool ttfStarted_ = false;
};

FontCache& cache() {
    static FontCache instance;
    return instance;
}

}  // namespace

// Open fonts stay as they are, being kept per face; the change shows in the next fallbackChain().
void Fonts::setPrimaryFace(FontFace face) {
    cache().primary = face;
}

FontFace Fonts::primaryFace() {
    return cache().primary;
}

// For U+AC00 with simplified Chinese as primary, the chain is SimplifiedChinese, Korean,
// TraditionalChinese, Japanese, Latin.
std::array<FontFace, kFontFaceCount> Fonts::fallbackChain(char32_t codePoint) {
    const bool hangul = (codePoint >= 0x1100 && codePoint <= 0x11FF) ||
                        (codePoint >= 0x3130 && codePoint <= 0x318F) ||
                        (codePoint >= 0xAC00 && codePoint <= 0xD7AF);
    const bool kana = codePoint >= 0x3040 && codePoint <= 0x30FF;
    std::array<FontFace, kFontFaceCount> chain{primaryFace()};
    size_t next = 1;
    // Skips a face already in the chain. The search stops at next because the unfilled entries
    // hold zero, which is SimplifiedChinese. The last loop offers all five faces, so the chain
    // ends exactly full, without repeats.
    auto add = [&](FontFace face) {
        for (size_t i = 0; i < next; ++i)
            if (chain[i] == face) return;
        chain[next++] = face;
    };
    if (hangul) add(FontFace::Korean);
    if (kana) add(FontFace::Japanese);
    for (FontFace face : {FontFace::SimplifiedChinese, FontFace::TraditionalChinese,
                          FontFace::Japanese, FontFace::Korean, FontFace::Latin})
        add(face);
    return chain;
}

TTF_Font* Fonts::font(FontFace face, int pixelSize, bool bold) {
    return cache().font(face, pixelSize, bold);
}

bool Fonts::provides(FontFace face, char32_t codePoint) {
    return cache().provides(face, codePoint);
}

}  // namespace engine
