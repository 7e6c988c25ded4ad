/*
 * Loads one JSON table and hands it to a reader callback, turning a DataError thrown while reading
 * into a log line; other exceptions still reach the caller.
 */
#include "game/base/data_table_field.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace game {

void readTableFile(std::string_view path, const std::function<void(const TableReader&)>& read) {
    const auto document = engine::Resources::json(path);
    if (!document) return;
    try {
        read(TableReader(*document, ""));
    } catch (const engine::DataError& fault) {
        engine::Log::error(std::string(path) + ": " + fault.what());
    }
}

}  // namespace game
