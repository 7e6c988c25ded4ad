#pragma once

namespace engine {

// Why the store's file does not take writes right now.
enum class SaveProblem {
    none,
    diskFull,
    readOnly,  // the file or its folder cannot be written
    other,     // locked by another program after every retry, an input/output error, ...
};

}  // namespace engine
