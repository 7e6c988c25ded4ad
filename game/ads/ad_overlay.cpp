#include "game/ads/ad_overlay.h"

#include <string_view>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "game/language/localization_manager.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const Color kWhite{1, 1, 1, 1};
const Color kPink{0.91f, 0.36f, 0.54f, 1};
const Color kInk{0.24f, 0.22f, 0.28f, 1};
const Color kMuted{0.40f, 0.38f, 0.44f, 1};  // reads at 3:1 and more on the pale panels

engine::Ref<AdOverlay> liveOverlay;

// A point of the canvas (from its top-left corner, y down) as a position under the canvas
// root, whose origin is the screen's centre with y up.
Vec3 canvasPoint(float x, float y) {
    return {x - engine::kCanvasWidth / 2, engine::kCanvasHeight / 2 - y, 0};
}

GameObject* box(GameObject& parent, std::string name, Vec2 size, Vec3 position) {
    GameObject* object = parent.createChild(std::move(name));
    object->setSize(size);
    object->setLocalPosition(position);
    return object;
}

// An image from the UI kit (a plain rectangle of `color` when `picture` is empty).
engine::Image* paint(GameObject& object, std::string_view picture, Color color, bool hitTest) {
    auto* image = object.addComponent<engine::Image>();
    if (!picture.empty()) image->picture = engine::Resources::picture(picture);
    image->color = color;
    image->hitTest = hitTest;
    return image;
}

// The text of `key` in the player's language, or `fallback` (English) without one.
std::string localized(const std::string& key, std::string fallback) {
    const LocalizationManager* texts = LocalizationManager::Instance.get();
    if (!texts) return fallback;
    return texts->GetValue(key).value_or(std::move(fallback));
}

// A label's language key: "Ad." and its path under the overlay, "Ad.Banner.Title".
std::string keyOf(const GameObject& object) {
    std::string key = object.name();
    for (const GameObject* up = object.parent(); up && up->parent(); up = up->parent())
        key = up->name() + "." + key;
    return "Ad." + key;
}

// Shows the labels under `panel` in the player's language, each by the key of its path; a
// label without a text there keeps its own (English).
void localizeTexts(GameObject& panel) {
    for (const auto& child : panel.children()) {
        if (auto* text = child->getComponent<engine::Text>(); text && !text->text.empty())
            text->text = localized(keyOf(*child), text->text);
        localizeTexts(*child);
    }
}

engine::Text* label(GameObject& parent, std::string name, std::string text, int fontSize,
                    Color color, Vec2 size, Vec3 position, bool bold = false) {
    auto* label = box(parent, std::move(name), size, position)->addComponent<engine::Text>();
    label->text = std::move(text);
    label->shrinkToFit = true;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

// The small "Ad · <network>" mark every advertisement carries in a top corner of its card (a
// card of `cardSize` centred on the panel): the right one, or the left where a close button is.
void addNetworkTag(GameObject& panel, Vec2 cardSize, bool leftCorner = false) {
    const float x = cardSize.x / 2 - 100;
    label(panel, "Tag", "Ad", 24, kMuted, {160, 36}, {leftCorner ? -x : x, cardSize.y / 2 - 34, 0})
        ->align = leftCorner ? engine::TextAlign::Left : engine::TextAlign::Right;
}

}  // namespace

AdOverlay* AdOverlay::current() {
    if (liveOverlay) return liveOverlay.get();
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    GameObject* root = world->createObject("AdOverlay");
    root->addComponent<engine::Canvas>();
    liveOverlay = root->addComponent<AdOverlay>();
    world->keepAcrossLoads(root);
    return liveOverlay.get();
}

void AdOverlay::awake() {
    buildBanner();
    buildRect();
    buildInterstitial();
    buildRewardVideo();
    buildToast();
}

