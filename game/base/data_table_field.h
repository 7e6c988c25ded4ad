#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/field_traits.h"
#include "game/base/table_reader.h"

namespace game {

// Reads the authored table at `path` ("Tables/ItemDataAll" finds data/Tables/ItemDataAll.json)
// with `read`. A missing or malformed file is logged with the path and the place of the fault,
// and `read` does not finish.
void readTableFile(std::string_view path, const std::function<void(const TableReader&)>& read);

// An authored table, read by `Table::read`; a fault (see readTableFile) gives an empty table:
// the scene that names it still loads, and the manager using it reports the empty table when
// it initialises.
template <class Table>
Table loadTable(std::string_view path) {
    Table table;
    readTableFile(path, [&table](const TableReader& asset) { table = Table::read(asset); });
    return table;
}

// Field traits for a table named in scene data by its data path, or null for none. Specialise
// engine::FieldTraits<Table> from it next to the table type.
template <class Table>
struct DataTableField {
    static std::string kind() { return "data table"; }
    static void read(const nlohmann::json& v, Table& out, engine::LoadContext& context) {
        std::optional<std::string> path = engine::readDataPath(v, "a table's data path", context);
        out = path ? loadTable<Table>(*path) : Table{};
    }
    static void copy(const Table& from, Table& to, const engine::CopyRemap&) { to = from; }
};

}  // namespace game
