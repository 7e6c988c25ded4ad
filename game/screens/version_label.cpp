/*
 * Fills the Text on its own object with "v" and the build's version on awake, or throws a data
 * error giving the object's path.
 */
#include "game/screens/version_label.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/base/build_info.h"

namespace game {

void VersionLabel::awake() {
    engine::Text* label = getComponent<engine::Text>();
    if (!label)
        throw engine::DataError("VersionLabel on " + gameObject().path() +
                                " needs a Text on the same object");
    label->text = "v" + BuildInfo::version();
}

}  // namespace game
