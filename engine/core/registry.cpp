/*
 * Maps component names to their TypeInfo, holding one type per name, for lookup by find and
 * registration through claim.
 */
#include "engine/core/registry.h"

#include <map>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct RegisteredType {
    TypeInfo* info;
    std::string cppName;  // "game::NverCos", for the error on a name taken twice
};

// Built on first use, so it is ready whenever registration starts. std::less<> lets find search by
// string_view without building a string.
std::map<std::string, RegisteredType, std::less<>>& registered() {
    static std::map<std::string, RegisteredType, std::less<>> types;
    return types;
}

}  // namespace

const TypeInfo* Registry::find(std::string_view name) {
    auto it = registered().find(name);
    return it == registered().end() ? nullptr : it->second.info;
}

bool Registry::claim(TypeInfo& info, const std::type_info& type) {
    auto [it, added] = registered().try_emplace(info.name(), RegisteredType{&info, typeName(type)});
    if (added) return true;
    // False tells Registry::add to stop, so a type is not bound twice.
    if (it->second.info == &info) return false;
    throw std::logic_error("component name \"" + info.name() + "\" is taken by " +
                           it->second.cppName + "; " + typeName(type) +
                           " cannot be registered under it");
}

}  // namespace engine
