/*
 * Wraps one JSON object and hands out its members as checked C++ values. Required members are
 * fetched through member(), and a missing key or wrong type ends in fail(), which joins where_ and
 * the key into a place and throws. Nested objects get their own reader from listEntry() with the
 * longer place, so a fault deep in a table names its full path. The reader only refers to the
 * JSON, so the document must outlive it.
 */
#include "game/base/table_reader.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/resources/resources.h"

namespace game {

namespace {

bool isInt32(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    // Read as int64_t, 18446744073709551615 would become -1 and pass the range test below, so
    // unsigned values are compared as uint64_t: 2147483647 passes, 2147483648 does not.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
    const int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<int32_t>::min() &&
           number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

TableReader::TableReader(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object())
        throw engine::DataError((where_.empty() ? "the table" : where_) + ": expected an object");
}

int TableReader::integer(const char* key) const {
    const nlohmann::json& value = member(key);
    if (!isInt32(value)) fail(key, "expected an integer");
    return value.get<int>();
}

int TableReader::integer(const char* key, int smallest) const {
    const int number = integer(key);
    if (number < smallest)
        fail(key, std::to_string(number) + " is below " + std::to_string(smallest));
    return number;
}

size_t TableReader::listLength(const char* key) const {
    const nlohmann::json& array = member(key);
    if (!array.is_array()) fail(key, "expected a list");
    return array.size();
}

TableReader TableReader::listEntry(const char* key, size_t index) const {
    // The index must be below listLength(key), as list() ensures; operator[] on a const array
    // makes no range check of its own.
    return TableReader(member(key)[index], place(key) + "[" + std::to_string(index) + "]");
}

std::string TableReader::text(const char* key) const {
    // Only absence gives an empty text: a member that is present but null or a number is still a
    // fault.
    if (!object_.contains(key)) return {};
    return requiredText(key);
}

std::string TableReader::requiredText(const char* key) const {
    const nlohmann::json& value = member(key);
    if (!value.is_string()) fail(key, "expected a text");
    return value.get<std::string>();
}

std::vector<int> TableReader::integers(const char* key) const {
    const nlohmann::json& array = member(key);
    if (!array.is_array()) fail(key, "expected a list of integers");
    std::vector<int> numbers;
    for (const nlohmann::json& value : array) {
        if (!isInt32(value)) fail(key, "expected a list of integers");
        numbers.push_back(value.get<int>());
    }
    return numbers;
}

std::shared_ptr<engine::Picture> TableReader::picture(const char* key) const {
    const nlohmann::json& value = member(key);
    if (value.is_null()) return nullptr;
    if (!value.is_string()) fail(key, "expected a picture's data path or null");
    return engine::Resources::picture(value.get<std::string>());
}

const nlohmann::json& TableReader::member(const char* key) const {
    const auto found = object_.find(key);
    if (found == object_.end()) fail(key, "missing");
    return *found;
}

std::string TableReader::place(const char* key) const {
    // With where_ "itemDataAll[0]" the key "itemGrounp" gives "itemDataAll[0].itemGrounp"; at the
    // top of a file the key stands alone.
    return where_.empty() ? key : where_ + "." + key;
}

void TableReader::fail(const char* key, const std::string& problem) const {
    throw engine::DataError(place(key) + ": " + problem);
}

}  // namespace game
