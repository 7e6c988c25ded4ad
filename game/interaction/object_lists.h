#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The lists of objects that the generic behaviours show, hide, and let take taps or not,
// each as the scene data gives it. An empty element is a data error that abandons the step.
using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

void showAll(const ObjectList& objects);
void hideAll(const ObjectList& objects);
// Their images take taps again / let them through (UIGameManager::OpenImageRaycast).
void hitTestOnAll(const ObjectList& objects);
void hitTestOffAll(const ObjectList& objects);

}  // namespace game
