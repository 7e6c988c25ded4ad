#pragma once

#include <filesystem>

namespace engine {

// What the player is to be told about the store: why its file does not take writes right now,
// or what was found wrong with it at start.
enum class SaveProblem {
    none,
    diskFull,
    readOnly,    // the file or its folder cannot be written
    busy,        // another program holds the file's write lock; the write is retried every frame
    other,       // an input/output error, no usable file at all, ...
    damaged,     // the file was no usable store: it was set aside and what could be read was kept
    foreignLog,  // the file's write-ahead log belonged to another store (or an older copy of
                 // this one): it was set aside and the store is as it was last saved
};

// A problem with the figures its telling needs; the game turns it into words.
struct SaveProblemReport {
    SaveProblem problem = SaveProblem::none;
    int keysKept = 0;                   // damaged: the keys read from the damaged file and kept
    std::filesystem::path asideFolder;  // damaged, foreignLog: where the set-aside files lie
};

}  // namespace engine
