#pragma once

#include <array>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The faces of the game's font: four per script family, which share their Latin letters,
// digits and punctuation and each draw the Chinese characters the way their readers expect,
// and a Latin one for texts in a Latin language, whose punctuation ("…", "·") sits on the
// baseline where the CJK faces centre it.
enum class FontFace { SimplifiedChinese, TraditionalChinese, Japanese, Korean, Latin };
constexpr int kFontFaceCount = 5;

// The fonts texts are drawn with. A text is drawn in the primary face, and each character the
// primary face lacks in the first face of its fallback chain that has it (SDL_ttf itself never
// falls back). The game sets the primary face to suit its language; the default is simplified
// Chinese.
//
// The files are `fonts/LoveDrops-SC.otf`, `-TC.otf`, `-JP.otf`, `-KR.otf` and
// `fonts/NotoSans-Regular.ttf` under the data root. A missing CJK one is replaced by the same
// face of Debian's Noto Sans CJK collection
// (/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc), with one logged line; with
// neither, the face draws nothing (logged once), and its characters come from the next face
// of the chain that has them.
class Fonts {
public:
    static void setPrimaryFace(FontFace face);
    static FontFace primaryFace();
    // Where a character is looked for: the primary face first, then the face of its own
    // script (Korean for Hangul, Japanese for kana), then the CJK faces in the order of
    // FontFace. Going to the script's face first spares loading faces that cannot have the
    // character. The Latin face comes last: its characters are in every CJK face too.
    static std::array<FontFace, kFontFaceCount> fallbackChain(char32_t codePoint);

    // `face` opened at `pixelSize` pixels to the em, with synthetic bold when asked; opened
    // once and kept. Null when the face has no file. Changing the data root reopens the files.
    static TTF_Font* font(FontFace face, int pixelSize, bool bold);
    // Whether `face` has a glyph for `codePoint` (at every size alike).
    static bool provides(FontFace face, char32_t codePoint);
};

}  // namespace engine
