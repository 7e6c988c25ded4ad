#pragma once

#include <memory>
#include <string>

#include "engine/core/binder.h"
#include "engine/core/math.h"
#include "engine/resources/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The pager the two galleries share: pages of 12 icons in two containers, one on screen and
// one waiting off it, that slide left and right; previous- and next-page buttons, a page label
// ("2/5") and a large view of one picture. Which record it pages through (reached endings,
// obtained items) and what its icons show is the subclass's. Both containers always show the
// current page. Each opening starts on page 1.
class GalleryPanel : public engine::Component {
    ENGINE_COMPONENT(GalleryPanel, engine::Component)
public:
    static constexpr float kSlideSeconds = 0.3f;
    // Where the page on screen sits, in the panel's canvas units; the waiting one is a whole
    // screen width to the left or right of it.
    static constexpr engine::Vec3 kOnScreen{0, 160, 0};

    engine::Ref<engine::GameObject> content1;  // the two page containers
    engine::Ref<engine::GameObject> content2;
    engine::Ref<engine::GameObject> lastBtn;  // previous page
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::Image> imgae;    // the large view's picture
    engine::Ref<engine::Text> showText;  // a label of the large view, left to the scene data
    engine::Ref<engine::Text> text;      // the page label

    void OnNext();
    void OnLast();
    // Both containers show the current page.
    void ChangeLevel();
    // The page label: current page, "/", page count.
    void ChangePage();
    // Plays the click and shows the picture at 1-based table position `position` large.
    void ShowBigImage(int position);

    // An icon's number on its page (1..12) from its object's name: `word` followed by the
    // number ("Achievement7" with the word "Achievement" is 7). Any other name is a data error.
    static int iconNumber(const engine::GameObject& icon, const std::string& word);

    static void bind(engine::Binder<GalleryPanel>& b);

protected:
    // The opening: page 1, both pages and both labels written, the page buttons set.
    void onEnable() override;
    // Puts the containers in their places once, after the first opening.
    void start() override;

    // The record paged through: its current page (from 1) and its page count.
    virtual int& currentPage() const = 0;
    virtual int maxPage() const = 0;
    // Refreshes the icons of one page container for the current page.
    virtual void refreshContent(engine::GameObject& content) = 0;
    virtual std::shared_ptr<engine::Picture> pictureAt(int position) const = 0;
    // The found-count label: reached or obtained entries, "/", all entries.
    virtual void writeFoundCount() = 0;

private:
    // The page on screen leaves towards the left (the next page comes in from the right) or,
    // going back, towards the right.
    void slide(bool towardsNext);

    bool isContent1 = true;                    // content1 is the page on screen
    engine::Vec3 endPosition{-1080, 160, 0};   // waiting off screen on the left
    engine::Vec3 startPosition{1080, 160, 0};  // waiting off screen on the right
};

}  // namespace game
