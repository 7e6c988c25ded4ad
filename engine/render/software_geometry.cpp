/*
 * Works out how finely each half of a quad must be cut for SDL's software blitter, then draws it
 * whole or in pieces. renderSoftwareQuad asks softwareTriangleCuts for each half of a turned,
 * textured quad; if both may go whole it makes a single indexed call, otherwise appendPieces
 * gathers the small triangles of both halves into one list for one call.
 */
#include "engine/render/software_geometry.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The blitter's product is kept under half of 2^31, for its rounding of corners to half
// pixels.
constexpr double kLargestProduct = double(1u << 30);

// Both triangles share the diagonal from top-left to bottom-right.
constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};

// The copy SDL makes of an upright quad has no such limit.
bool upright(const SDL_Vertex* corners) {
    // Compared exactly: a quad even slightly off takes the cutting path. The strict comparisons
    // also rule out mirrored and empty quads.
    const SDL_FPoint topLeft = corners[0].position;
    const SDL_FPoint bottomRight = corners[2].position;
    return corners[1].position.y == topLeft.y && corners[3].position.x == topLeft.x &&
           corners[1].position.x == bottomRight.x && corners[3].position.y == bottomRight.y &&
           topLeft.x < bottomRight.x && topLeft.y < bottomRight.y;
}

// Mixes the corners by weights that add up to 1, positions and texture coordinates alike, which
// keeps the mapping. The colour is simply a's, so the corners must share one colour, as both
// callers' quads do.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float alongB,
                   float alongC) {
    const float alongA = 1 - alongB - alongC;
    return {{a.position.x * alongA + b.position.x * alongB + c.position.x * alongC,
             a.position.y * alongA + b.position.y * alongB + c.position.y * alongC},
            a.color,
            {a.tex_coord.x * alongA + b.tex_coord.x * alongB + c.tex_coord.x * alongC,
             a.tex_coord.y * alongA + b.tex_coord.y * alongB + c.tex_coord.y * alongC}};
}

// Appends the cuts² triangles that tile (a, b, c), each turning the same way.
void appendPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int cuts,
                  std::vector<SDL_Vertex>& pieces) {
    const float step = 1.0f / float(cuts);
    // Neighbouring pieces get a shared corner from the same i and j, so it is exactly equal in
    // both and no gap opens between them.
    auto at = [&](int i, int j) { return between(a, b, c, float(i) * step, float(j) * step); };
    for (int j = 0; j < cuts; ++j)
        for (int i = 0; i + j < cuts; ++i) {
            pieces.insert(pieces.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            // The second triangle fills the gap towards the next piece; the last piece of a row
            // touches the slanted side and has none. With 2 cuts this gives 3 triangles plus 1.
            if (i + j + 1 < cuts)
                pieces.insert(pieces.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

}  // namespace

int softwareTriangleCuts(const TexelVertex& a, const TexelVertex& b, const TexelVertex& c) {
    // Checked first, since NaN would pass the size comparison below and then be converted to int.
    for (const TexelVertex* corner : {&a, &b, &c})
        if (!std::isfinite(corner->x) || !std::isfinite(corner->y) || !std::isfinite(corner->u) ||
            !std::isfinite(corner->v))
            return 0;
    const double doubledArea =
        std::fabs(double(b.x - a.x) * double(c.y - a.y) - double(b.y - a.y) * double(c.x - a.x));
    // At least 1, so tiny texture coordinates cannot hide a huge area.
    const double largestTexel =
        std::max({1.0, std::fabs(double(a.u)), std::fabs(double(a.v)), std::fabs(double(b.u)),
                  std::fabs(double(b.v)), std::fabs(double(c.u)), std::fabs(double(c.v))});
    // Cutting each side in n parts divides the area by n².
    const double cuts = std::ceil(std::sqrt(largestTexel * 4 * doubledArea / kLargestProduct));
    // Compared as doubles, before the conversion to int could overflow. A 1080 x 1920 picture
    // turned at full size has a doubled area of 2073600; times 4 x 1920 and divided by 2^30 that
    // is about 14.8, whose root rounds up to 4 cuts, or 16 pieces. A triangle without area gives 0
    // here and goes whole.
    if (cuts * cuts > kMostPieces) return 0;
    return std::max(1, int(cuts));
}

void renderSoftwareQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners) {
    int cuts[2] = {1, 1};  // of the triangles (0, 1, 2) and (0, 2, 3)
    if (texture && !upright(corners)) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        auto inTexels = [&](int corner) {
            const SDL_Vertex& vertex = corners[corner];
            return TexelVertex{vertex.position.x, vertex.position.y,
                               vertex.tex_coord.x * float(width),
                               vertex.tex_coord.y * float(height)};
        };
        cuts[0] = softwareTriangleCuts(inTexels(0), inTexels(1), inTexels(2));
        cuts[1] = softwareTriangleCuts(inTexels(0), inTexels(2), inTexels(3));
    }
    if (cuts[0] == 1 && cuts[1] == 1) {
        SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
        return;
    }
    std::vector<SDL_Vertex> pieces;
    for (int triangle = 0; triangle < 2; ++triangle) {
        const int* at = &kTriangles[3 * triangle];
        // With 0 cuts nothing is appended, so one half can be left out while the other is drawn.
        appendPieces(corners[at[0]], corners[at[1]], corners[at[2]], cuts[triangle], pieces);
    }
    if (!pieces.empty())
        SDL_RenderGeometry(renderer, texture, pieces.data(), int(pieces.size()), nullptr, 0);
}

}  // namespace engine
