#include "engine/core/field_traits.h"

#include "engine/core/binder.h"

namespace engine {

bool readNumbers(const nlohmann::json& v, float* out, size_t minimum, size_t count) {
    if (!v.is_array() || v.size() < minimum || v.size() > count) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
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
