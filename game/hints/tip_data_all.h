#pragma once

#include <vector>

#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"
#include "game/hints/tip_data_grounp.h"

namespace game {

// The hint asset (data/Tables/TipDataAll.json): one hint table per language, in the order
// CN, CT, EN, JP, KR.
struct TipDataAll {
    std::vector<TipDataGrounp> tipDataAll;

    static TipDataAll read(const TableReader& asset) {
        return {asset.list("tipDataAll", &TipDataGrounp::read)};
    }
};

}  // namespace game

template <>
struct engine::FieldTraits<game::TipDataAll> : game::DataTableField<game::TipDataAll> {};
