#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/picture.h"

namespace game {

// Reads one object of an authored table (data/Tables/*.json). `where` names the object inside
// its file, such as "itemDataAll[0].itemGrounp[3]", so that a fault is reported at the place the
// author has to fix; every fault throws engine::DataError carrying that place.
class TableReader {
public:
    TableReader(const nlohmann::json& object, std::string where);

    // A required int32 member.
    int integer(const char* key) const;
    // A required int32 member of at least `smallest` (an item id is 1 or more).
    int integer(const char* key, int smallest) const;
    // An optional text member: authoring notes such as names of source files; empty when absent.
    std::string text(const char* key) const;
    // A required text member.
    std::string requiredText(const char* key) const;
    // A required list of int32.
    std::vector<int> integers(const char* key) const;
    // A data path such as "Image/Items/item_101", or null for none. A path whose file is missing
    // also gives none (Resources logs it).
    std::shared_ptr<engine::Picture> picture(const char* key) const;

    // A required list of objects, each read by `read`.
    template <class Entry>
    std::vector<Entry> list(const char* key, Entry (*read)(const TableReader&)) const {
        std::vector<Entry> entries;
        size_t length = listLength(key);
        entries.reserve(length);
        for (size_t i = 0; i < length; ++i) entries.push_back(read(listEntry(key, i)));
        return entries;
    }

private:
    size_t listLength(const char* key) const;  // a required list
    TableReader listEntry(const char* key, size_t index) const;
    const nlohmann::json& member(const char* key) const;
    std::string place(const char* key) const;
    [[noreturn]] void fail(const char* key, const std::string& problem) const;

    const nlohmann::json& object_;
    std::string where_;
};

}  // namespace game
