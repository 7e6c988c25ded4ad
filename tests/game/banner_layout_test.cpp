// While the bottom banner shows, a phone's banner takes every touch on its rectangle: no
// button, slot, link or scripted figure of any screen or level may lie under it. Every object
// that takes taps or drops is checked, shown or hidden (hidden ones show later: the item bar,
// a panel, a figure's next pose), across the whole canvas width (pages slide in from the
// side). Covers that take a tap anywhere (a popup's dimmed background) are left out: the
// player taps them elsewhere. A level that is still a placeholder is skipped; chapters added
// later are checked as soon as their scene is in the play scene.

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/world.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ad_overlay.h"
#include "game/base/constant.h"
#include "game/core/ui_game_manager.h"
#include "tests/game/level_scenario_fixture.h"

namespace {

using engine::GameObject;

// Top and bottom, on screen (canvas units, y down), of what `object`'s rectangle covers.
struct Band {
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
};

Band bandOnScreen(const GameObject& object) {
    const engine::Vec2 size = object.size();
    const float x0 = -object.pivot().x * size.x, y0 = -object.pivot().y * size.y;
    Band band;
    for (engine::Vec2 corner :
         {engine::Vec2{x0, y0}, engine::Vec2{x0 + size.x, y0}, engine::Vec2{x0, y0 + size.y},
          engine::Vec2{x0 + size.x, y0 + size.y}}) {
        engine::Vec2 screen =
            engine::Camera::worldToScreenMain(object.localToWorld().apply({corner.x, corner.y, 0}));
        band.top = std::min(band.top, screen.y);
        band.bottom = std::max(band.bottom, screen.y);
        band.left = std::min(band.left, screen.x);
        band.right = std::max(band.right, screen.x);
    }
    return band;
}

bool hitTestable(const GameObject& object) {
    for (const auto* image : object.getComponents<engine::Image>())
        if (image->hitTest && image->enabled()) return true;
    for (const auto* text : object.getComponents<engine::Text>())
        if (text->hitTest && text->enabled()) return true;
    return false;
}

bool handlesPointer(const GameObject& object) {
    for (const auto& component : object.components()) {
        const engine::Component* c = component.get();
        if (dynamic_cast<const engine::Button*>(c) ||
            dynamic_cast<const engine::PointerClickHandler*>(c) ||
            dynamic_cast<const engine::PointerDownHandler*>(c) ||
            dynamic_cast<const engine::PointerUpHandler*>(c) ||
            dynamic_cast<const engine::PointerEnterHandler*>(c) ||
            dynamic_cast<const engine::DragHandler*>(c))
            return true;
    }
    return false;
}

bool coversTheCanvas(const Band& band) {
    return band.right - band.left >= engine::kCanvasWidth &&
           band.bottom - band.top >= engine::kCanvasHeight;
}

// A level scene root that holds nothing yet.
bool isPlaceholderLevel(const GameObject& object) {
    return object.getComponent<game::Scene>() && object.childCount() == 0;
}

class BannerLayoutTest : public LevelScenarioTest {
protected:
    void SetUp() override {
        LevelScenarioTest::SetUp();
        play("store ZQTutorial 1\nboot");
    }

    // Shows the banner as the desktop native part does, and gives the band it covers.
    static Band showBanner() {
        game::AdOverlay::current()->showBanner("CSJ");
        GameObject* banner = game::AdOverlay::current()->gameObject().find("Banner");
        EXPECT_TRUE(banner && banner->activeInHierarchy());
        return bandOnScreen(*banner);
    }

