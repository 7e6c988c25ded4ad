/*
 * Turns JSON values from scene data into C++ field values, checking type and range before anything
 * reaches the field. Problems go to the LoadContext, which knows the current JSON path, and the
 * field then keeps the value it had. Plain values are written at once, while object and component
 * references only register a callback that runs after the file's objects exist. A field holding a
 * reference must therefore stay at the same address until those callbacks have run.
 */
#include "engine/core/field_traits.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Whether the JSON integer `v` lies in [minimum, maximum], compared before anything narrows it
// (the parser keeps integers past int64's range as uint64, which no field takes).
bool integerWithin(const nlohmann::json& v, int64_t minimum, int64_t maximum) {
    // Must come before the signed read: 18446744073709551615 would turn into -1 there and pass as
    // a valid int.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return false;
    int64_t number = v.get<int64_t>();
    return number >= minimum && number <= maximum;
}

// The number `v` as a float, or none when it lies beyond a float's range (about ±3.4e38).
std::optional<float> asFloat(const nlohmann::json& v) {
    double number = v.get<double>();
    // The comparison is made in double, because narrowing an out-of-range value such as 1e39 to
    // float is undefined. The finite test also catches NaN, which compares false with any limit.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(number);
}

}  // namespace

std::optional<size_t> readListLength(const nlohmann::json& v, LoadContext& context) {
    if (v.is_array()) return v.size();
    context.fail("expected a list");
    return std::nullopt;
}

const nlohmann::json& listElement(const nlohmann::json& v, size_t index) {
    // Unchecked access: `index` must be below the length readListLength gave for the same value.
    // The reference points into `v`, so it lives no longer than `v` does.
    return v[index];
}

std::optional<std::string> readDataPath(const nlohmann::json& v, std::string_view what,
                                        LoadContext& context) {
    if (v.is_string()) return v.get<std::string>();
    // Null and a wrong type both return none; only the wrong type is also recorded as an error.
    if (!v.is_null()) context.fail("expected " + std::string(what) + " or null");
    return std::nullopt;
}

