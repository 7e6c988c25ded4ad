/*
 * Checks the data folder from two sides: from the strings in the JSON files to the files they
 * name, and from the folders to the files they hold. The fixture opens the SDL libraries once for
 * the whole suite, and its helpers load a file, judge it and free it again. namedFile turns a JSON
 * string into a path, and fileLoads picks the loader by that path's extension. The sound tests go
 * further: they decode a file to samples and measure its peak, its length and its two ends.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/data/data_folder.h"

// Every committed picture, sound and font loads the way the game loads it, and every file that
// a table or scene file names is there. How a JSON string names a file (data/README.md):
//   "Image/<path>"  a picture, data/Image/<path>, ".png" added when it has no extension
//   "Audio/<name>"  a sound, data/Audio/<name>, ".ogg" added when it has no extension
//   "fonts/<file>"  a font, data/fonts/<file>
//   any other string ending in .png .ogg .wav .otf .ttf   a file relative to data/
namespace {

namespace fs = std::filesystem;

class ResourceFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must be set before SDL_Init, which picks the audio driver; the dummy one lets the tests
        // run on a machine without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << Mix_GetError();
        // Mono 16-bit at the rate of the files, so a decoded chunk holds the file's own samples.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    // Closes in the reverse order of the setup, so the mixer's device is gone before the mixer and
    // SDL itself shut down.
    static void TearDownTestSuite() {
        TTF_Quit();
        Mix_CloseAudio();
        Mix_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    // SDL_FreeSurface accepts null, so a failed load needs no branch of its own.
    static bool pictureLoads(const fs::path& path) {
        SDL_Surface* surface = IMG_Load(path.string().c_str());
        const bool ok = surface != nullptr && surface->w > 0 && surface->h > 0;
        SDL_FreeSurface(surface);
        return ok;
    }

    // Needs the device opened in the setup, because Mix_LoadWAV converts the sound to that
    // device's format. A file that decodes to no bytes counts as not loading.
    static bool soundLoads(const fs::path& path) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        const bool ok = chunk != nullptr && chunk->alen > 0;
        Mix_FreeChunk(chunk);
        return ok;
    }

    static bool fontLoads(const fs::path& path) {
        TTF_Font* font = TTF_OpenFont(path.string().c_str(), 24);
        const bool ok = font != nullptr;
        if (font) TTF_CloseFont(font);
        return ok;
    }

    // Anything that is not .png, .ogg or .wav goes to the font loader. A string naming an existing
    // "Image/x.jpg" is therefore reported as not loading.
    static bool fileLoads(const fs::path& path) {
        const auto extension = path.extension().string();
        if (extension == ".png") return pictureLoads(path);
        if (extension == ".ogg" || extension == ".wav") return soundLoads(path);
        return fontLoads(path);
    }

    // The samples of a sound, decoded as mono 16-bit.
    struct Samples {
        std::vector<Sint16> values;
        // Holds for mono at 44100 Hz, the format asked for in the setup: one value per sample, so
        // 22050 values are 0.5 s.
        double seconds() const { return values.size() / 44100.0; }
        int peak() const {
            int peak = 0;
            // Taken as int because the lowest sample, -32768, has the magnitude 32768, which does
            // not fit in a Sint16.
            for (Sint16 v : values) peak = std::max(peak, std::abs(static_cast<int>(v)));
            return peak;
        }
    };
    // Answers empty samples when the file is missing or cannot be decoded, so callers have to
    // check for that before they use the first or last value.
    static Samples decode(const std::string& name) {
        Samples samples;
        Mix_Chunk* chunk =
            Mix_LoadWAV((data_folder::root() / "Audio" / (name + ".ogg")).string().c_str());
        if (!chunk) return samples;
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen counts bytes: 8 bytes are 4 samples. The values are copied because the buffer goes
        // away with the chunk.
        samples.values.assign(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

// The text must be longer than the extension, so a bare ".png" names no file; the size test also
// keeps the subtraction from wrapping below zero.
bool hasExtension(const std::string& text, const std::string& extension) {
    return text.size() > extension.size() &&
           text.compare(text.size() - extension.size(), extension.size(), extension) == 0;
}

// The data file a JSON string names, or none when the string names no file.
std::optional<fs::path> namedFile(const std::string& text) {
    // A dot in the last part of the path counts as an extension: "Audio/bgm" becomes
    // "Audio/bgm.ogg", while "Audio/a.b" stays as it is.
    const auto withDefault = [&](const char* extension) {
        fs::path path = data_folder::root() / text;
        if (!path.has_extension()) path += extension;
        return path;
    };
    // rfind from position 0 can match only at the start of the text. The folder prefixes come
    // before the extension list, so that names without an extension are still recognised.
    if (text.rfind("Image/", 0) == 0) return withDefault(".png");
    if (text.rfind("Audio/", 0) == 0) return withDefault(".ogg");
    if (text.rfind("fonts/", 0) == 0) return data_folder::root() / text;
    for (const char* extension : {".png", ".ogg", ".wav", ".otf", ".ttf"}) {
        if (hasExtension(text, extension)) return data_folder::root() / text;
    }
    return std::nullopt;
}

// Runs without the fixture, since the rule only builds paths and neither opens files nor needs
// SDL.
TEST(NamedFileRule, TellsFilesFromOtherTexts) {
    const auto root = data_folder::root();
    EXPECT_EQ(namedFile("Image/Icon/nvzhu"), root / "Image/Icon/nvzhu.png");
    EXPECT_EQ(namedFile("Image/UI/slot.png"), root / "Image/UI/slot.png");
    EXPECT_EQ(namedFile("Audio/bgm"), root / "Audio/bgm.ogg");
    EXPECT_EQ(namedFile("fonts/LoveDrops-SC.otf"), root / "fonts/LoveDrops-SC.otf");
    EXPECT_EQ(namedFile("Other/thing.wav"), root / "Other/thing.wav");
    EXPECT_EQ(namedFile("吃拉面"), std::nullopt);
    EXPECT_EQ(namedFile("nvzhu"), std::nullopt);
    EXPECT_EQ(namedFile("an Image/ in the middle"), std::nullopt);
}

// The empty folder name walks all of data/, so the picture manifest is searched for file names
// too.
TEST_F(ResourceFiles, EveryFileThatATableOrSceneNamesExistsAndLoads) {
    for (const auto& path : data_folder::filesWithExtension("", ".json")) {
        const auto document = nlohmann::json::parse(data_folder::readFile(path), nullptr, false);
        ASSERT_FALSE(document.is_discarded())
            << data_folder::shortName(path) << " is not valid JSON";
        data_folder::forEachString(document, [&](const std::string& text) {
            const auto file = namedFile(text);
            // Leaves only this string; the walk goes on with the next one.
            if (!file) return;
            EXPECT_TRUE(fs::exists(*file))
                << data_folder::shortName(path) << " names \"" << text << "\", missing";
            // Asked again so that a missing file gives one failure, not a second one about
            // loading.
            if (fs::exists(*file)) {
                EXPECT_TRUE(fileLoads(*file)) << data_folder::shortName(path) << " names \"" << text
                                              << "\", which does not load";
            }
        });
    }
}

TEST_F(ResourceFiles, EveryPictureLoads) {
    const auto pictures = data_folder::filesWithExtension("Image", ".png");
    // filesWithExtension answers an empty list for a missing folder, and the loop below would then
    // pass without checking a picture.
    EXPECT_FALSE(pictures.empty());
    for (const auto& path : pictures)
        EXPECT_TRUE(pictureLoads(path)) << data_folder::shortName(path);
    for (const auto& path : data_folder::filesWithExtension("Image", ".jpg")) {
        ADD_FAILURE() << data_folder::shortName(path) << ": pictures are PNG";
    }
}

// Works in both directions: each entry must load with the stated size, and each .png in the folder
// must have an entry.
TEST_F(ResourceFiles, ManifestListsEveryPictureWithItsSize) {
    const auto manifest = nlohmann::json::parse(
        data_folder::readFile(data_folder::root() / "Image/manifest.json"), nullptr, false);
    // A missing or malformed manifest parses to a discarded value, for which contains is false, so
    // the test stops here.
    ASSERT_TRUE(manifest.contains("pictures"));
    std::set<fs::path> listed;
    for (const auto& entry : manifest["pictures"]) {
        const auto path = data_folder::root() / entry.at("path").get<std::string>();
        listed.insert(path);
        SDL_Surface* surface = IMG_Load(path.string().c_str());
        ASSERT_NE(surface, nullptr) << path;
        EXPECT_EQ(surface->w, entry.at("width").get<int>()) << path;
        EXPECT_EQ(surface->h, entry.at("height").get<int>()) << path;
        SDL_FreeSurface(surface);
    }
    for (const auto& path : data_folder::filesWithExtension("Image", ".png")) {
        // Paths compare by their text, part by part, so an entry has to be spelled as the folder
        // walk spells it: "Image/./a.png" would not match "Image/a.png".
        EXPECT_TRUE(listed.count(path))
            << data_folder::shortName(path) << " is not in the manifest";
    }
}

TEST_F(ResourceFiles, EverySoundAndFontLoads) {
    const auto sounds = data_folder::filesWithExtension("Audio", ".ogg");
    EXPECT_FALSE(sounds.empty());
    for (const auto& path : sounds) EXPECT_TRUE(soundLoads(path)) << data_folder::shortName(path);
    const auto fonts = data_folder::filesWithExtension("fonts", ".otf");
    // An exact count: adding or removing an .otf file means changing this number.
    EXPECT_EQ(fonts.size(), 4u);
    for (const auto& path : fonts) EXPECT_TRUE(fontLoads(path)) << data_folder::shortName(path);
}

// The sound names the game asks for, in their numeric order.
const char* const kSoundNames[] = {
    "playButton", "CloseWindows", "GameOver",       "GameCompelter", "bgm",      "FeiChuan",
    "Feng",       "KeNan",        "KeNanZhenXiang", "XiXueGuiNu",    "ZiPai",    "Shi",
    "BaoZha",     "FeiBiao",      "FangPi",         "ChaoRen",       "TanHuang", "Hp"};

TEST_F(ResourceFiles, EveryNamedSoundHasAFileWithHeadroom) {
    // Effects (volume 0.6) play over music (volume 0.5): at most -3 dBFS each keeps the sum below
    // full scale.
    const int minus3dB = static_cast<int>(32767 * std::pow(10.0, -3.0 / 20.0));
    // The limit comes to 23197, which is 32767 times 0.708. One effect over the music then reaches
    // at most 0.708 * (0.6 + 0.5), about 0.78 of full scale.
    for (const char* name : kSoundNames) {
        const auto samples = decode(name);
        ASSERT_FALSE(samples.values.empty()) << name << ".ogg missing or undecodable";
        EXPECT_LE(samples.peak(), minus3dB) << name;
        EXPECT_GT(samples.peak(), 32767 / 10) << name << " is nearly silent";
    }
}

TEST_F(ResourceFiles, LoopingMusicMeetsItselfAtTheSeam) {
    // A loop whose last sample is far from its first clicks on every repeat.
    for (const char* name : {"bgm", "Hp"}) {
        const auto samples = decode(name);
        // Stops before front() and back(), which must not be called on an empty vector.
        ASSERT_GT(samples.values.size(), 1000u) << name;
        EXPECT_GE(samples.seconds(), 20.0) << name;
        EXPECT_LE(samples.seconds(), 40.0) << name;
        const int first = samples.values.front();
        const int last = samples.values.back();
        EXPECT_LE(std::abs(first), 600) << name;  // 600 of 32767: about -35 dBFS
        EXPECT_LE(std::abs(last), 600) << name;
        // Needed beside the two limits above: ends of 500 and -500 pass both, yet jump by 1000 at
        // the seam.
        EXPECT_LE(std::abs(last - first), 600) << name;
    }
}

TEST_F(ResourceFiles, EffectsAreShort) {
    for (const char* name : kSoundNames) {
        // A std::string, so that the comparisons below look at the characters and not at the
        // pointers.
        const std::string sound = name;
        if (sound == "GameOver" || sound == "GameCompelter" || sound == "bgm" || sound == "Shi" ||
            sound == "Hp")
            continue;
        const auto samples = decode(name);
        // Also catches a sound that did not decode, as its length is 0 s. The bounds are 2205 and
        // 66150 samples.
        EXPECT_GE(samples.seconds(), 0.05) << name;
        EXPECT_LE(samples.seconds(), 1.5) << name;
    }
}

// Counts every regular file below data/, whatever its type. The message rounds down to whole MiB,
// so a folder slightly over the limit is shown as 40.
TEST_F(ResourceFiles, DataFolderStaysLean) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data_folder::root())) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 40u * 1024 * 1024) << "data/ holds " << bytes / (1024 * 1024) << " MiB";
}

}  // namespace
