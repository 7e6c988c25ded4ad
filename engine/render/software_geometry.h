#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws a textured quad (corners top-left, top-right, bottom-right, bottom-left of the
// texture) as the triangles (0, 1, 2) and (0, 2, 3) through SDL's software renderer, which
// must not be handed a large turned one: its triangle blitter (SDL 2.26) multiplies a texel
// coordinate by four times the triangle's doubled area in pixels in 32-bit integers, and past
// 2^31 it reads far outside the texture (a crash) or draws nothing. A full-screen picture
// turned by any angle is past it. So such a triangle is cut into equal smaller ones, each well
// under that product, which keeps its mapping. An upright quad goes whole (SDL copies it as a
// rectangle), so does an untextured one (a fill); a triangle with a non-finite corner, or one
// so large it would need more than kMostPieces, is not drawn.
void renderSoftwareQuad(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* corners);

constexpr int kMostPieces = 64 * 64;  // per triangle

// Into how many equal parts each side of the triangle (a, b, c) is cut (it gives the square
// of that many pieces): 1 when it goes whole, 0 when it is not drawn. Positions in pixels,
// texture coordinates in texels.
struct TexelVertex {
    float x, y;
    float u, v;
};
int softwareTriangleCuts(const TexelVertex& a, const TexelVertex& b, const TexelVertex& c);

}  // namespace engine
