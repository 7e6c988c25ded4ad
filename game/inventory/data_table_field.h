#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/field_traits.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/inventory/table_reader.h"

namespace game {

// An authored table, read from its data path ("Tables/ItemDataAll" finds
// data/Tables/ItemDataAll.json) by `Table::read`. A missing or malformed file is logged with the
// path and the place of the fault and gives an empty table: the scene that names it still
// loads, and the manager using it reports the empty table when it initialises.
template <class Table>
Table loadTable(std::string_view path) {
    const auto document = engine::Resources::json(path);
    if (!document) return {};
    try {
        return Table::read(TableReader(*document, ""));
    } catch (const engine::DataError& fault) {
        engine::Log::error(std::string(path) + ": " + fault.what());
        return {};
    }
}

// Field traits for a table named in scene data by its data path, or null for none. Specialise
// engine::FieldTraits<Table> from it next to the table type.
template <class Table>
struct DataTableField {
    static std::string kind() { return "data table"; }
    static void read(const nlohmann::json& v, Table& out, engine::LoadContext& context) {
        if (v.is_null())
            out = {};
        else if (v.is_string())
            out = loadTable<Table>(v.get<std::string>());
        else
            context.fail("expected a table's data path or null");
    }
    static void copy(const Table& from, Table& to, const engine::CopyRemap&) { to = from; }
};

}  // namespace game