    // Every object under `root` that takes taps or drops and lies where `misplaced` says it
    // must not (which then names the place), one line each; level scenes left out with
    // `skipLevels`.
    using Rule = std::function<std::string(const Band&)>;
    static void collectMisplaced(const GameObject& root, const Rule& misplaced, bool handled,
                                 bool skipLevels, std::ostream& found) {
        if (!root.isAlive() || root.isDestroyed() || isPlaceholderLevel(root)) return;
        if (skipLevels && root.getComponent<game::Scene>()) return;
        handled = handled || handlesPointer(root);
        if (handled && hitTestable(root)) {
            Band band = bandOnScreen(root);
            if (std::string where = coversTheCanvas(band) ? "" : misplaced(band); !where.empty())
                found << "  " << root.path() << " (canvas x " << band.left << ".." << band.right
                      << ", y " << band.top << ".." << band.bottom << ") " << where << "\n";
        }
        for (size_t i = 0; i < root.childCount(); ++i)
            collectMisplaced(*root.child(i), misplaced, handled, skipLevels, found);
    }

    static Rule underThe(const Band& banner) {
        return [banner](const Band& band) -> std::string {
            return band.bottom > banner.top && band.top < banner.bottom ? "lies under the banner"
                                                                        : "";
        };
    }

    static std::string underBanner(const GameObject& root, const Band& banner,
                                   bool skipLevels = false) {
        std::ostringstream found;
        collectMisplaced(root, underThe(banner), false, skipLevels, found);
        return found.str();
    }

    // In a level, figures and hotspots also keep above the item bar (its top edge is at canvas
    // y 1490, local y -530) with a margin, down to canvas y 1460 (local y -500), and clear of
    // the back and hint buttons in the top corners (canvas x < 210 or > 870, y < 220).
    static std::string inTheWayInLevel(const GameObject& level) {
        std::ostringstream found;
        const Rule rule = [](const Band& band) -> std::string {
            if (band.bottom > kLowestLevelTouch) return "reaches under the item bar";
            const bool inCornerRows = band.top < kCornerButtonsBottom;
            if (inCornerRows && (band.left < kCornerButtonsInner ||
                                 band.right > engine::kCanvasWidth - kCornerButtonsInner))
                return "lies under a corner button";
            return "";
        };
        collectMisplaced(level, rule, false, false, found);
        return found.str();
    }
    static constexpr float kLowestLevelTouch = 1460;
    static constexpr float kCornerButtonsBottom = 220;
    static constexpr float kCornerButtonsInner = 210;

    // The loaded scene's own objects (the ad overlay left out), its level scenes with
    // `skipLevels` too.
    static std::string sceneUnderBanner(const Band& banner, bool skipLevels = false) {
        std::string found;
        engine::World::current()->forEachRoot([&](GameObject& root) {
            if (root.name() != "AdOverlay") found += underBanner(root, banner, skipLevels);
        });
        return found;
    }
};

TEST_F(BannerLayoutTest, NoScreenOfTheStartSceneTakesTouchesUnderTheBanner) {
    play("press StartPanel.OnStartBtn\nwait 1");
    const Band banner = showBanner();
    EXPECT_EQ(banner.top, engine::kCanvasHeight - game::AdOverlay::kBannerHeight);
    EXPECT_EQ(sceneUnderBanner(banner), "");
}

TEST_F(BannerLayoutTest, NoLevelTouchLiesUnderTheBannerTheItemBarOrACornerButton) {
    for (int level = 1; level <= game::Constant::TutorialLevel; ++level) {
        play("play " + std::to_string(level));
        const Band banner = showBanner();
        const auto& levels = game::UIGameManager::Instance->gamePanelArray;
        ASSERT_EQ(int(levels.size()), game::Constant::TutorialLevel);
        // The play screen around the levels once, then each level as it is presented.
        if (level == 1) {
            EXPECT_EQ(sceneUnderBanner(banner, true), "") << "on the play screen";
        }
        EXPECT_EQ(underBanner(*levels[size_t(level - 1)], banner), "") << "in level " << level;
        EXPECT_EQ(inTheWayInLevel(*levels[size_t(level - 1)]), "") << "in level " << level;
    }
}

}  // namespace
