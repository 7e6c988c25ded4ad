/*
 * Gives level scripts access by name to the objects of one level, supplies default background
 * positions and starts the music of level 10. Showing and hiding by name go through named, which
 * turns a failed GetObj lookup into a DataError, while GetObj itself answers null so that a caller
 * can probe for an object. Init has to run before movePos is read.
 */
#include "game/core/scene.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "game/audio/sound_manager.h"
#include "game/core/ui_game_manager.h"

namespace game {
namespace {

constexpr int kLevelWithOwnMusic = 10;

}  // namespace

void Scene::Init() {
    if (movePos.empty()) movePos = {{0, 0, 0}, {-1440, 0, 0}};
}

engine::GameObject* Scene::GetObj(const std::string& name) const {
    // Empty references are skipped, so a gap in the list does not stop the search.
    for (const auto& object : gameObjects)
        if (object && object->name() == name) return object.get();
    return nullptr;
}

engine::GameObject& Scene::named(const std::string& name) const {
    engine::GameObject* object = GetObj(name);
    if (!object)
        throw engine::DataError("level scene " + gameObject().path() + " has no object named \"" +
                                name + "\"");
    return *object;
}

void Scene::OpenObj(const std::string& name) {
    named(name).setActive(true);
}

void Scene::OpenObj(engine::GameObject* obj) {
    if (!obj) throw engine::DataError("level scene " + gameObject().path() + ": nothing to show");
    obj->setActive(true);
}

void Scene::CloseObj(const std::string& name) {
    named(name).setActive(false);
}

void Scene::Close(engine::GameObject* gameObj) {
    if (!gameObj)
        throw engine::DataError("level scene " + gameObject().path() + ": nothing to hide");
    gameObj->setActive(false);
}

void Scene::HidePlayer() {
    for (const auto& player : playerArray)
        if (player && player->activeSelf()) player->setActive(false);
}

// currentLevel is 0 until UIGameManager::start has read the store, so this test relies on the
// scene starting after that.
void Scene::start() {
    if (!UIGameManager::Instance || UIGameManager::Instance->currentLevel != kLevelWithOwnMusic)
        return;
    if (SoundManager::Instance) SoundManager::Instance->PlayBgm(SoundType::Shi, false);
}

void Scene::bind(engine::Binder<Scene>& b) {
    b.field("levelType", &Scene::levelType)
        .field("bg", &Scene::bg)
        .field("playerArray", &Scene::playerArray)
        .field("gameObjects", &Scene::gameObjects)
        .field("movePos", &Scene::movePos)
        .method("Init", &Scene::Init)
        .method("HidePlayer", &Scene::HidePlayer);
}

}  // namespace game
