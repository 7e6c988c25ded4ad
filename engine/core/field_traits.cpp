#include "engine/core/field_traits.h"

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"

namespace engine {

std::optional<size_t> readListLength(const nlohmann::json& v, LoadContext& context) {
    if (v.is_array()) return v.size();
    context.fail("expected a list");
    return std::nullopt;
}

const nlohmann::json& listElement(const nlohmann::json& v, size_t index) {
    return v[index];
}

std::optional<std::string> readDataPath(const nlohmann::json& v, std::string_view what,
                                        LoadContext& context) {
    if (v.is_string()) return v.get<std::string>();
    if (!v.is_null()) context.fail("expected " + std::string(what) + " or null");
    return std::nullopt;
}

std::optional<int> readEnumValue(const nlohmann::json& v, std::span<const std::string_view> names,
                                 LoadContext& context) {
    int count = int(names.size());
    if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < count) return v.get<int>();
    if (v.is_string()) {
        for (int i = 0; i < count; ++i)
            if (names[i] == v.get<std::string>()) return i;
    }
    std::string known;
    for (auto name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    context.fail("expected one of: " + known);
    return std::nullopt;
}

void readComponentRef(const nlohmann::json& v, const TypeInfo& type,
                      std::function<void(Component*)> assign, LoadContext& context) {
    context.resolveObject(v, [assign = std::move(assign), &type, v](GameObject* object) {
        if (!object) {
            assign(nullptr);
            return std::string();
        }
        std::string error;
        assign(findReferencedComponent(*object, type, v, error));
        return error;
    });
}

void FieldTraits<int>::read(const nlohmann::json& v, int& out, LoadContext& context) {
    if (v.is_number_integer())
        out = v.get<int>();
    else
        context.fail("expected an int");
}

void FieldTraits<float>::read(const nlohmann::json& v, float& out, LoadContext& context) {
    if (v.is_number())
        out = v.get<float>();
    else
        context.fail("expected a number");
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

bool readNumbers(const nlohmann::json& v, float* out, size_t minimum, size_t count) {
    if (!v.is_array() || v.size() < minimum || v.size() > count) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

void FieldTraits<Vec2>::read(const nlohmann::json& v, Vec2& out, LoadContext& context) {
    float n[2] = {out.x, out.y};
    if (readNumbers(v, n, 2, 2))
        out = {n[0], n[1]};
    else
        context.fail("expected a vector [x, y]");
}

void FieldTraits<Vec3>::read(const nlohmann::json& v, Vec3& out, LoadContext& context) {
    float n[3] = {out.x, out.y, 0};
    if (readNumbers(v, n, 2, 3))
        out = {n[0], n[1], n[2]};
    else
        context.fail("expected a vector [x, y] or [x, y, z]");
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]);
            int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = float(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float n[4] = {out.r, out.g, out.b, 1};
    if (!readNumbers(v, n, 3, 4)) return false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

void FieldTraits<Color>::read(const nlohmann::json& v, Color& out, LoadContext& context) {
    if (!readColor(v, out)) context.fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
}

void FieldTraits<Ref<GameObject>>::read(const nlohmann::json& v, Ref<GameObject>& out,
                                        LoadContext& context) {
    context.resolveObject(v, [&out](GameObject* object) {
        out = object;
        return std::string();
    });
}

Component* findReferencedComponent(GameObject& object, const TypeInfo& fieldType,
                                   const nlohmann::json& description, std::string& error) {
    const TypeInfo* wanted = &fieldType;
    if (description.is_object() && description.contains("component")) {
        const auto& name = description["component"];
        wanted = name.is_string() ? Registry::find(name.get<std::string>()) : nullptr;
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
