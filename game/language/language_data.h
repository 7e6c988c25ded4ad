#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_traits.h"

namespace game {

// The language files asset (data/Tables/LanguageData.json): the texts of the five language
// files in the order CN, CT, EN, JP, KR, read when the scene naming the asset loads.
struct LanguageData {
    std::vector<std::optional<std::string>> textAssets;  // none for a missing file
    // The data path each text was read from ("Language/EN"), for the log; texts given in code
    // may have none.
    std::vector<std::string> files;

    // Reads the asset at `path` and each file it names. A missing asset gives no files; a
    // missing file gives none in its place, so the others keep their index. Both are logged.
    static LanguageData load(std::string_view path);
};

}  // namespace game

// Scene data names the asset by its data path ("Tables/LanguageData"), or null for none.
template <>
struct engine::FieldTraits<game::LanguageData> {
    static std::string kind() { return "language files asset"; }
    static void read(const nlohmann::json& v, game::LanguageData& out, LoadContext& context) {
        std::optional<std::string> path = readDataPath(v, "the asset's data path", context);
        out = path ? game::LanguageData::load(*path) : game::LanguageData{};
    }
    static void copy(const game::LanguageData& from, game::LanguageData& to, const CopyRemap&) {
        to = from;
    }
};
