/*
 * Runs level selection as one wide strip of pages, copied from a hidden template, that slides
 * under a one-page window. The current page is GameManager's `multiple`, counted from 1; the
 * label, the page buttons and the strip's position are kept in step with it. A page press changes
 * `multiple` first and then starts the slide, and `isClick` holds off further moves until the
 * slide ends. The buttons that leave for a level store its number and load the hall scene, and
 * that stored number later picks the page to open on.
 */
#include "game/screens/choice_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/achievements/achievement_manager.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/game_manager.h"
#include "game/screens/pop_in.h"

namespace game {
namespace {

constexpr const char* kPageName = "Content";  // + page number
constexpr int kOpeningLevel = 0;              // the play scene shows the opening for it

}  // namespace

void ChoicePanel::playClick() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
}

void ChoicePanel::start() {
    GameManager& manager = *GameManager::Instance;
    // Comes first because the label, the page buttons and the strip offset below all read it.
    manager.multiple = returnPage();
    ChangePage();
    configBtn->onClick.addListener([this] { OnConfigBtn(); });
    lastBtn->setActive(manager.multiple > 1);
    if (manager.multiple == manager.maxPage) nextBtn->setActive(false);
    // Opens on the right page without a slide: for page 3 the strip moves by -1080 * 2 = -2160,
    // which cancels that page's own offset of 2160.
    contentTrans->setLocalPosition(contentTrans->localPosition() +
                                   engine::Vec3{-kPageWidth * float(manager.multiple - 1), 0, 0});
    // Must run before ChangeLevel and PlayAni, which walk contentList and would find it empty.
    createPages();
    ChangeLevel();
    PlayAni();
}

int ChoicePanel::returnPage() {
    engine::Store& store = engine::Store::instance();
    const std::string opened = store.getString(Constant::OpenPanel);
    const int chapter = store.getInt(Constant::currentLevel, 0);
    // Page 1 unless the store names one of these two panels and a real chapter; a missing chapter
    // reads as 0 and so also gives page 1.
    if ((opened != Constant::ChoicePanel && opened != Constant::AchievementPanel) || chapter < 1 ||
        chapter > Constant::MaxLevel)
        return 1;
    // Chapters count from 1, hence the shift before the division: chapter 6 gives 5 / 6 + 1 = 1,
    // chapter 7 gives 6 / 6 + 1 = 2. The cap keeps the result within the pages that createPages
    // makes.
    return std::min((chapter - 1) / kChaptersPerPage + 1, GameManager::Instance->maxPage);
}

void ChoicePanel::onEnable() {
    // The update goes before the flag is read, so the dot shows the state after it.
    AchievementManager::Instance->UpdateDta();
    redPoint->setActive(AchievementManager::Instance->isHaveNew);
}

void ChoicePanel::createPages() {
    for (int page = 1; page <= GameManager::Instance->maxPage; ++page) {
        engine::GameObject* copy = world()->instantiate(*contentPrefab, contentTrans.get());
        // A template that yields no copy, or a copy without a Content, stops the build here rather
        // than leaving a gap in contentList.
        Content* content = copy ? copy->getComponent<Content>() : nullptr;
        if (!content)
            throw engine::DataError("level selection: the page template " + contentPrefab->path() +
                                    " has no Content");
        contentList.push_back(content);
        // The page gets its number while the copy is still hidden, before setActive(true) below.
        content->contentNum = page;
        copy->setLocalPosition({kPageWidth * float(page - 1), 0, 0});
        copy->setName(kPageName + std::to_string(page));
        copy->setActive(true);  // the template waits hidden
    }
}

void ChoicePanel::ChangePage() {
    const GameManager& manager = *GameManager::Instance;
    text->text = std::to_string(manager.multiple) + "/" + std::to_string(manager.maxPage);
}

void ChoicePanel::ChangeLevel() {
    for (const auto& page : contentList) page->ChangeLevel();
}

void ChoicePanel::PlayAni() {
    for (const auto& page : contentList) page->PlayAni();
}

