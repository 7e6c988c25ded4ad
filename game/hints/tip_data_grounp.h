#pragma once

#include <vector>

#include "game/base/table_reader.h"
#include "game/hints/tip_data.h"

namespace game {

// The hint table of one language.
struct TipDataGrounp {
    std::vector<TipData> tipDatas;

    static TipDataGrounp read(const TableReader& table) {
        return {table.list("tipDatas", &TipData::read)};
    }
};

}  // namespace game
