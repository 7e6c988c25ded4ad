#include "engine/render/software_geometry.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "engine/render/software_quads.h"

namespace engine {
namespace {

// A picture whose every texel holds its own coordinates (x in the low 11 bits, y in the next
// 11, bit 23 set), drawn turned on SDL's software renderer. SDL 2.26 read far outside it for
// these quads (a crash) or drew nothing.
struct TurnedQuad {
    const char* name;
    int pictureWidth, pictureHeight;
    std::array<Vec2, 4> corners;  // pixels: top-left, top-right, bottom-right, bottom-left
    friend void PrintTo(const TurnedQuad& quad, std::ostream* out) { *out << quad.name; }
};

std::array<Vec2, 4> turned(int width, int height, float degrees, Vec2 at) {
    const float c = std::cos(degrees * float(M_PI) / 180),
                s = std::sin(degrees * float(M_PI) / 180);
    auto turn = [&](float x, float y) { return at + Vec2{x * c - y * s, x * s + y * c}; };
    const float w = float(width), h = float(height);
    return {turn(0, 0), turn(w, 0), turn(w, h), turn(0, h)};
}

const TurnedQuad kTurnedQuads[] = {
    // The full-screen background the monkey soak crashed on (seed 13, frame 131929).
    {"soakBackground",
     1080,
     1920,
     {{{1795, 0}, {2179.64062f, 1009.1875f}, {385.546875f, 1693}, {0.90625f, 683.8125f}}}},
    {"smallestCrashingSquare", 820, 820, turned(820, 820, 30, {410, 0})},
    {"quarterTurn", 1080, 1920, turned(1080, 1920, 90, {1925, 0})},
};

constexpr uint32_t kTexelMark = 0x800000;

struct Surface {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    uint32_t at(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

Surface coordinatePicture(int width, int height) {
    Surface picture{{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                     &SDL_FreeSurface}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<uint32_t*>(picture.surface->pixels)[y * picture.surface->pitch / 4 + x] =
                kTexelMark | uint32_t(y) << 11 | uint32_t(x);
    return picture;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

class TurnedQuadTest : public testing::TestWithParam<TurnedQuad> {};

TEST_P(TurnedQuadTest, EveryPixelShowsTheTexelBeneathIt) {
    const TurnedQuad& quad = GetParam();
    Surface canvas{{SDL_CreateRGBSurfaceWithFormat(0, 2200, 2200, 32, SDL_PIXELFORMAT_ARGB8888),
                    &SDL_FreeSurface}};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas.surface.get());
    ASSERT_NE(renderer, nullptr);
    const Surface picture = coordinatePicture(quad.pictureWidth, quad.pictureHeight);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.surface.get());
    ASSERT_NE(texture, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    {
        SoftwareQuads quads(renderer);
        ASSERT_TRUE(quads.draw(&quad, {texture, 1, true}, quad.corners, {255, 255, 255, 255}));
    }

    // Where each pixel centre falls on the picture, in texels.
    const Vec2 origin = quad.corners[0];
    const Vec2 across = quad.corners[1] - origin;
    const Vec2 down = quad.corners[3] - origin;
    const float area = cross(across, down);
    long long drawn = 0, unmarked = 0;
    float worstError = 0;  // texels
    for (int y = 0; y < canvas.surface->h; ++y)
        for (int x = 0; x < canvas.surface->w; ++x) {
            const uint32_t pixel = canvas.at(x, y);
            if ((pixel & 0xFFFFFF) == 0) continue;
            ++drawn;
            if (!(pixel & kTexelMark)) {
                ++unmarked;
                continue;
            }
            const Vec2 offset = Vec2{float(x) + 0.5f, float(y) + 0.5f} - origin;
            const float u = cross(offset, down) / area * float(quad.pictureWidth);
            const float v = cross(across, offset) / area * float(quad.pictureHeight);
            const float texelX = float(pixel & 0x7FF) + 0.5f,
                        texelY = float(pixel >> 11 & 0x7FF) + 0.5f;
            worstError = std::max({worstError, std::fabs(texelX - u), std::fabs(texelY - v)});
        }
    const long long texels = (long long)quad.pictureWidth * quad.pictureHeight;
    EXPECT_NEAR(double(drawn), double(texels), 0.01 * double(texels));
    EXPECT_EQ(unmarked, 0);
    // SDL takes corners to half pixels and texture coordinates to whole texels (less one at
    // the far edge), each piece on its own; the kept quad is copied at a whole pixel.
    EXPECT_LE(worstError, 3);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

INSTANTIATE_TEST_SUITE_P(SoftwareGeometry, TurnedQuadTest, testing::ValuesIn(kTurnedQuads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareGeometryTest, CutsLargeTrianglesAndDropsOnesThatCannotBeDrawn) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        TexelVertex a, b, c;
        int cuts;
    };
    const Case cases[] = {
        {"a button", {0, 0, 0, 0}, {200, 0, 200, 0}, {200, 80, 200, 80}, 1},
        // 1920 x 4 x 2 073 600 (its doubled area) is nearly 15 times 2^30: 4 x 4 pieces.
        {"the background", {0, 0, 0, 0}, {1080, 0, 1080, 0}, {1080, 1920, 1080, 1920}, 4},
        {"a not-a-number corner", {0, 0, 0, 0}, {kNan, 0, 1, 0}, {1, 1, 1, 1}, 0},
        {"an infinite texel", {0, 0, 0, 0}, {1, 0, kInfinity, 0}, {1, 1, 1, 1}, 0},
        {"a screen zoomed 10 000 times",
         {0, 0, 0, 0},
         {1e7f, 0, 1080, 0},
         {1e7f, 2e7f, 1080, 1920},
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(softwareTriangleCuts(c.a, c.b, c.c), c.cuts) << c.name;
}

}  // namespace
}  // namespace engine