void ChoicePanel::moveStrip(float dx) {
    isClick = false;
    // The target is reckoned from where the strip is now, so a second move begun mid-slide would
    // come to rest between two pages; `isClick` prevents that.
    engine::tween::moveLocalX(contentTrans, contentTrans->localPosition().x + dx, kPageMoveSeconds)
        .owner(this)
        .onComplete([this] { isClick = true; });
    // The callers have already changed `multiple`, so the label shows the new page while the strip
    // is still sliding.
    ChangePage();
}

void ChoicePanel::OnNextBtn() {
    playClick();
    if (isClick) {
        GameManager& manager = *GameManager::Instance;
        ++manager.multiple;
        if (manager.multiple > 1) lastBtn->setActive(true);
        // There is no range check on `multiple`: hiding this button on the last page, here and in
        // start, is what stops it at maxPage.
        if (manager.multiple == manager.maxPage) nextBtn->setActive(false);
        moveStrip(-kPageWidth);
    }
    // Also for a press during a move: the stamps of the page now shown may drop in.
    PlayAni();
}

void ChoicePanel::OnLastBtn() {
    playClick();
    if (!isClick) return;
    GameManager& manager = *GameManager::Instance;
    --manager.multiple;
    if (manager.multiple == 1) lastBtn->setActive(false);
    // Leaving the last page brings the next button back, as from page 4 of 4 to page 3.
    if (manager.multiple < manager.maxPage && !nextBtn->activeSelf()) nextBtn->setActive(true);
    moveStrip(kPageWidth);
}

void ChoicePanel::OnConfigBtn() {
    playClick();
    popIn(*config, *this);
}

void ChoicePanel::OnAchievementBtn() {
    AchievementManager& achievements = *AchievementManager::Instance;
    // With no new ending the press does nothing, not even a click; the gallery itself is not
    // opened here.
    if (!achievements.isHaveNew) return;
    achievements.ChangeHaveNew();
    redPoint->setActive(false);
}

void ChoicePanel::OnBackBtn() {
    playClick();
    gameObject().setActive(false);
}

void ChoicePanel::OnEndAni() {
    playClick();
    engine::Store::instance().setInt(Constant::currentLevel, Constant::TutorialLevel);
    world()->loadScene(Constant::StageHallScene);
}

void ChoicePanel::OnStartAni() {
    playClick();
    engine::Store& store = engine::Store::instance();
    // With 0 stored, returnPage answers page 1.
    store.setInt(Constant::currentLevel, kOpeningLevel);
    store.setInt(Constant::StartAni, 1);
    world()->loadScene(Constant::StageHallScene);
}

void ChoicePanel::bind(engine::Binder<ChoicePanel>& b) {
    // contentList is not bound, since createPages fills it at run time.
    b.field("nextBtn", &ChoicePanel::nextBtn)
        .field("lastBtn", &ChoicePanel::lastBtn)
        .field("contentPrefab", &ChoicePanel::contentPrefab)
        .field("contentTrans", &ChoicePanel::contentTrans)
        .field("text", &ChoicePanel::text)
        .field("configBtn", &ChoicePanel::configBtn)
        .field("config", &ChoicePanel::config)
        .field("redPoint", &ChoicePanel::redPoint)
        .field("achievementPanel", &ChoicePanel::achievementPanel)
        .method("OnNextBtn", &ChoicePanel::OnNextBtn)
        .method("OnLastBtn", &ChoicePanel::OnLastBtn)
        .method("ChangePage", &ChoicePanel::ChangePage)
        .method("ChangeLevel", &ChoicePanel::ChangeLevel)
        .method("PlayAni", &ChoicePanel::PlayAni)
        .method("OnConfigBtn", &ChoicePanel::OnConfigBtn)
        .method("OnAchievementBtn", &ChoicePanel::OnAchievementBtn)
        .method("OnBackBtn", &ChoicePanel::OnBackBtn)
        .method("OnEndAni", &ChoicePanel::OnEndAni)
        .method("OnStartAni", &ChoicePanel::OnStartAni);
}

}  // namespace game
