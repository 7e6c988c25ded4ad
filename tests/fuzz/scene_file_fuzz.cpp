// A scene file's JSON into the scene loader, with every engine and game component type known by
// name, as the game loads data/scenes/*.json. The input is read as if it were a file of
// data/scenes/, so its includes, tables and pictures resolve against the repository's data
// (read only).
#include <cstddef>
#include <cstdint>

#include "engine/engine_components.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_file.h"
#include "game/game_components.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    engine::registerEngineComponents();
    game::registerGameComponents();
    engine::Resources::setRoot(fuzz::repositoryData());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::clearCaptured();
    engine::SceneFile::loadString(fuzz::text(data, size),
                                  fuzz::repositoryData() / "scenes" / "fuzz_input.json");
    return 0;
}
