#pragma once

namespace engine {

// Registers every engine component type by name for scene files. The one list of them.
void registerEngineComponents();

}  // namespace engine
