/*
 * Turns pages by sliding two containers past each other and rewriting both for the new page. The
 * subclass supplies the page counter, the page count, the icons and the pictures, while isContent1
 * remembers which container is on screen. A page turn changes the counter first, because the icon
 * refresh and the label work from it. The range is kept by hiding the button at either end, so
 * OnNext and OnLast must be called only while their button shows.
 */
#include "game/achievements/gallery_panel.h"

#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/audio/sound_manager.h"

namespace game {

void GalleryPanel::onEnable() {
    currentPage() = 1;
    ChangeLevel();
    writeFoundCount();
    ChangePage();
    lastBtn->setActive(false);
    // A one-page gallery has nowhere to go: its next button stays hidden whatever the scene
    // data shows.
    nextBtn->setActive(maxPage() > 1);
}

void GalleryPanel::start() {
    // content1 goes on screen to match the initial isContent1 = true; with the places swapped, the
    // first slide would treat the wrong container as leaving.
    content1->setLocalPosition(kOnScreen);
    content2->setLocalPosition(startPosition);
    ChangePage();
    lastBtn->setActive(false);
}

void GalleryPanel::OnNext() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    int& page = currentPage();
    ++page;
    if (page > 1) lastBtn->setActive(true);
    if (page == maxPage()) nextBtn->setActive(false);
    slide(true);
    ChangeLevel();
    ChangePage();
}

void GalleryPanel::OnLast() {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    int& page = currentPage();
    --page;
    if (page == 1) lastBtn->setActive(false);
    // Going back from page 2 of 2 gives page 1, which is below the page count, so the next button
    // that was hidden on the last page returns.
    if (page < maxPage() && !nextBtn->activeSelf()) nextBtn->setActive(true);
    slide(false);
    ChangeLevel();
    ChangePage();
}

void GalleryPanel::slide(bool towardsNext) {
    engine::GameObject& leaving = isContent1 ? *content1 : *content2;
    engine::GameObject& coming = isContent1 ? *content2 : *content1;
    // A tap during a slide starts the next one from where the pages are: the earlier slide
    // stops, so only one tween ever moves a container.
    engine::tween::kill(leaving);
    engine::tween::kill(coming);
    // The incoming container may be parked on the other side after the previous turn, so it is
    // first put where it enters from: x = 1080 going forward, x = -1080 going back.
    coming.setLocalPosition(towardsNext ? startPosition : endPosition);
    engine::tween::moveLocal(leaving, towardsNext ? endPosition : startPosition, kSlideSeconds);
    engine::tween::moveLocal(coming, kOnScreen, kSlideSeconds);
    // Flipped at once, not when the tweens end, so a tap during the slide already finds the roles
    // swapped.
    isContent1 = !isContent1;
}

void GalleryPanel::ChangeLevel() {
    refreshContent(*content1);
    refreshContent(*content2);
}

void GalleryPanel::ChangePage() {
    text->text = std::to_string(currentPage()) + "/" + std::to_string(maxPage());
}

void GalleryPanel::ShowBigImage(int position) {
    SoundManager::Instance->PlayEffect(SoundType::playButton);
    imgae->picture = pictureAt(position);
}

int GalleryPanel::iconNumber(const engine::GameObject& icon, const std::string& word) {
    // The word becomes a space wherever it stands; what is left, spaces around it aside, is the
    // number.
    std::string rest = icon.name();
    // The test for an empty word keeps the loop finite: find would match it at each position, and
    // each replacement would make the string longer.
    for (size_t at = rest.find(word); !word.empty() && at != std::string::npos;
         at = rest.find(word, at + 1))
        rest.replace(at, word.size(), " ");
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t first = 0;
    size_t last = rest.size();
    while (first < last && isSpace(rest[first])) ++first;
    while (last > first && isSpace(rest[last - 1])) --last;
    int number = 0;
    const char* begin = rest.data() + first;
    const char* end = rest.data() + last;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // What is left must be one whole number: "Achievement7b" leaves "7b", from_chars stops at the
    // "b", and the name is rejected.
    if (begin == end || error != std::errc() || stop != end)
        throw engine::DataError("the gallery icon " + icon.path() + " is not named \"" + word +
                                "\" followed by its number");
    return number;
}

void GalleryPanel::bind(engine::Binder<GalleryPanel>& b) {
    b.field("content1", &GalleryPanel::content1)
        .field("content2", &GalleryPanel::content2)
        .field("lastBtn", &GalleryPanel::lastBtn)
        .field("nextBtn", &GalleryPanel::nextBtn)
        .field("imgae", &GalleryPanel::imgae)
        .field("showText", &GalleryPanel::showText)
        .field("text", &GalleryPanel::text)
        .method("OnNext", &GalleryPanel::OnNext)
        .method("OnLast", &GalleryPanel::OnLast)
        .method("ChangeLevel", &GalleryPanel::ChangeLevel)
        .method("ChangePage", &GalleryPanel::ChangePage);
}

}  // namespace game
