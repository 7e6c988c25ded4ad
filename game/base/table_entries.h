#pragma once

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/log/log.h"

namespace game {

// The entry at 1-based `position` of a table's entry list (the galleries count positions from
// 1). Any other position is a data error naming `table`.
template <class Entry>
const Entry& entryAtPosition(const std::vector<Entry>& entries, int position, const char* table) {
    if (position < 1 || position > int(entries.size()))
        throw engine::DataError(std::string(table) + " has no position " +
                                std::to_string(position) + " (" + std::to_string(entries.size()) +
                                " entries)");
    return entries[position - 1];
}

// Authoring check run when a table is taken into use: an entry without a picture would show
// an empty icon in the bar or a gallery. Names only the first such entry, in table order.
template <class Entry>
void logFirstEntryWithoutPicture(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.sprite) {
            engine::Log::error("图片为空,id为" + std::to_string(entry.id));
            return;
        }
    }
}

}  // namespace game
