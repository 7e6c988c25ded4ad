#pragma once

#include <memory>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/picture.h"
#include "engine/resources/resource_fields.h"
#include "game/achievements/achievement_all.h"
#include "game/inventory/item_data_all.h"

namespace game {

// A component of the game, not a unit test: scene files place it by its registered type
// name, which therefore stays as it is.
// An authoring check of the picture assignments, placed in a scene by hand: it matches item
// and achievement pictures to the tables' entries by file name and logs the first entry left
// without one ("图片为空,id为" + id). Item pictures are named after the id plus two and the
// item's name ("103花束" for id 101), the first item also after its own id ("101" + name);
// achievement pictures contain their entry's id.
class Test : public engine::Component {
    ENGINE_COMPONENT(Test, engine::Component)
public:
    ItemDataAll itemGrounp;
    AchievementAll achievementGrounp;
    std::vector<std::shared_ptr<engine::Picture>> item_sprites;
    std::vector<std::shared_ptr<engine::Picture>> achievement_sprites;

    static void bind(engine::Binder<Test>& b);

protected:
    void start() override;

private:
    // Each returns whether every entry got a picture; the first one without is logged.
    bool matchItemPictures();
    bool matchAchievementPictures();
};

}  // namespace game