void AdOverlay::buildBanner() {
    // A card across the bottom edge; it lets taps through so that on the desktop it never
    // blocks the game (the layout keeps touches clear of it all the same).
    GameObject* strip =
        box(gameObject(), "Banner", {kBannerWidth, kBannerHeight},
            canvasPoint(kBannerWidth / 2, engine::kCanvasHeight - kBannerHeight / 2));
    paint(*strip, "", kWhite, false);
    paint(*box(*strip, "Logo", {120, 120}, {-450, 0, 0}), "Image/UI/logo", kWhite, false);
    label(*strip, "Title", "Love Drops — Sponsored", 40, kPink, {700, 52}, {-20, 22, 0}, true)
        ->align = engine::TextAlign::Left;
    label(*strip, "Line", "24 little love stories · play free", 30, kMuted, {700, 42},
          {-20, -28, 0})
        ->align = engine::TextAlign::Left;
    addNetworkTag(*strip, strip->size());
    banner_ = strip;
    strip->setActive(false);
}

void AdOverlay::buildRect() {
    GameObject* panel = box(gameObject(), "RectAd", {600, 500}, {});
    paint(*panel, "Image/UI/panel_small", kWhite, true);
    paint(*box(*panel, "Logo", {170, 170}, {0, 80, 0}), "Image/UI/logo", kWhite, false);
    label(*panel, "Title", "Love Drops", 48, kPink, {520, 60}, {0, -40, 0}, true);
    label(*panel, "Line", "A new romance in every chapter", 28, kInk, {520, 40}, {0, -92, 0});
    GameObject* play = box(*panel, "Play", {300, 100}, {0, -170, 0});
    paint(*play, "Image/UI/button_yellow", kWhite, false);
    label(*play, "Label", "Play now", 34, kInk, {280, 60}, {}, true);
    addNetworkTag(*panel, panel->size());
    rect_ = panel;
    panel->setActive(false);
}

void AdOverlay::buildInterstitial() {
    // The whole screen is the button: a tap anywhere closes it.
    GameObject* cover = box(gameObject(), "Interstitial", {1080, 1920}, {});
    paint(*cover, "Image/UI/dim", kWhite, true);
    cover->addComponent<engine::Button>()->onClick.addListener([this] { closeInterstitial(); });
    GameObject* card = box(*cover, "Card", {840, 1120}, {});
    paint(*card, "Image/UI/panel_large", kWhite, true);
    paint(*box(*card, "Logo", {380, 380}, {0, 220, 0}), "Image/UI/logo", kWhite, false);
    label(*card, "Title", "Love Drops", 72, kPink, {760, 90}, {0, -40, 0}, true);
    label(*card, "Line", "Tap, drag, and help two hearts find each other.", 36, kInk, {700, 110},
          {0, -150, 0});
    label(*card, "Hint", "Tap anywhere to close", 30, kMuted, {700, 44}, {0, -470, 0});
    addNetworkTag(*cover, card->size());
    interstitial_ = cover;
    cover->setActive(false);
}

void AdOverlay::buildRewardVideo() {
    // The cover takes every tap while the video plays; only the close button answers.
    GameObject* cover = box(gameObject(), "RewardVideo", {1080, 1920}, {});
    paint(*cover, "Image/UI/dim", kWhite, true);
    GameObject* card = box(*cover, "Card", {860, 860}, {});
    paint(*card, "Image/UI/panel_medium", kWhite, true);
    paint(*box(*card, "Icon", {200, 200}, {0, 200, 0}), "Image/UI/icon_video", kWhite, false);
    label(*card, "Title", "Rewarded video", 56, kPink, {760, 70}, {0, 40, 0}, true);
    label(*card, "Line", "Love Drops — Sponsored", 34, kInk, {760, 50}, {0, -30, 0});
    countdown_ = label(*card, "Countdown", "", 44, kInk, {760, 60}, {0, -130, 0}, true);
    label(*card, "Hint", "Closing now gives no reward", 28, kMuted, {760, 40}, {0, -220, 0});
    GameObject* close = box(*card, "Close", {110, 110}, {350, 350, 0});
    paint(*close, "Image/UI/icon_close", kWhite, true);
    close->addComponent<engine::Button>()->onClick.addListener([this] { closeRewardVideo(); });
    addNetworkTag(*cover, card->size(), true);
    video_ = cover;
    cover->setActive(false);
}

