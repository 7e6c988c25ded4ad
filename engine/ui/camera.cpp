/*
 * Keeps the list of enabled cameras, picks the main one from it and converts between screen points
 * and world positions. A canvas uses the same main camera to scale itself, so both agree on how
 * many canvas units make a world unit.
 */
#include "engine/ui/camera.h"

#include <vector>

#include "engine/core/game_object.h"

namespace engine {

namespace {

// In the order they were enabled.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::onEnable() {
    enabledCameras().push_back(this);
}

void Camera::onDisable() {
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    std::erase(enabledCameras(), this);
}

Camera* Camera::main() {
    for (Camera* c : enabledCameras())
        if (c->gameObject().compareTag("MainCamera")) return c;
    // With no tagged camera, the one enabled earliest wins.
    return enabledCameras().empty() ? nullptr : enabledCameras().front();
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    float scale = canvasUnitsPerWorldUnit();
    // At the default size the scale is 192, so the top-right corner (1080, 0) becomes (2.8125, 5,
    // 0).
    return {(screen.x - kCanvasWidth / 2) / scale, (kCanvasHeight / 2 - screen.y) / scale, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    float scale = canvasUnitsPerWorldUnit();
    return {kCanvasWidth / 2 + world.x * scale, kCanvasHeight / 2 - world.y * scale};
}

Vec3 Camera::screenToWorldMain(Vec2 screen) {
    // Never enabled, so it stays out of the list; only its default size is used.
    static const Camera fallback;
    const Camera* camera = main();
    return (camera ? *camera : fallback).screenToWorld(screen);
}

Vec2 Camera::worldToScreenMain(Vec3 world) {
    static const Camera fallback;
    const Camera* camera = main();
    return (camera ? *camera : fallback).worldToScreen(world);
}

void Canvas::fit() {
    GameObject& o = gameObject();
    Camera* camera = Camera::main();
    // Without a camera this gives 192, the same as a camera of the default size.
    float unitsPerWorld = camera ? camera->canvasUnitsPerWorldUnit() : kCanvasHeight / 10;
    float scale = 1 / unitsPerWorld;
    o.setLocalPosition({0, 0, 0});
    o.setLocalScale({scale, scale, scale});
    o.setSize({kCanvasWidth, kCanvasHeight});
}

void Camera::bind(Binder<Camera>& b) {
    b.field("orthographicSize", &Camera::orthographicSize).field("depth", &Camera::depth);
}

}  // namespace engine
