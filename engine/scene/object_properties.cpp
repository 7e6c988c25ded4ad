/*
 * Applies one JSON value to one property of a GameObject. readObjectProperty looks the key up in a
 * table of readers; a reader parses into a local value and passes it to the object's setter. The
 * name is not in the table: it has its own entry point, readObjectName.
 */
#include "engine/scene/object_properties.h"

#include "engine/core/field_traits.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The local starts as the object's present tag, so a read that leaves it alone writes the old
// value back. readActive, readSize and readPivot work the same way.
void readTag(const Json& v, GameObject& object, LoadContext& context) {
    std::string tag = object.tag();
    FieldTraits<std::string>::read(v, tag, context);
    object.setTag(std::move(tag));
}

void readActive(const Json& v, GameObject& object, LoadContext& context) {
    bool active = object.activeSelf();
    FieldTraits<bool>::read(v, active, context);
    object.setActive(active);
}

// [x, y] leaves z at 0.
void readPosition(const Json& v, GameObject& object, LoadContext& context) {
    Vec3 position = object.localPosition();
    FieldTraits<Vec3>::read(v, position, context);
    object.setLocalPosition(position);
}

// Euler degrees [x, y, z], or one number for the usual 2D turn about z.
void readRotation(const Json& v, GameObject& object, LoadContext& context) {
    // A lone number fills the third slot: 90 becomes (0, 0, 90). The setter runs only after a
    // successful read, so a bad value leaves the rotation as it was.
    float degrees[3] = {0, 0, 0};
    bool read = v.is_number()
                    ? readFloat(v, degrees[2], context)
                    : readNumbers(v, degrees, 3, 3, "Euler degrees [x, y, z] or a number (about z)",
                                  context);
    if (read) object.setLocalEulerAngles({degrees[0], degrees[1], degrees[2]});
}

// [x, y] leaves z at 1; one number scales all three axes.
void readScale(const Json& v, GameObject& object, LoadContext& context) {
    float scale[3] = {1, 1, 1};
    bool read = v.is_number()
                    ? readFloat(v, scale[0], context)
                    : readNumbers(v, scale, 2, 3, "a scale [x, y], [x, y, z] or a number", context);
    if (!read) return;
    // A lone number has filled just the first slot: 2 stands as (2, 1, 1) until this makes it (2,
    // 2, 2).
    if (v.is_number()) scale[1] = scale[2] = scale[0];
    object.setLocalScale({scale[0], scale[1], scale[2]});
}

void readSize(const Json& v, GameObject& object, LoadContext& context) {
    Vec2 size = object.size();
    FieldTraits<Vec2>::read(v, size, context);
    object.setSize(size);
}

void readPivot(const Json& v, GameObject& object, LoadContext& context) {
    Vec2 pivot = object.pivot();
    FieldTraits<Vec2>::read(v, pivot, context);
    object.setPivot(pivot);
}

struct Property {
    std::string_view key;
    void (*read)(const Json&, GameObject&, LoadContext&);
};

// A new property needs a reader and a row here. Keys must differ, as the first match wins.
const Property kProperties[] = {
    {"tag", readTag},           {"active", readActive}, {"position", readPosition},
    {"rotation", readRotation}, {"scale", readScale},   {"size", readSize},
    {"pivot", readPivot},
};

}  // namespace

// True means that the key is known, not that its value was good: a reader reports problems through
// `context`.
bool readObjectProperty(std::string_view key, const Json& value, GameObject& object,
                        LoadContext& context) {
    for (const Property& property : kProperties)
        if (property.key == key) {
            property.read(value, object, context);
            return true;
        }
    return false;
}

void readObjectName(const Json& value, GameObject& object, LoadContext& context) {
    std::string name = object.name();
    FieldTraits<std::string>::read(value, name, context);
    // ObjectIndex joins names with "/", so an object named "a/b" would have the same path as b
    // inside a. On failure the object keeps its old name.
    if (name.find('/') != std::string::npos)
        return context.fail("a name cannot contain \"/\": it separates the names of a path");
    object.setName(std::move(name));
}

}  // namespace engine
