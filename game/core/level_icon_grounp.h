#pragma once

#include <memory>
#include <vector>

#include "engine/resources/picture.h"
#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"

namespace game {

// The chapter pictures of level selection (data/Tables/LevelIconGrounp.json): element i is the
// picture of chapter i + 1, so the list covers the 24 chapters in order.
struct LevelIconGrounp {
    std::vector<std::shared_ptr<engine::Picture>> levelIconGrounp;

    static LevelIconGrounp read(const TableReader& asset) {
        return {asset.list("levelIconGrounp", &readPicture)};
    }

private:
    static std::shared_ptr<engine::Picture> readPicture(const TableReader& entry) {
        return entry.picture("sprite");
    }
};

}  // namespace game

template <>
struct engine::FieldTraits<game::LevelIconGrounp> : game::DataTableField<game::LevelIconGrounp> {};
