/*
 * Answers questions about a component type by walking its chain of base types: whether it is a
 * given type, and what is bound under a name. Lookups start at the type itself and stop at the
 * first match, so a derived entry hides a base entry of the same name. The pointers returned point
 * into the types' own vectors, so adding entries to those can invalidate them.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>
#include <cstdlib>

#include "engine/core/component.h"

namespace engine {

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Component> TypeInfo::create() const {
    return factory_ ? factory_() : nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const MethodInfo& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

const RoutineInfo* TypeInfo::findRoutine(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const RoutineInfo& r : t->routines_)
            if (r.name == name) return &r;
    return nullptr;
}

const MessageInfo* TypeInfo::findMessage(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const MessageInfo& m : t->messages_)
            if (m.name == name) return &m;
    return nullptr;
}

// With A the base of B, the result for B is A's fields, then B's. A name bound in both appears
// twice.
std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> all =
        base_ ? base_->allFields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& f : fields_) all.push_back(&f);
    return all;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace engine
