/*
 * Keeps the parsed settings in one function-local static, filled on first use and shared by
 * lookups, reloads and overrides.
 */
#include "game/base/settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game {
namespace {

constexpr const char* kSettingsFile = "settings.json";

std::optional<nlohmann::json>& loaded() {
    static std::optional<nlohmann::json> settings;
    return settings;
}

nlohmann::json& values() {
    std::optional<nlohmann::json>& settings = loaded();
    if (!settings) {
        // A missing file is kept as an empty object, so later calls do not try the file again
        // until reload().
        settings = engine::Resources::json(kSettingsFile).value_or(nlohmann::json::object());
        if (!settings->is_object()) {
            engine::Log::error(std::string(kSettingsFile) + ": expected a JSON object");
            settings = nlohmann::json::object();
        }
    }
    return *settings;
}

}  // namespace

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

// Drops the values set by override() as well, since they live in the same object.
void Settings::reload() {
    loaded().reset();
    values();
}

void Settings::override(std::string_view key, std::string value) {
    // values() loads the file first if needed, so the new value lands on top of it.
    values()[std::string(key)] = std::move(value);
}

}  // namespace game