void AdOverlay::buildToast() {
    GameObject* pill = box(gameObject(), "Toast", {760, 110}, canvasPoint(540, 1600));
    paint(*pill, "Image/UI/dim", kWhite, false);
    toastText_ = label(*pill, "Text", "", 36, kWhite, {720, 90}, {});
    toast_ = pill;
    pill->setActive(false);
}

void AdOverlay::setNetworkTag(GameObject& panel, const std::string& network) {
    // Every advertisement shows its network's tag as it opens: its texts follow the language
    // here too, which may have changed since the overlay was built.
    localizeTexts(panel);
    panel.find("Tag")->getComponent<engine::Text>()->text =
        localized("Ad.Tag", "Ad") + " · " + network;
    networks_[&panel] = network;
    if (LocalizationManager::Instance)
        textsLanguage_ = LocalizationManager::Instance->languageIndex();
}

void AdOverlay::update() {
    if (!LocalizationManager::Instance ||
        LocalizationManager::Instance->languageIndex() == textsLanguage_)
        return;
    textsLanguage_ = LocalizationManager::Instance->languageIndex();
    for (GameObject* panel : {banner_.get(), rect_.get(), interstitial_.get(), video_.get()})
        if (panel && panel->activeSelf() && networks_.count(panel))
            setNetworkTag(*panel, networks_[panel]);
}

void AdOverlay::showBanner(const std::string& network) {
    setNetworkTag(*banner_, network);
    banner_->setActive(true);
}

void AdOverlay::hideBanner() {
    banner_->setActive(false);
}

void AdOverlay::showRect(const std::string& network, RectAdLayout layout) {
    // L1 is the ad's left edge and L2 its distance from the bottom edge, in canvas units:
    // centred under the result panel on the design screen, lower on tall ones.
    rect_->setLocalPosition(canvasPoint(float(layout.L1) + 300, 1920 - float(layout.L2) - 250));
    setNetworkTag(*rect_, network);
    rect_->setActive(true);
}

void AdOverlay::hideRect() {
    rect_->setActive(false);
}

void AdOverlay::showInterstitial(const std::string& network) {
    setNetworkTag(*interstitial_, network);
    interstitial_->setActive(true);
}

void AdOverlay::closeInterstitial() {
    interstitial_->setActive(false);
}

void AdOverlay::playRewardVideo(const std::string& network, std::function<void()> onWatched) {
    stopRoutine(videoRoutine_);
    setNetworkTag(*video_, network);
    video_->setActive(true);
    videoRoutine_ = startRoutine(PlayVideo(std::move(onWatched)));
}

void AdOverlay::closeRewardVideo() {
    stopRoutine(videoRoutine_);
    video_->setActive(false);
}

engine::Routine AdOverlay::PlayVideo(std::function<void()> onWatched) {
    for (int left = kVideoSeconds; left > 0; --left) {
        // "{}" in the text stands for the seconds left.
        std::string line = localized("Ad.Countdown", "Reward in {} s");
        if (const size_t at = line.find("{}"); at != std::string::npos)
            line.replace(at, 2, std::to_string(left));
        countdown_->text = std::move(line);
        co_await engine::WaitSeconds{1};
    }
    video_->setActive(false);
    onWatched();
}

void AdOverlay::showToast(const std::string& text) {
    stopRoutine(toastRoutine_);
    toastText_->text = text;
    toast_->setActive(true);
    toastRoutine_ = startRoutine(HideToastLater());
}

engine::Routine AdOverlay::HideToastLater() {
    co_await engine::WaitSeconds{kToastSeconds};
    toast_->setActive(false);
}

}  // namespace game
