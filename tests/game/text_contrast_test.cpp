#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/headless/headless_driver.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/ui/camera.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/scenario/scenario_parser.h"
#include "game/scenario/scenario_runner.h"

// The contrast check: every text the player sees, on every screen the screenshot scenarios walk
// to (tools/screenshots/: every chapter's first screen and every panel), in each of the five
// languages, against what lies right behind its letters as drawn (the scene, a ribbon, its own
// outline). The contrast is the WCAG ratio of relative luminances, taken at the letters' cores
// pixel by pixel; a text passes when nine in ten of those pixels reach kLeastContrast. The
// lowest ones are printed whether the check passes or not.
namespace {

constexpr double kLeastContrast = 3.0;
constexpr double kPercentile = 0.1;    // the contrast nine in ten letter pixels reach
constexpr int kLeastLetterPixels = 8;  // fewer: the text is covered or off the screen

const std::array<const char*, 5> kLanguages{"zh-Hans", "zh-Hant", "en", "ja", "ko"};

std::filesystem::path screensFolder() {
    return std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "tools" / "screenshots";
}

std::vector<std::string> screenScenarios() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(screensFolder()))
        if (entry.path().extension() == ".scenario") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

double linear(double channel) {
    channel /= 255;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double channel(uint32_t argb, int shift) {
    return double((argb >> shift) & 0xFF);
}

struct Label {
    engine::Text* text;
    float opacity;  // the groups' above it
};

float groupOpacity(const engine::GameObject& object) {
    float alpha = 1;
    for (const engine::GameObject* at = &object; at; at = at->parent())
        if (const auto* group = at->getComponent<engine::Group>(); group && group->enabled())
            alpha *= group->alpha;
    return alpha;
}

void collectShownTexts(engine::GameObject& object, std::vector<Label>& labels) {
    if (!object.activeSelf()) return;
    if (auto* text = object.getComponent<engine::Text>();
        text && text->enabled() && !text->text.empty() && text->color.a > 0) {
        const float opacity = groupOpacity(object);
        if (opacity > 0) labels.push_back({text, opacity});
    }
    for (const auto& child : object.children()) collectShownTexts(*child, labels);
}

// Where a label's rectangle is drawn, in canvas pixels, grown by its outline and a margin.
struct PixelBox {
    int left, top, right, bottom;  // right and bottom excluded
};

PixelBox boxOnScreen(const engine::Text& text) {
    const engine::GameObject& object = text.gameObject();
    const engine::Vec2 size = object.size();
    const engine::Vec2 pivot = object.pivot();
    const engine::Affine toWorld = object.localToWorld();
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
            const engine::Vec2 at = engine::Camera::worldToScreenMain(
                toWorld.apply({(u - pivot.x) * size.x, (v - pivot.y) * size.y, 0}));
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
    const float margin = text.outlineWidth + 6;
    return {std::max(0, int(left - margin)), std::max(0, int(top - margin)),
            std::min(int(engine::kCanvasWidth), int(right + margin) + 1),
            std::min(int(engine::kCanvasHeight), int(bottom + margin) + 1)};
}

struct Measured {
    std::string where;
    double contrast = 0;
};

bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Draws the screen with every label's letters see-through (what lies behind them, their
// outline included), then, for labels whose rectangles do not overlap, once with their letters
// black and once white: the difference is how much each pixel is that label's letter.
std::vector<Measured> measureScreen(engine::World& world, const std::string& where) {
    std::vector<Label> labels;
    world.forEachRoot([&](engine::GameObject& root) { collectShownTexts(root, labels); });
    std::vector<engine::Color> colours;
    std::vector<PixelBox> boxes;
    for (const Label& label : labels) {
        colours.push_back(label.text->color);
        boxes.push_back(boxOnScreen(*label.text));
    }

    engine::OffscreenCanvas canvas;
    // An opacity that rounds to nothing: the label and its outline are drawn, its letters not.
    constexpr float kSeeThrough = 1e-4f;
    auto drawWith = [&](const std::vector<size_t>& lettered, float grey) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i].text->color = {0, 0, 0, colours[i].a * kSeeThrough};
        for (size_t i : lettered) labels[i].text->color = {grey, grey, grey, colours[i].a};
        canvas.draw(world);
        return canvas.pixels();
    };
    const std::vector<uint32_t> behind = drawWith({}, 0);
    using Frame = std::shared_ptr<const std::vector<uint32_t>>;
    std::vector<Frame> black(labels.size()), white(labels.size());
    std::vector<bool> done(labels.size(), false);
    for (size_t first = 0; first < labels.size(); ++first) {
        if (done[first]) continue;
        std::vector<size_t> batch;
        for (size_t i = first; i < labels.size(); ++i) {
            if (done[i]) continue;
            if (std::any_of(batch.begin(), batch.end(),
                            [&](size_t j) { return overlap(boxes[i], boxes[j]); }))
                continue;
            batch.push_back(i);
            done[i] = true;
        }
        const Frame blackFrame = std::make_shared<std::vector<uint32_t>>(drawWith(batch, 0));
        const Frame whiteFrame = std::make_shared<std::vector<uint32_t>>(drawWith(batch, 1));
        for (size_t i : batch) {
            black[i] = blackFrame;
            white[i] = whiteFrame;
        }
    }
    for (size_t i = 0; i < labels.size(); ++i) labels[i].text->color = colours[i];

    std::vector<Measured> measured;
    for (size_t index = 0; index < labels.size(); ++index) {
        const Label& label = labels[index];
        const engine::Color fill = colours[index];
        const PixelBox box = boxes[index];
        struct Sample {
            double coverage, contrast;
        };
        std::vector<Sample> samples;
        double most = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const size_t at = size_t(y) * size_t(engine::kCanvasWidth) + size_t(x);
                double coverage = 0;
                for (int shift : {0, 8, 16})
                    coverage = std::max(coverage, (channel((*white[index])[at], shift) -
                                                   channel((*black[index])[at], shift)) /
                                                      255);
                if (coverage <= 0.02) continue;
                const double r = channel(behind[at], 16), g = channel(behind[at], 8),
                             b = channel(behind[at], 0);
                const double seen =
                    luminance(r + coverage * (fill.r * 255 - r), g + coverage * (fill.g * 255 - g),
                              b + coverage * (fill.b * 255 - b));
                samples.push_back({coverage, contrast(seen, luminance(r, g, b))});
                most = std::max(most, coverage);
            }
        // A text under a dimmer or a panel is not there to be read.
        if (most < 0.9 * label.opacity * fill.a) continue;
        // The letters' cores: their antialiased rims blend into the background by design.
        std::vector<double> cores;
        for (const Sample& sample : samples)
            if (sample.coverage >= 0.85 * most) cores.push_back(sample.contrast);
        if (int(cores.size()) < kLeastLetterPixels) continue;
        std::sort(cores.begin(), cores.end());
        measured.push_back(
            {where + " " + label.text->gameObject().path() + " \"" + label.text->text + "\"",
             cores[size_t(double(cores.size()) * kPercentile)]});
    }
    return measured;
}

