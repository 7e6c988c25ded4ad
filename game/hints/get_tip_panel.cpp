/*
 * Fills and reveals a hint panel in two stages. start() takes the level from the play controller,
 * disables the walkthrough button and writes the walkthrough text in advance, while the hint text
 * is looked up when ShowTip runs. The two lists are used in parallel: index 0 belongs to the hint
 * and index 1 to the walkthrough, and each reveal hides one entry of hideItem and shows its
 * partner in ShowItem.
 */
#include "game/hints/get_tip_panel.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/base/game_state.h"
#include "game/base/play_state.h"
#include "game/hints/tip_content.h"

namespace game {
namespace {

// Hint texts of `level`; none when the game-wide manager is missing (a play scene started on
// its own) or the table has no entry for the level.
std::string hintOf(int level) {
    if (!GameState::current()) return "";
    return GameState::current()->GetTip(level).value_or("");
}

std::string walkthroughOf(int level) {
    if (!GameState::current()) return "";
    return GameState::current()->GetGong(level).value_or("");
}

}  // namespace

void GetTipPanel::start() {
    // Copied once: a later ShowTip looks up this number, not whatever the controller holds by
    // then.
    level = PlayState::get().currentLevel;
    setWalkthroughButtonEnabled(false);
    mask->setActive(true);
    gongText->text = walkthroughOf(level);
}

void GetTipPanel::OpenTip() {
    ShowTip();
}

void GetTipPanel::ShowTip() {
    entry(hideItem, "hideItem", 0).setActive(false);
    engine::GameObject& hint = entry(ShowItem, "ShowItem", 0);
    TipCOntent* content = hint.getComponent<TipCOntent>();
    if (!content) throw engine::DataError(hint.path() + " has no TipCOntent");
    // The text goes in before the object is activated, so the hint does not appear with its old
    // content.
    content->ChangeText(hintOf(level));
    hint.setActive(true);
    setWalkthroughButtonEnabled(true);
    mask->setActive(false);
}

void GetTipPanel::OnGong() {
    ShowGong();
}

void GetTipPanel::ShowGong() {
    // This is the same object whose Button start() disabled, so the walkthrough button disappears
    // once it has been used.
    entry(hideItem, "hideItem", 1).setActive(false);
    entry(ShowItem, "ShowItem", 1).setActive(true);
}

void GetTipPanel::setWalkthroughButtonEnabled(bool enabled) {
    engine::GameObject& walkthroughButton = entry(hideItem, "hideItem", 1);
    engine::Button* button = walkthroughButton.getComponent<engine::Button>();
    if (!button) throw engine::DataError(walkthroughButton.path() + " has no Button");
    button->setEnabled(enabled);
}

engine::GameObject& GetTipPanel::entry(const std::vector<engine::Ref<engine::GameObject>>& list,
                                       const char* listName, size_t index) const {
    // With two entries, index 1 passes and index 2 throws; an empty list already fails at index 0.
    if (index >= list.size())
        throw engine::DataError("GetTipPanel on " + gameObject().path() + ": " + listName +
                                " has no entry " + std::to_string(index));
    return *list[index];
}

void GetTipPanel::bind(engine::Binder<GetTipPanel>& b) {
    b.field("ShowItem", &GetTipPanel::ShowItem)
        .field("hideItem", &GetTipPanel::hideItem)
        .field("mask", &GetTipPanel::mask)
        .field("gongText", &GetTipPanel::gongText)
        .method("OpenTip", &GetTipPanel::OpenTip)
        .method("ShowTip", &GetTipPanel::ShowTip)
        .method("OnGong", &GetTipPanel::OnGong)
        .method("ShowGong", &GetTipPanel::ShowGong);
}

}  // namespace game