std::optional<int> readEnumValue(const nlohmann::json& v, std::span<const std::string_view> names,
                                 LoadContext& context) {
    int count = int(names.size());
    // The index is used directly as the enumeration's value, so the names must run from value 0
    // without gaps. Three names accept 0 to 2; 3 falls through to the error, and an empty list
    // accepts nothing.
    if (v.is_number_integer() && integerWithin(v, 0, count - 1)) return v.get<int>();
    if (v.is_string()) {
        for (int i = 0; i < count; ++i)
            if (names[i] == v.get<std::string>()) return i;
    }
    std::string known;
    for (auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    context.fail("expected one of: " + known);
    return std::nullopt;
}

bool readComponentName(const nlohmann::json& description, std::optional<std::string>& name,
                       LoadContext& context) {
    // A value that is no object, such as null, names no component and is no error here; judging it
    // is left to resolveObject.
    if (!description.is_object()) return true;
    auto component = description.find("component");
    if (component == description.end()) return true;
    if (!component->is_string()) {
        // Makes the error point at the "component" key itself; the scope ends with the return,
        // restoring the path.
        LoadContext::PathScope scope(context, "component");
        context.fail("expected the name of a component type");
        return false;
    }
    name = component->get<std::string>();
    return true;
}

void readComponentRef(const nlohmann::json& v, const TypeInfo& type,
                      std::function<void(Component*)> assign, LoadContext& context) {
    std::optional<std::string> componentName;
    if (!readComponentName(v, componentName, context)) return;
    // The callback can outlive this call, so it owns `assign` and the name. `type` is held by
    // reference and has to live until references are resolved.
    context.resolveObject(v,
                          [assign = std::move(assign), &type, componentName](GameObject* object) {
                              // A null reference is valid data: it clears the field and reports no
                              // error.
                              if (!object) {
                                  assign(nullptr);
                                  return std::string();
                              }
                              std::string error;
                              // On failure this assigns nullptr, and the text set in `error` is
                              // returned for the loader to report.
                              assign(findReferencedComponent(*object, type, componentName, error));
                              return error;
                          });
}

void FieldTraits<int>::read(const nlohmann::json& v, int& out, LoadContext& context) {
    constexpr int64_t kMin = std::numeric_limits<int>::min(),
                      kMax = std::numeric_limits<int>::max();
    if (!v.is_number_integer())
        context.fail("expected an int");
    else if (!integerWithin(v, kMin, kMax))
        context.fail(v.dump() + " does not fit an int (" + std::to_string(kMin) + " to " +
                     std::to_string(kMax) + ")");
    else
        out = v.get<int>();
}

void readIntInRange(const nlohmann::json& v, int& out, IntRange range, LoadContext& context) {
    // Starting from the default means a failed read leaves it in place. With a range of 1 to 500
    // and a default of 14, a 0 is logged and `out` stays 14.
    int value = out;
    FieldTraits<int>::read(v, value, context);
    if (value >= range.smallest && value <= range.largest) {
        out = value;
    } else if (v.is_number_integer()) {
        Log::error(context.place() + ": " + v.dump() + " is outside " +
                   std::to_string(range.smallest) + " to " + std::to_string(range.largest) +
                   "; the default " + std::to_string(out) + " is used");
    }
}

bool readFloat(const nlohmann::json& v, float& out, LoadContext& context) {
    if (!v.is_number()) {
        context.fail("expected a number");
        return false;
    }
    std::optional<float> number = asFloat(v);
    if (!number) {
        context.fail(v.dump() + " does not fit a float (about -3.4e38 to 3.4e38)");
        return false;
    }
    out = *number;
    return true;
}

void FieldTraits<float>::read(const nlohmann::json& v, float& out, LoadContext& context) {
    readFloat(v, out, context);
}

void FieldTraits<bool>::read(const nlohmann::json& v, bool& out, LoadContext& context) {
    if (v.is_boolean())
        out = v.get<bool>();
    else
        context.fail("expected true or false");
}

void FieldTraits<std::string>::read(const nlohmann::json& v, std::string& out,
                                    LoadContext& context) {
    if (v.is_string())
        out = v.get<std::string>();
    else
        context.fail("expected a text");
}

bool readNumbers(const nlohmann::json& v, float* out, size_t minimum, size_t count,
                 std::string_view expected, LoadContext& context) {
    // The upper limit keeps the loop below from writing past the caller's array of `count` floats.
    bool numbers = v.is_array() && v.size() >= minimum && v.size() <= count;
    for (size_t i = 0; numbers && i < v.size(); ++i) numbers = v[i].is_number();
    if (!numbers) {
        context.fail("expected " + std::string(expected));
        return false;
    }
    // A number that does not fit a float stops the loop with earlier elements already written, so
    // callers pass a temporary array and copy it only on success.
    for (size_t i = 0; i < v.size(); ++i) {
        LoadContext::PathScope scope(context, std::to_string(i));
        if (!readFloat(v[i], out[i], context)) return false;
    }
    return true;
}

void FieldTraits<Vec2>::read(const nlohmann::json& v, Vec2& out, LoadContext& context) {
    float n[2] = {out.x, out.y};
    if (readNumbers(v, n, 2, 2, "a vector [x, y]", context)) out = {n[0], n[1]};
}

void FieldTraits<Vec3>::read(const nlohmann::json& v, Vec3& out, LoadContext& context) {
    // z starts at 0 instead of the current value, so [3, 4] gives z 0 whatever the default was.
    float n[3] = {out.x, out.y, 0};
    if (readNumbers(v, n, 2, 3, "a vector [x, y] or [x, y, z]", context)) out = {n[0], n[1], n[2]};
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kColorExpected = "a colour [r, g, b, a] or \"#RRGGBBAA\"";

// "#RRGGBB" or "#RRGGBBAA"; none for any other text.
std::optional<Color> hexColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // `i` sits just before each digit pair, and i / 2 is the channel. "#FF8000" gives 1, 128/255
    // (about 0.5) and 0, and alpha keeps its initial 1.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i + 1]);
        int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void FieldTraits<Color>::read(const nlohmann::json& v, Color& out, LoadContext& context) {
    if (v.is_string()) {
        if (std::optional<Color> color = hexColor(v.get_ref<const std::string&>()))
            out = *color;
        else
            context.fail("expected " + std::string(kColorExpected));
        return;
    }
    // Alpha starts at 1, so a three-number colour is opaque even if the default was not.
    float n[4] = {out.r, out.g, out.b, 1};
    if (readNumbers(v, n, 3, 4, kColorExpected, context)) out = {n[0], n[1], n[2], n[3]};
}

void FieldTraits<Ref<GameObject>>::read(const nlohmann::json& v, Ref<GameObject>& out,
                                        LoadContext& context) {
    // `out` is captured by reference and written later. The empty string means success, for null
    // as well.
    context.resolveObject(v, [&out](GameObject* object) {
        out = object;
        return std::string();
    });
}

Component* findReferencedComponent(GameObject& object, const TypeInfo& fieldType,
                                   const std::optional<std::string>& componentName,
                                   std::string& error) {
    const TypeInfo* wanted = &fieldType;
    if (componentName) {
        wanted = Registry::find(*componentName);
        // A type unrelated to the field's is refused here with a message; otherwise the cast in
        // the Ref reader would quietly yield nullptr.
        if (!wanted || !wanted->isA(fieldType)) {
            error = "\"component\" must name a registered " + fieldType.name() + " type";
            return nullptr;
        }
    }
    Component* found = object.getComponent(*wanted);
    if (!found) error = object.path() + " has no " + wanted->name() + " component";
    return found;
}

}  // namespace engine