class TextContrast : public testing::TestWithParam<std::string> {};

TEST_P(TextContrast, EveryShownTextStandsOutFromWhatLiesBehindIt) {
    engine::Log::setEchoToStderr(false);
    std::ifstream in(screensFolder() / (GetParam() + ".scenario"));
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const game::ParsedScenario parsed = game::parseScenario(text.str());
    ASSERT_TRUE(parsed.ok());

    std::vector<Measured> all;
    for (const char* language : kLanguages) {
        game::ScenarioOptions options;
        options.dataRoot = std::filesystem::path(LOVEDROPS_SOURCE_DIR) / "data";
        options.languageOverride = language;
        std::stringstream report;
        game::ScenarioRunner runner(options, report, GetParam());
        ASSERT_EQ(runner.run(parsed.commands), 0) << report.str();
        runner.driver().advance(0.5);  // what the screenshot script waits, about
        for (Measured& one : measureScreen(runner.driver().world(), language))
            all.push_back(std::move(one));
    }
    ASSERT_FALSE(all.empty());
    std::sort(all.begin(), all.end(),
              [](const Measured& a, const Measured& b) { return a.contrast < b.contrast; });
    std::cout << GetParam() << ": " << all.size()
              << " texts in 5 languages; the lowest contrasts:\n";
    for (size_t i = 0; i < all.size() && i < 5; ++i)
        std::cout << "  " << all[i].contrast << ":1 " << all[i].where << "\n";
    std::string low;
    for (const Measured& one : all)
        if (one.contrast < kLeastContrast)
            low += "  " + std::to_string(one.contrast) + ":1 " + one.where + "\n";
    EXPECT_TRUE(low.empty()) << "texts under " << kLeastContrast << ":1:\n" << low;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast, testing::ValuesIn(screenScenarios()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
