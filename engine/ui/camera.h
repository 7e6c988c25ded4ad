#pragma once

#include "engine/core/binder.h"

namespace engine {

// The game's fixed design canvas: a portrait phone screen of 1080 x 1920 canvas units.
// Screen points are in canvas units too, origin at the top-left, y pointing down; the window
// front end letterboxes the canvas into the real window.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

// An orthographic camera looking at the world's origin. World y points up. With the default
// `orthographicSize` of 5 the canvas is 10 world units tall, so one world unit is 192 canvas
// units (0.2 world units = 38.4 canvas units).
class Camera : public Component {
    ENGINE_COMPONENT(Camera, Component)
public:
    float orthographicSize = 5;  // half the visible height, in world units
    float depth = 0;             // cameras with a greater depth draw later

    // The first enabled camera on an object tagged "MainCamera", else any enabled camera;
    // none when the scene has no camera (the conversions below then use the defaults).
    static Camera* main();

    float canvasUnitsPerWorldUnit() const { return kCanvasHeight / (2 * orthographicSize); }
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;

    // The conversions through the main camera, or through a default one when there is none.
    static Vec3 screenToWorldMain(Vec2 screen);
    static Vec2 worldToScreenMain(Vec3 world);

    static void bind(Binder<Camera>& b);

protected:
    // The enabled cameras are kept in a list, so finding the main one walks no scene.
    void onEnable() override;
    void onDisable() override;
};

// Marks a root object as a UI canvas: its children are laid out in canvas units. It puts
// its object at the world origin, scaled so one canvas unit maps to one on-screen unit: when
// created, and again before its first frame, once every camera of its scene is enabled.
class Canvas : public Component {
    ENGINE_COMPONENT(Canvas, Component)
protected:
    void awake() override { fit(); }
    void start() override { fit(); }

private:
    void fit();
};

}  // namespace engine
