#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/copy_remap.h"
#include "engine/core/game_object.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"

namespace engine {

// How one C++ field type is read from scene data and copied into a clone. Specialise it for a
// new field type; `copy` defaults to plain assignment.
template <class T>
struct FieldTraits;

template <class T>
struct FieldCopy {
    static void copy(const T& from, T& to, const CopyRemap&) { to = from; }
};

template <>
struct FieldTraits<int> : FieldCopy<int> {
    static std::string kind() { return "int"; }
    static void read(const nlohmann::json& v, int& out, LoadContext& context) {
        if (v.is_number_integer())
            out = v.get<int>();
        else
            context.fail("expected an int");
    }
};

template <>
struct FieldTraits<float> : FieldCopy<float> {
    static std::string kind() { return "float"; }
    static void read(const nlohmann::json& v, float& out, LoadContext& context) {
        if (v.is_number())
            out = v.get<float>();
        else
            context.fail("expected a number");
    }
};

template <>
struct FieldTraits<bool> : FieldCopy<bool> {
    static std::string kind() { return "bool"; }
    static void read(const nlohmann::json& v, bool& out, LoadContext& context) {
        if (v.is_boolean())
            out = v.get<bool>();
        else
            context.fail("expected true or false");
    }
};

template <>
struct FieldTraits<std::string> : FieldCopy<std::string> {
    static std::string kind() { return "text"; }
    static void read(const nlohmann::json& v, std::string& out, LoadContext& context) {
        if (v.is_string())
            out = v.get<std::string>();
        else
            context.fail("expected a text");
    }
};

// Reads `count` numbers from an array, allowing trailing ones to be left out (they keep the
// value already in `out`).
bool readNumbers(const nlohmann::json& v, float* out, size_t minimum, size_t count);

template <>
struct FieldTraits<Vec2> : FieldCopy<Vec2> {
    static std::string kind() { return "vector"; }
    static void read(const nlohmann::json& v, Vec2& out, LoadContext& context) {
        float n[2] = {out.x, out.y};
        if (readNumbers(v, n, 2, 2))
            out = {n[0], n[1]};
        else
            context.fail("expected a vector [x, y]");
    }
};

template <>
struct FieldTraits<Vec3> : FieldCopy<Vec3> {
    static std::string kind() { return "vector"; }
    static void read(const nlohmann::json& v, Vec3& out, LoadContext& context) {
        float n[3] = {out.x, out.y, 0};
        if (readNumbers(v, n, 2, 3))
            out = {n[0], n[1], n[2]};
        else
            context.fail("expected a vector [x, y] or [x, y, z]");
    }
};

// Colours are [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool readColor(const nlohmann::json& v, Color& out);

template <>
struct FieldTraits<Color> : FieldCopy<Color> {
    static std::string kind() { return "colour"; }
    static void read(const nlohmann::json& v, Color& out, LoadContext& context) {
        if (!readColor(v, out)) context.fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
    }
};

// Names of an enumeration's members in value order, for scene data that names them.
template <class E>
struct EnumNames;

#define ENGINE_ENUM_NAMES(Enum, ...)                               \
    template <>                                                    \
    struct engine::EnumNames<Enum> {                               \
        static constexpr std::string_view names[] = {__VA_ARGS__}; \
    };

template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> : FieldCopy<E> {
    static std::string kind() { return "enum"; }
    static void read(const nlohmann::json& v, E& out, LoadContext& context) {
        const auto& names = EnumNames<E>::names;
        int count = int(std::size(names));
        if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < count) {
            out = E(v.get<int>());
            return;
        }
        if (v.is_string()) {
            for (int i = 0; i < count; ++i)
                if (names[i] == v.get<std::string>()) {
                    out = E(i);
                    return;
                }
        }
        std::string known;
        for (auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
        context.fail("expected one of: " + known);
    }
};

template <>
struct FieldTraits<Ref<GameObject>> {
    static std::string kind() { return "scene object"; }
    static void read(const nlohmann::json& v, Ref<GameObject>& out, LoadContext& context) {
        context.resolveObject(v, [&out](GameObject* object) {
            out = object;
            return std::string();
        });
    }
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CopyRemap& remap) {
        to = remap.map(from.get());
    }
};

// Finds the component a reference names: {"ref": path} takes the first component of the
// field's type, {"ref": path, "component": "Type"} the first of that (derived) type.
Component* findReferencedComponent(GameObject& object, const TypeInfo& fieldType,
                                   const nlohmann::json& description, std::string& error);

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static std::string kind() { return "component " + C::staticType().name(); }
    static void read(const nlohmann::json& v, Ref<C>& out, LoadContext& context) {
        context.resolveObject(v, [&out, v](GameObject* object) {
            if (!object) {
                out = nullptr;
                return std::string();
            }
            std::string error;
            Component* found = findReferencedComponent(*object, C::staticType(), v, error);
            out = dynamic_cast<C*>(found);
            return error;
        });
    }
    static void copy(const Ref<C>& from, Ref<C>& to, const CopyRemap& remap) {
        to = static_cast<C*>(remap.map(static_cast<Component*>(from.get())));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string kind() { return "list of " + FieldTraits<T>::kind(); }
    static void read(const nlohmann::json& v, std::vector<T>& out, LoadContext& context) {
        if (!v.is_array()) {
            context.fail("expected a list");
            return;
        }
        // Sized once up front: deferred reference resolution keeps pointers to the elements.
        out.assign(v.size(), T{});
        for (size_t i = 0; i < v.size(); ++i) {
            LoadContext::PathScope scope(context, std::to_string(i));
            FieldTraits<T>::read(v[i], out[i], context);
        }
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyRemap& remap) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::copy(from[i], to[i], remap);
    }
};

}  // namespace engine
