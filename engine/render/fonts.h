#pragma once

#include <array>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The four faces of the game's font, one per script family. They share their Latin letters,
// digits and punctuation; each draws the Chinese characters the way its readers expect.
enum class FontFace { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

// The fonts texts are drawn with. A text is drawn in the primary face, and each character the
// primary face lacks in the first face of its fallback chain that has it (SDL_ttf itself never
// falls back). The game sets the primary face to suit its language; the default is simplified
// Chinese.
//
// The files are `fonts/LoveDrops-SC.otf`, `-TC.otf`, `-JP.otf`, `-KR.otf` under the data root.
// A missing one is replaced by the same face of Debian's Noto Sans CJK collection
// (/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc), with one logged line; with
// neither, the face draws nothing (logged once).
class Fonts {
public:
    static void setPrimaryFace(FontFace face);
    static FontFace primaryFace();
    // Where a character is looked for: the primary face first, then the face of its own
    // script (Korean for Hangul, Japanese for kana), then the others in the order of FontFace.
    // Going to the script's face first spares loading faces that cannot have the character.
    static std::array<FontFace, 4> fallbackChain(char32_t codePoint);

    // `face` opened at `pixelSize` pixels to the em, with synthetic bold when asked; opened
    // once and kept. Null when the face has no file. Changing the data root reopens the files.
    static TTF_Font* font(FontFace face, int pixelSize, bool bold);
    // Whether `face` has a glyph for `codePoint` (at every size alike).
    static bool provides(FontFace face, char32_t codePoint);
};

}  // namespace engine
