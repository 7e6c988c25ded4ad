#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/copy_remap.h"
#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"

namespace engine {

// How one C++ field type is read from scene data and copied into a clone. Specialise it for a
// new field type; `copy` defaults to plain assignment. Readers are defined in .cpp files, or
// built from the helpers below, so that no header a component includes needs the JSON
// library itself.
template <class T>
struct FieldTraits;

template <class T>
struct FieldCopy {
    static void copy(const T& from, T& to, const CopyRemap&) { to = from; }
};

// The length of a list, or none (reported at the current path) when `v` is not a list.
std::optional<size_t> readListLength(const nlohmann::json& v, LoadContext& context);
const nlohmann::json& listElement(const nlohmann::json& v, size_t index);
// A data path ("Image/UI/panel"), or none for null; any other value is reported as not being
// `what` ("a data path") or null.
std::optional<std::string> readDataPath(const nlohmann::json& v, std::string_view what,
                                        LoadContext& context);
// The member an enumeration value names, by its index or by its name in `names`; none after
// reporting the names that would do.
std::optional<int> readEnumValue(const nlohmann::json& v, std::span<const std::string_view> names,
                                 LoadContext& context);
// The "component" type a reference description ({"ref": path, "component": "Type"}) names,
// left none when it names none; false after reporting one that is not a text.
bool readComponentName(const nlohmann::json& description, std::optional<std::string>& name,
                       LoadContext& context);
// Resolves a component reference once every object of the file exists: {"ref": path} takes
// the first component of `type` on the object, {"ref": path, "component": "Type"} the first of
// that (derived) type. `assign` gets the component, or nullptr for null.
void readComponentRef(const nlohmann::json& v, const TypeInfo& type,
                      std::function<void(Component*)> assign, LoadContext& context);

template <>
struct FieldTraits<int> : FieldCopy<int> {
    static std::string kind() { return "int"; }
    static void read(const nlohmann::json& v, int& out, LoadContext& context);
};

// The sound values of an int field that takes fewer than every int (a font size).
struct IntRange {
    int smallest;
    int largest;
};

// Reads an int field bound with a range. An int outside the range is damaged data told in one
// logged error at its place (file and JSON pointer) that keeps the field's default, `out` as it
// was: the load goes on, since one bad number must not keep a whole scene from loading. A
// value that is no int at all is an error of the load, as for any int field.
void readIntInRange(const nlohmann::json& v, int& out, IntRange range, LoadContext& context);

template <>
struct FieldTraits<float> : FieldCopy<float> {
    static std::string kind() { return "float"; }
    static void read(const nlohmann::json& v, float& out, LoadContext& context);
};

template <>
struct FieldTraits<bool> : FieldCopy<bool> {
    static std::string kind() { return "bool"; }
    static void read(const nlohmann::json& v, bool& out, LoadContext& context);
};

template <>
struct FieldTraits<std::string> : FieldCopy<std::string> {
    static std::string kind() { return "text"; }
    static void read(const nlohmann::json& v, std::string& out, LoadContext& context);
};

// A number that fits a float; false after reporting one that does not, `out` left as it was.
bool readFloat(const nlohmann::json& v, float& out, LoadContext& context);
// Reads `minimum` to `count` numbers from an array into `out` (the left-out trailing ones keep
// their value); false after reporting a value that is not `expected` ("a vector [x, y]") or a
// number that does not fit a float, at its index.
bool readNumbers(const nlohmann::json& v, float* out, size_t minimum, size_t count,
                 std::string_view expected, LoadContext& context);

template <>
struct FieldTraits<Vec2> : FieldCopy<Vec2> {
    static std::string kind() { return "vector"; }
    static void read(const nlohmann::json& v, Vec2& out, LoadContext& context);
};

template <>
struct FieldTraits<Vec3> : FieldCopy<Vec3> {
    static std::string kind() { return "vector"; }
    static void read(const nlohmann::json& v, Vec3& out, LoadContext& context);
};

// Colours are [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> : FieldCopy<Color> {
    static std::string kind() { return "colour"; }
    static void read(const nlohmann::json& v, Color& out, LoadContext& context);
};

// Enumerations are named by member (see ENGINE_ENUM_NAMES) or given by value.
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> : FieldCopy<E> {
    static std::string kind() { return "enum"; }
    static void read(const nlohmann::json& v, E& out, LoadContext& context) {
        if (std::optional<int> value = readEnumValue(v, EnumNames<E>::names, context))
            out = E(*value);
    }
};

template <>
struct FieldTraits<Ref<GameObject>> {
    static std::string kind() { return "scene object"; }
    static void read(const nlohmann::json& v, Ref<GameObject>& out, LoadContext& context);
    static void copy(const Ref<GameObject>& from, Ref<GameObject>& to, const CopyRemap& remap) {
        to = remap.map(from.get());
    }
};

// Finds the component a reference names (see readComponentRef): the first of `componentName`
// when given, else of `fieldType`; none after setting `error`.
Component* findReferencedComponent(GameObject& object, const TypeInfo& fieldType,
                                   const std::optional<std::string>& componentName,
                                   std::string& error);

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Ref<C>> {
    static std::string kind() { return "component " + C::staticType().name(); }
    static void read(const nlohmann::json& v, Ref<C>& out, LoadContext& context) {
        readComponentRef(
            v, C::staticType(), [&out](Component* found) { out = dynamic_cast<C*>(found); },
            context);
    }
    static void copy(const Ref<C>& from, Ref<C>& to, const CopyRemap& remap) {
        to = static_cast<C*>(remap.map(static_cast<Component*>(from.get())));
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static std::string kind() { return "list of " + FieldTraits<T>::kind(); }
    static void read(const nlohmann::json& v, std::vector<T>& out, LoadContext& context) {
        std::optional<size_t> length = readListLength(v, context);
        if (!length) return;
        // Sized once up front: deferred reference resolution keeps pointers to the elements.
        out.assign(*length, T{});
        for (size_t i = 0; i < *length; ++i) {
            LoadContext::PathScope scope(context, std::to_string(i));
            FieldTraits<T>::read(listElement(v, i), out[i], context);
        }
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CopyRemap& remap) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::copy(from[i], to[i], remap);
    }
};

}  // namespace engine
