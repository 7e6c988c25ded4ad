/*
 * Answers text settings from a JSON file that is loaded on first use and then kept in memory,
 * where lookups, reload and override share it.
 */
#include "game/core/settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

constexpr const char* kSettingsFile = "settings.json";

nlohmann::json& values() {
    static std::optional<nlohmann::json> loaded;
    if (!loaded) {
        loaded = engine::Resources::json(kSettingsFile).value_or(nlohmann::json::object());
        if (!loaded->is_object()) {
            engine::Log::error(std::string(kSettingsFile) + ": expected a JSON object");
            loaded = nlohmann::json::object();
        }
    }
    return *loaded;
}

}  // namespace

// A missing key and a value that is not a string are treated alike: logged, and answered with an
// empty string.
std::string Settings::text(std::string_view key) {
    const nlohmann::json& all = values();
    auto it = all.find(key);
    if (it == all.end() || !it->is_string()) {
        engine::Log::error(std::string(kSettingsFile) + ": no text setting \"" + std::string(key) +
                           "\"");
        return {};
    }
    return it->get<std::string>();
}

void Settings::reload() {
    values() = engine::Resources::json(kSettingsFile).value_or(nlohmann::json::object());
}

// Changes the values in memory only, so a later reload drops it.
void Settings::override(std::string_view key, std::string value) {
    values()[std::string(key)] = std::move(value);
}

}  // namespace game
