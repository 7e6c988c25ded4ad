/*
 * Looks up one text and writes it into the label once, on awake. The lookup goes through
 * LocalizationManager::Instance, so the manager must exist and have run its Init before this.
 */
#include "game/language/localization_text.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/language/localization_manager.h"

namespace game {

void LocalizationText::awake() {
    engine::Text* label = getComponent<engine::Text>();
    // A missing label is an error in the scene data and throws with the object's path, unlike a
    // missing text, which is tolerated.
    if (!label)
        throw engine::DataError("LocalizationText on " + gameObject().path() +
                                " needs a Text on the same object");
    label->text = LocalizationManager::Instance->GetValue(key).value_or("");
}

void LocalizationText::bind(engine::Binder<LocalizationText>& b) {
    b.field("key", &LocalizationText::key);
}

}  // namespace game
