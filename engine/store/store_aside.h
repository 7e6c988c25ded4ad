#pragma once

#include <filesystem>
#include <optional>

#include "engine/store/save_problem.h"

namespace engine {

// Setting a store's files aside into a folder beside it, "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC)
// for a damaged store, "<name>.foreign-log-YYYYMMDD-HHMMSS" for a write-ahead log that belongs
// to another file, with "-2", "-3", ... when the name is taken, so nothing set aside earlier is
// ever overwritten. SQLite's companions of a store ("-wal", "-shm", "-journal") belong to it:
// they go into the same folder, which is created as "<folder>.moving" and renamed to its name
// only once everything is in it. A game killed in between leaves the ".moving" folder, and the
// next start finishes the move (finishInterruptedMove), so the files always end up together.
//
// A damaged store's folder ends up holding it exactly as it was found; before the folder is
// named, a fresh store holding every entry a read of the damaged copy still gives is built in
// it and moved into the damaged store's place.

// Sets the damaged store `file` aside and puts the salvaged store in its place; answers the
// folder, or none when a step failed (logged, and the store's files are left where they are as
// far as they got: a ".moving" folder is finished at the next start).
std::optional<std::filesystem::path> setDamagedStoreAside(const std::filesystem::path& file);
// Sets the write-ahead log of `file` and its lock index aside, leaving the file as it was last
// checkpointed; answers the folder, or none when a step failed (logged).
std::optional<std::filesystem::path> setForeignLogAside(const std::filesystem::path& file);

// Finishes a move of `file`'s that an earlier run was killed in, if any: what it was for and
// the folder, empty when it could not be finished (logged; the file must then not be used in
// this run). keysKept is left for the caller, who counts the fresh store's keys.
std::optional<SaveProblemReport> finishInterruptedMove(const std::filesystem::path& file);

}  // namespace engine
