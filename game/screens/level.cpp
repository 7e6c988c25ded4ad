/*
 * Fills a chapter card from the player's progress and starts its chapter on a tap. ChangeLevel has
 * to run first: it derives the chapter number from the object's name and page, and the tap, the
 * stars, the title and the stamp all work from that number. The lock follows GameManager's highest
 * level and the stars follow AchievementManager, while the stamp has its own key in the store,
 * which also remembers whether its drop was played.
 */
#include "game/screens/level.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/tween/tweens.h"
#include "game/achievements/achievement_manager.h"
#include "game/audio/sound_manager.h"
#include "game/base/constant.h"
#include "game/core/game_manager.h"
#include "game/language/language_choice.h"
#include "game/language/localization_manager.h"
#include "game/screens/content.h"

namespace game {
namespace {

constexpr std::string_view kPlacePrefix = "level";
constexpr const char* kTitleKeyPrefix = "Choice.Chapter";
constexpr int kSimplifiedChinese = 0;  // index of "CN" in LanguageChoice::kCodes

}  // namespace

void Level::start() {
    button().onClick.addListener([this] { OnClick(); });
}

engine::Button& Level::button() const {
    engine::Button* own = getComponent<engine::Button>();
    if (!own) throw engine::DataError("chapter button " + gameObject().path() + " has no Button");
    return *own;
}

void Level::OnClick() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    // Stored before the load, so the play scene can find the chosen chapter there.
    engine::Store::instance().setInt(Constant::currentLevel, level);
    world()->loadScene(Constant::StageHallScene);
}

// "level1".."level6" on page p holds chapter (p - 1) * 6 + 1..6.
int Level::numberFromPlace() const {
    const std::string& name = gameObject().name();
    // The min keeps substr from throwing on a name shorter than the prefix: "lev" leaves an empty
    // rest, which then fails the check below.
    const std::string digits = name.substr(std::min(name.size(), kPlacePrefix.size()));
    const bool wellNamed = name.starts_with(kPlacePrefix) && digits.size() == 1 &&
                           digits[0] >= '1' && digits[0] <= '0' + kChaptersPerPage;
    if (!wellNamed)
        throw engine::DataError("chapter button " + gameObject().path() +
                                " must be named \"level1\"..\"level6\"");
    Content* page = gameObject().getComponentInParent<Content>();
    if (!page) throw engine::DataError("chapter button " + gameObject().path() + " is on no page");
    // "level3" on page 2 gives 3 + (2 - 1) * 6 = 9.
    return (digits[0] - '0') + (page->contentNum - 1) * kChaptersPerPage;
}

void Level::ChangeLevel() {
    level = numberFromPlace();
    // A card past the last chapter hides itself and stops here, so no picture, stars or title are
    // looked up for it.
    if (level > Constant::MaxLevel) {
        gameObject().setActive(false);
        return;
    }
    // The bound is inclusive: with currenMaxLevel at 5, chapter 5 is open and chapter 6 is locked.
    if (GameManager::Instance->currenMaxLevel < level)
        CloseLevel();
    else
        OpenLevel();
    showPicture();
    showStars();
    showTitle();
}

void Level::OpenLevel() {
    button().interactable = true;
    panel->setActive(false);
    question->setActive(false);
}

// Hides the stamp as well; OpenLevel leaves it alone, since QiaoAni sets it from the store.
void Level::CloseLevel() {
    button().interactable = false;
    panel->setActive(true);
    Qiao->setActive(false);
    question->setActive(false);
}

void Level::showPicture() {
    const auto& pictures = GameManager::Instance->_levelIconGrounp.levelIconGrounp;
    if (level > int(pictures.size())) {
        // The card keeps its blank picture; lock, stars and title still follow.
        engine::Log::error("level selection: the chapter pictures have no entry for chapter " +
                           std::to_string(level));
        return;
    }
    image->picture = pictures[level - 1];
}

