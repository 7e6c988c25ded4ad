#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/binder.h"
#include "engine/resources/picture.h"
#include "engine/resources/resource_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One chapter button of level selection: the chapter's picture and title, one star per ending
// with the reached ones lit, the lock while the chapter is closed, and the completion stamp,
// which drops into place the first time it is shown. A tap on an open chapter plays it.
// The button is named "level1".."level6" for its place on its page.
class Level : public engine::Component {
    ENGINE_COMPONENT(Level, engine::Component)
public:
    static constexpr int kChaptersPerPage = 6;
    // The stamp's drop: it lands full size in the middle of the card, then after a pause
    // shrinks to half size back into its corner (local units of the card).
    static constexpr float kStampPauseSeconds = 0.5f;
    static constexpr float kStampSettleSeconds = 0.2f;
    static constexpr float kStampSettledScale = 0.5f;

    engine::Ref<engine::Image> image;          // the chapter picture
    engine::Ref<engine::GameObject> panel;     // the lock overlay
    engine::Ref<engine::GameObject> Qiao;      // the completion stamp
    engine::Ref<engine::GameObject> question;  // hidden on every chapter
    engine::Ref<engine::GameObject> starPrefab;
    engine::Ref<engine::GameObject> starContent;  // the row the stars are laid out in
    engine::Ref<engine::Text> context;            // the title
    // The lit star; "start" in scene data (the name is taken by the lifecycle moment here).
    std::shared_ptr<engine::Picture> litStar;

    void OnClick();
    // Reads the chapter number, then sets lock, picture, stars and title.
    void ChangeLevel();
    void OpenLevel();
    void CloseLevel();
    // Shows the stamp of a completed chapter, dropping it in the first time.
    void QiaoAni();
    int GetLevel() const { return level; }

    static void bind(engine::Binder<Level>& b);

protected:
    void start() override;

private:
    engine::Button& button() const;
    int numberFromPlace() const;
    void showPicture();
    void showStars();
    void showTitle();

    // The chapter titles in simplified Chinese, chapter N at N - 1, shown in simplified
    // Chinese; every other language shows its translation, "Choice.Chapter" + N of its language
    // file (which every file holds, the simplified Chinese one with these same titles).
    static constexpr std::array<std::string_view, 24> titleArr = {"一、雨中的浪漫",
                                                                  "二、游戏比你重要吗？",
                                                                  "三、女人的天性",
                                                                  "四、他的想法",
                                                                  "五、猫的天性",
                                                                  "六、鬼屋里的依靠",
                                                                  "七、野炊时刻",
                                                                  "八、愤怒的兔子",
                                                                  "九、灰姑娘的南瓜马车",
                                                                  "十、独角仙之战",
                                                                  "十一、安静的自习一小时",
                                                                  "十二、我的兔子掉进池塘了",
                                                                  "十三、男主的手套",
                                                                  "十四、螃蟹的神助攻",
                                                                  "十五、白鸽传爱",
                                                                  "十六、融化冰山",
                                                                  "十七、假发被风吹跑啦",
                                                                  "十八、护额变身",
                                                                  "十九、心意果汁",
                                                                  "二十、猫咪KTV",
                                                                  "二十一、小红帽和大灰狼",
                                                                  "二十二、挑战最美艺术照",
                                                                  "二十三、谈恋爱怎么可能不甜",
                                                                  "二十四、情侣装"};

    int level = 0;
    std::vector<engine::Ref<engine::Image>> allStar;
};

}  // namespace game
