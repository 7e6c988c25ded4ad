#include "engine/input/hit_test.h"

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool takesPointer(const GameObject& object) {
    for (const Image* image : object.getComponents<Image>())
        if (image->hitTest && image->enabled()) return true;
    for (const Text* text : object.getComponents<Text>())
        if (text->hitTest && text->enabled()) return true;
    return false;
}

bool letsPointerThrough(const GameObject& object) {
    for (const Group* group : object.getComponents<Group>())
        if (group->enabled() && !group->hitTest) return true;
    return false;
}

// Below this share of its true area left on screen a rectangle counts as seen edge-on (tilted
// within a ten-thousandth of a degree of 90), where rounding would make up hits.
constexpr double kSmallestVisibleShare = 1e-6;

// The camera looks along z, so a screen point is a line of world points with one (x, y):
// solve the object's transform, restricted to its own plane, for that (x, y).
std::optional<Vec2> worldToLocal(const GameObject& object, Vec3 world) {
    Affine m = object.localToWorld();
    // The local x and y axes in the world: (a, c, e) and (b, d, f).
    double a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1], e = m.m[2][0], f = m.m[2][1];
    double determinant = a * d - b * c;  // the area on screen of one local square unit
    double crossX = c * f - e * d, crossY = e * b - a * f;
    double trueArea = std::sqrt(crossX * crossX + crossY * crossY + determinant * determinant);
    if (!(std::fabs(determinant) > kSmallestVisibleShare * trueArea)) return std::nullopt;
    double dx = world.x - m.t.x, dy = world.y - m.t.y;
    return Vec2{float((d * dx - b * dy) / determinant), float((a * dy - c * dx) / determinant)};
}

bool localRectangleContains(const GameObject& object, Vec2 local) {
    Vec2 size = object.size();
    Vec2 low{-object.pivot().x * size.x, -object.pivot().y * size.y};
    return local.x >= low.x && local.x <= low.x + size.x && local.y >= low.y &&
           local.y <= low.y + size.y;
}

void findTopmost(GameObject& object, Vec3 world, GameObject*& topmost) {
    if (!object.isAlive() || !object.activeSelf() || letsPointerThrough(object)) return;
    if (takesPointer(object)) {
        std::optional<Vec2> local = worldToLocal(object, world);
        if (local && localRectangleContains(object, *local)) topmost = &object;
    }
    for (size_t i = 0; i < object.childCount(); ++i) findTopmost(*object.child(i), world, topmost);
}

}  // namespace

GameObject* pointerTargetAt(const World& world, Vec2 screen) {
    Vec3 worldPoint = Camera::screenToWorldMain(screen);
    GameObject* topmost = nullptr;
    world.forEachRoot([&](GameObject& root) { findTopmost(root, worldPoint, topmost); });
    return topmost;
}

std::optional<Vec2> screenToLocal(const GameObject& object, Vec2 screen) {
    return worldToLocal(object, Camera::screenToWorldMain(screen));
}

bool rectangleContains(const GameObject& object, Vec2 screen) {
    std::optional<Vec2> local = screenToLocal(object, screen);
    return local && localRectangleContains(object, *local);
}

Vec2 rectangleCentreOnScreen(const GameObject& object) {
    Vec2 size = object.size();
    Vec3 centre{(0.5f - object.pivot().x) * size.x, (0.5f - object.pivot().y) * size.y, 0};
    return Camera::worldToScreenMain(object.localToWorld().apply(centre));
}

}  // namespace engine
