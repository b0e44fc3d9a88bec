#pragma once
// The fonts texts are drawn with, tried in order for each character, so one text can mix Latin,
// Cyrillic and Devanagari:
//   1. DejaVu Sans (Latin, Cyrillic, Greek, symbols)      Debian package fonts-dejavu-core
//   2. Noto Sans (Latin, Cyrillic)                         Debian package fonts-noto-core
//   3. Noto Sans Devanagari (Hindi)                        Debian package fonts-noto-core
// Each file is looked for in these folders, the first hit wins:
//   $GAME_FONTS_DIR (a ':'-separated list), <assets>/Fonts, /usr/share/fonts/truetype/dejavu,
//   /usr/share/fonts/truetype/noto, /usr/share/fonts/opentype/noto, /usr/local/share/fonts,
//   $XDG_DATA_HOME/fonts (or ~/.local/share/fonts).
// Bold uses the family's bold file when found, else a synthetic bold; italic is synthetic except for
// DejaVu's oblique. Characters no font has are drawn with the first font (as its missing-glyph box).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontChain {
public:
    struct Family {
        std::string name;
        std::string regular, bold, italic;  // file names
        std::string script;                 // shaping script for the font ("Deva"), or empty
        std::filesystem::path regularPath, boldPath, italicPath;  // found files (empty when missing)
    };

    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // The folders searched, in order.
    static std::vector<std::filesystem::path> SearchFolders();
    const std::vector<Family>& families() const { return _families; }
    bool HasAnyFont() const;

    // The family that draws a character (code point), -1 when no font was found at all.
    int FamilyFor(std::uint32_t codepoint);
    // A font of a family at a pixel size and style; outline in pixels (0: none). Null when missing.
    TTF_Font* Get(int family, int pixelSize, bool bold, bool italic, int outline = 0);

private:
    std::vector<Family> _families;
    std::map<std::tuple<int, int, bool, bool, int>, TTF_Font*> _fonts;
    std::unordered_map<std::uint32_t, int> _familyOf;
};

}  // namespace engine