// Rebuilds the row on each call, so repeated refreshes don't pile up stars. A chapter without an
// entry in achievementCount counts as having no endings and gets an empty row.
void Level::showStars() {
    AchievementManager& achievements = *AchievementManager::Instance;
    const auto found = achievements.achievementCount.find(level);
    const std::vector<int> endings =
        found != achievements.achievementCount.end() ? found->second : std::vector<int>{};
    engine::Log::info(std::to_string(level) + ":" + std::to_string(endings.size()));

    for (const auto& star : allStar)
        if (star) world()->destroy(&star->gameObject());
    // Emptied before the new stars are added, so that allStar holds exactly one star per ending;
    // the lighting step at the end indexes it on that basis.
    allStar.clear();
    // Side by side, one star's width apart, centred in the row.
    const float spacing = starPrefab->size().x * starPrefab->localScale().x;
    for (size_t i = 0; i < endings.size(); ++i) {
        engine::GameObject* star = world()->instantiate(*starPrefab, starContent.get());
        engine::Image* picture = star ? star->getComponent<engine::Image>() : nullptr;
        if (!picture)
            throw engine::DataError("the star template of " + gameObject().path() +
                                    " has no Image");
        engine::Vec3 position = starPrefab->localPosition();
        // Three stars with a spacing of 40 sit at -40, 0 and 40, two at -20 and 20. Inside the
        // loop there is at least one ending, so the unsigned size() - 1 cannot wrap.
        position.x = (float(i) - float(endings.size() - 1) / 2) * spacing;
        star->setLocalPosition(position);
        star->setActive(true);
        allStar.push_back(picture);
    }
    // The first k stars light up for k reached endings, whichever endings they are.
    size_t lit = 0;
    // With endings 7, 8 and 9 of which 7 and 9 are reached, stars 0 and 1 light up and star 2
    // keeps the template's picture.
    for (int id : endings)
        if (achievements.ContainsAchievement(id)) allStar[lit++]->picture = litStar;
}

void Level::showTitle() {
    if (LanguageChoice::index() == kSimplifiedChinese) {
        context->text = std::string(titleArr[level - 1]);
        return;
    }
    const std::string key = kTitleKeyPrefix + std::to_string(level);
    // A missing translation leaves the title blank instead of failing the card.
    context->text = LocalizationManager::Instance->GetValue(key).value_or("");
}

void Level::QiaoAni() {
    engine::Store& store = engine::Store::instance();
    // An absent key means the chapter is not completed; a present one tells by its value whether
    // the drop is still due.
    const std::string key = Constant::Complete + std::to_string(level);
    if (!store.hasKey(key)) {
        Qiao->setActive(false);
        return;
    }
    // 0: completed, and the stamp was never shown.
    if (store.getInt(key) != 0) {
        Qiao->setActive(true);
        return;
    }
    // Read before the stamp moves to the middle, because it is the target of the move back. Both
    // tweens share delay and duration, so shrinking and travel end together after 0.5 + 0.2 = 0.7
    // s.
    const engine::Vec3 corner = Qiao->localPosition();
    Qiao->setLocalPosition({0, 0, 0});
    Qiao->setLocalScale({1, 1, 1});
    Qiao->setActive(true);
    engine::tween::scale(Qiao, {kStampSettledScale, kStampSettledScale, 1}, kStampSettleSeconds)
        .delay(kStampPauseSeconds);
    engine::tween::moveLocal(Qiao, corner, kStampSettleSeconds).delay(kStampPauseSeconds);
    // Marked when the drop starts, not when it ends, so leaving the page halfway does not bring it
    // back.
    store.setInt(key, 1);
}

void Level::bind(engine::Binder<Level>& b) {
    b.field("image", &Level::image)
        .field("panel", &Level::panel)
        .field("Qiao", &Level::Qiao)
        .field("question", &Level::question)
        .field("starPrefab", &Level::starPrefab)
        .field("starContent", &Level::starContent)
        .field("context", &Level::context)
        .field("start", &Level::litStar)
        .method("OnClick", &Level::OnClick)
        .method("ChangeLevel", &Level::ChangeLevel)
        .method("OpenLevel", &Level::OpenLevel)
        .method("CloseLevel", &Level::CloseLevel)
        .method("QiaoAni", &Level::QiaoAni);
}

}  // namespace game
