#pragma once

#include <vector>

#include "engine/core/binder.h"
#include "engine/ui/text.h"

namespace game {

// The play scene's hint panel for the level being played, revealed in two stages: first the
// short hint, then, once the hint is out, the walkthrough. Texts come from the hint table of
// the current language; a level without an entry shows empty texts. Closing and reopening the
// panel keeps its stage; the next load of the play scene starts over.
class GetTipPanel : public engine::Component {
    ENGINE_COMPONENT(GetTipPanel, engine::Component)
public:
    // [0] the hint content (with a TipCOntent), [1] the walkthrough content.
    std::vector<engine::Ref<engine::GameObject>> ShowItem;
    // [0] the cover of the hint, [1] the walkthrough button (a Button, pressable only once
    // the hint is out).
    std::vector<engine::Ref<engine::GameObject>> hideItem;
    engine::Ref<engine::GameObject> mask;  // shown until the hint is revealed
    engine::Ref<engine::Text> gongText;    // the walkthrough's label

    void OpenTip();  // the hint's button
    void ShowTip();
    void OnGong();  // the walkthrough button
    void ShowGong();

    static void bind(engine::Binder<GetTipPanel>& b);

protected:
    // Nothing revealed yet: the walkthrough button cannot be pressed, the mask shows.
    void start() override;

private:
    // Entry `index` of one of the two lists; a list too short is a data error.
    engine::GameObject& entry(const std::vector<engine::Ref<engine::GameObject>>& list,
                              const char* listName, size_t index) const;
    void setWalkthroughButtonEnabled(bool enabled);

    int level = 0;  // the level whose texts are shown
};

}  // namespace game
