#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/world.h"
#include "engine/input/hit_test.h"
#include "engine/sdl/game_window.h"
#include "engine/sdl/page_probe.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

const World* probedWorld = nullptr;
const GameWindow* probedWindow = nullptr;

// The answer stays valid until the next call (JavaScript copies it at once).
const char* answer(const nlohmann::json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

}  // namespace

void probePage(const World& world, const GameWindow& window) {
    probedWorld = &world;
    probedWindow = &window;
}

}  // namespace engine

extern "C" {

// {"shown": true, "x": .., "y": .., "text": ".."}: the centre of the first shown object of that
// name, in the page's CSS pixels, and the words of the first label on it or under it;
// {"shown": false} when none is shown.
EMSCRIPTEN_KEEPALIVE const char* lovedrops_find(const char* name) {
    using namespace engine;
    const GameObject* object = probedWorld ? probedWorld->find(name) : nullptr;
    if (!object) return answer({{"shown", false}});
    const Vec2 pixel = probedWindow->letterbox().toPixels(rectangleCentreOnScreen(*object));
    const double pixelRatio = emscripten_get_device_pixel_ratio();
    const Text* label = object->getComponentInChildren<Text>();
    return answer({{"shown", true},
                   {"x", pixel.x / pixelRatio},
                   {"y", pixel.y / pixelRatio},
                   {"text", label ? label->text : ""}});
}

// {"has": true, "int": .., "text": ".."} for a key of the store, {"has": false} without it.
EMSCRIPTEN_KEEPALIVE const char* lovedrops_store_key(const char* key) {
    engine::Store& store = engine::Store::instance();
    if (!store.hasKey(key)) return engine::answer({{"has", false}});
    return engine::answer({{"has", true},
                           {"int", store.getInt(key)},
                           {"text", store.getString(key)},
                           {"persistent", store.isPersistent()}});
}

EMSCRIPTEN_KEEPALIVE const char* lovedrops_scene() {
    return engine::answer(engine::probedWorld ? engine::probedWorld->activeSceneName() : "");
}

}  // extern "C"
