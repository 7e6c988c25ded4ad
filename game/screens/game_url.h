#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/picture.h"
#include "game/base/data_table_field.h"
#include "game/base/table_reader.h"

namespace game {

// One of our other games, offered on the result panels.
struct GameUrl {
    std::string name;                         // for authors; the strip shows the picture
    std::string url;                          // the game's page, opened on a tap
    std::shared_ptr<engine::Picture> sprite;  // what the strip shows

    static GameUrl read(const TableReader& entry) {
        return {entry.requiredText("name"), entry.requiredText("url"), entry.picture("sprite")};
    }
};

// The list of promoted games (data/Tables/PromotedGames.json). It must hold at least one
// entry: a result panel draws one of them each time it is shown.
struct GameUrlGrounp {
    std::vector<GameUrl> games;

    static GameUrlGrounp read(const TableReader& asset) {
        return {asset.list("games", &GameUrl::read)};
    }
};

}  // namespace game

template <>
struct engine::FieldTraits<game::GameUrlGrounp> : game::DataTableField<game::GameUrlGrounp> {};
