/*
 * Turns ending names, item ids and levels into language-table keys, and replaces a missing text
 * with a fallback instead of failing.
 */
#include "game/achievements/ending_texts.h"

#include <optional>

#include "game/base/constant.h"
#include "game/language/localization_manager.h"

namespace game {
namespace {

// No language table and no such key both give none, so callers need one fallback for both.
std::optional<std::string> text(const std::string& key) {
    if (!LocalizationManager::Instance) return std::nullopt;
    return LocalizationManager::Instance->GetValue(key);
}

}  // namespace

std::string endingTitle(const std::string& name) {
    return text("Ending." + name).value_or(name);
}

std::string endingClue(const std::string& name) {
    if (std::optional<std::string> clue = text("Clue." + name)) return *clue;
    return text("Gallery.Clue").value_or("");
}

std::string itemName(int id) {
    return text("Item." + std::to_string(id)).value_or("");
}

std::string chapterTitle(int level) {
    return text("Choice.Chapter" + std::to_string(level)).value_or("");
}

std::string resultTitle(const std::string& name, int level) {
    // The name is tested first, so a named ending keeps its own title even on the tutorial level.
    if (!name.empty()) return endingTitle(name);
    if (level == Constant::TutorialLevel) return text("Choice.Tutorial").value_or("");
    return chapterTitle(level);
}

}  // namespace game
