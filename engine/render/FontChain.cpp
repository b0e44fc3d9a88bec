/*
 * Finds the font files once, then opens fonts on demand and remembers both the fonts and the
 * choice made for each character. The constructor fills in the families' paths; Get turns a
 * family, size and style into an open font, and FamilyFor goes through the families with Get until
 * one has the character. A caller can pass that family back to Get with the size it needs. The
 * class owns the fonts and closes them when destroyed, so a returned pointer must not be closed or
 * kept beyond that.
 */
#include "engine/render/FontChain.h"

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::filesystem::path FindFile(const std::string& file, const std::vector<std::filesystem::path>& folders) {
    if (file.empty()) return {};
    for (auto& dir : folders) {
        // The error code keeps a missing or unreadable folder from throwing; the search just goes
        // on to the next one.
        std::error_code ec;
        auto p = dir / file;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}
}  // namespace

std::vector<std::filesystem::path> FontChain::SearchFolders() {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("GAME_FONTS_DIR"); env && *env) {
        std::stringstream ss(env);
        std::string part;
        // Empty pieces are skipped, so "a::b" gives the two folders a and b.
        while (std::getline(ss, part, ':'))
            if (!part.empty()) out.emplace_back(part);
    }
    out.push_back(Resources::Root() / "Fonts");
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto",
                          "/usr/share/fonts/opentype/noto", "/usr/local/share/fonts"})
        out.emplace_back(d);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        out.push_back(std::filesystem::path(xdg) / "fonts");
    else if (const char* home = std::getenv("HOME"); home && *home)
        out.push_back(std::filesystem::path(home) / ".local/share/fonts");
    return out;
}

FontChain::FontChain() {
    if (TTF_Init() != 0) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
    _families = {
        {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", ""},
        {"Noto Sans", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf", ""},
        {"Noto Sans Devanagari", "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "", "Deva"},
    };
    const auto folders = SearchFolders();
    std::string missing;
    for (auto& f : _families) {
        f.regularPath = FindFile(f.regular, folders);
        f.boldPath = FindFile(f.bold, folders);
        f.italicPath = FindFile(f.italic, folders);
        // Only a missing regular file is reported, since Get can imitate bold and italic from it.
        if (!f.regularPath.empty()) continue;
        if (!missing.empty()) missing += ", ";
        missing += f.regular;
    }
    if (!missing.empty()) {
        std::string where;
        for (auto& d : folders) {
            where += ' ';
            where += d.string();
        }
        Log::Warning("Fonts not found: " + missing + " (searched:" + where +
                     "); install fonts-dejavu-core and fonts-noto-core or set GAME_FONTS_DIR");
    }
}

FontChain::~FontChain() {
    // Fonts must be closed before TTF_Quit. Null entries are remembered failures.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    _fonts.clear();
    TTF_Quit();
}

bool FontChain::HasAnyFont() const {
    for (auto& f : _families)
        if (!f.regularPath.empty()) return true;
    return false;
}

TTF_Font* FontChain::Get(int family, int px, bool bold, bool italic, int outline) {
    if (family < 0 || family >= static_cast<int>(_families.size())) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one font.
    px = std::max(1, std::min(px, 512));
    const auto key = std::make_tuple(family, px, bold, italic, outline);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    const Family& f = _families[static_cast<std::size_t>(family)];
    const bool useBold = bold && !f.boldPath.empty();
    // A bold file wins over an italic one. Bold italic with both files present opens the bold file
    // and gets a synthetic slant from the style flags below.
    const bool useItalic = italic && !useBold && !f.italicPath.empty();
    const auto& path = useBold ? f.boldPath : useItalic ? f.italicPath : f.regularPath;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.string().c_str(), px);
    if (!path.empty() && !font) Log::Error("Font cannot be opened: " + path.string() + ": " + TTF_GetError());
    if (font) {
        int style = TTF_STYLE_NORMAL;
        if (bold && !useBold) style |= TTF_STYLE_BOLD;
        if (italic && !useItalic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, style);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        if (!f.script.empty()) TTF_SetFontScriptName(font, f.script.c_str());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is stored too, so a file that fails to open is tried and logged once per key.
    _fonts[key] = font;
    return font;
}

int FontChain::FamilyFor(std::uint32_t cp) {
    if (auto it = _familyOf.find(cp); it != _familyOf.end()) return it->second;
    int found = -1, first = -1;
    for (int i = 0; i < static_cast<int>(_families.size()); ++i) {
        // One small regular font is enough to test for a glyph, as the characters a font has do
        // not depend on its size.
        TTF_Font* font = Get(i, 16, false, false);
        if (!font) continue;
        if (first < 0) first = i;
        if (TTF_GlyphIsProvided32(font, cp)) {
            found = i;
            break;
        }
    }
    // If families 0 and 2 open and only 2 has the character, the answer is 2; if neither has it,
    // 0. The -1 for no font at all is remembered as well.
    const int family = found >= 0 ? found : first;
    _familyOf[cp] = family;
    return family;
}

}  // namespace engine
