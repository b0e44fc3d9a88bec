// The game's SVG sprites under assets/Sprites: each one loads through Sprite::Load, is drawn by the
// renderer (not as the placeholder) at the aspect its file declares, and shows shapes that stand out on
// the dark frames; the resource paths the data sets name are all there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "HeadlessFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

using namespace rendertest;

namespace {

struct SvgFile {
    std::string resourcePath;  // "Sprites/Icons/Heroes/Aldero"
    std::filesystem::path file;
};

std::vector<SvgFile> SpriteSvgs() {
    std::vector<SvgFile> out;
    const auto root = Resources::Root();
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / "Sprites")) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        auto rel = std::filesystem::relative(e.path(), root);
        rel.replace_extension();
        out.push_back({rel.generic_string(), e.path()});
    }
    std::sort(out.begin(), out.end(), [](const SvgFile& a, const SvgFile& b) { return a.resourcePath < b.resourcePath; });
    return out;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The width and height the <svg> element declares, 0 when it declares none.
Vector2 DeclaredSize(const std::string& s) {
    std::smatch svg, w, h;
    if (!std::regex_search(s, svg, std::regex("<svg[^>]*>"))) return {};
    const std::string tag = svg.str();
    if (!std::regex_search(tag, w, std::regex(R"re(\swidth="([0-9.]+)")re")) ||
        !std::regex_search(tag, h, std::regex(R"re(\sheight="([0-9.]+)")re")))
        return {};
    return {std::stof(w[1].str()), std::stof(h[1].str())};
}

class SpriteAssets : public HeadlessFixture {
protected:
    // One file: its declared size, loading it as a sprite, and drawing it in `go`'s image.
    void Check(const SvgFile& f, GameObject* go) {
        const std::string text = ReadFile(f.file);
        // What nanosvg, SDL_image's SVG reader, draws otherwise or not at all.
        for (const char* unsupported : {"currentColor", "<style", " class=", "<use", "clip-path=", "mask=", "filter="})
            EXPECT_EQ(text.find(unsupported), std::string::npos) << "uses " << unsupported;
        const Vector2 declared = DeclaredSize(text);
        ASSERT_GT(declared.x, 0) << "the <svg> element declares no width and height";
        const float aspect = declared.x / declared.y;
        if (f.resourcePath.starts_with("Sprites/Backgrounds/")) {
            EXPECT_EQ(declared, (Vector2{1080, 1920})) << "backgrounds are portrait 1080 x 1920";
        } else {
            EXPECT_GE(declared.x, 64);
            EXPECT_LE(declared.x, 1024);
            EXPECT_TRUE(aspect >= 0.74f && aspect <= 1.34f) << "an icon is square or nearly: " << aspect;
        }
        std::shared_ptr<Sprite> sprite;
        ASSERT_NO_THROW(sprite = Sprite::Load(f.resourcePath));
        EXPECT_EQ(sprite->file(), f.file);
        LogCapture log;
        go->GetComponent<Image>()->SetSprite(sprite);
        world.RunFrame();
        EXPECT_EQ(log.CountErrors(), 0) << "drawn as the placeholder";
        const Vector2 size = sprite->size();
        ASSERT_GT(size.y, 0);
        EXPECT_NEAR(size.x / size.y, aspect, 0.02f);
        // Each picture shows light shapes; a silhouette left black (or an empty render) would not.
        EXPECT_GT(LightPixels(go), 128 * 128 * 3 / 100);
    }

    // Pixels of the rectangle that are clearly lighter than the dark background.
    int LightPixels(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        const engine::Rect r = RT(go)->WorldRect();
        const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(renderer->height() - r.yMax());
        const auto px = renderer->ReadPixels();
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(renderer->height(), y0 + static_cast<int>(r.height)); ++y)
            for (int x = std::max(0, x0); x < std::min(renderer->width(), x0 + static_cast<int>(r.width)); ++x) {
                const auto p = px[static_cast<std::size_t>(y * renderer->width() + x)];
                const int m = std::max({static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                                        static_cast<int>(p & 255)});
                if (m >= 80) ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(SpriteAssets, EverySvgLoadsAndDrawsAtItsDeclaredAspect) {
    const auto files = SpriteSvgs();
    ASSERT_FALSE(files.empty()) << "no SVG under " << (Resources::Root() / "Sprites");
    // 256 canvas units are 128 pixels on the 540 x 960 surface.
    auto* go = Make("Sprite", canvas, {0, 0}, {256, 256}, true);
    go->GetComponent<Image>()->SetPreserveAspect(true);
    for (const auto& f : files) {
        SCOPED_TRACE(f.resourcePath);
        Check(f, go);
    }
}

// The resource paths that the game's data sets refer to.
TEST(SpriteAssetPaths, EveryIconTheDataSetsNameIsThere) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> groups{
        {"Sprites/Icons/Heroes/",
         {"Aldero", "Dionl", "SpiritGrave", "Grodah", "Vatuoka", "Omurus", "Grotaon", "Avesy", "Auloka", "Sihetius",
          "Vulunis", "Letusio", "Regutis", "Tiada", "Daheim"}},
        {"Sprites/Icons/SpellCards/", {"ElixirBottle", "BattleCry", "FogOfWar", "FireBall"}},
        {"Sprites/Icons/Spells/",
         {"Attack", "BurningBlast", "FrostBite", "HealthSteal", "HealthRestore", "Silence", "BladeBack",
          "CuirassShield", "FuryDamage", "ManaRestore", "ManaStealToDamage", "MadnessLife", "LifeAura", "ManaLeak",
          "ElixirRestore", "DamageIncrease", "DamageDecrease", "ShieldAura", "CriticalDamage"}},
        {"Sprites/Icons/Resources/", {"Energy", "Coins", "Crystals"}},
        {"Sprites/Icons/Chests/", {"Silver", "Golden", "Ruby", "Emerald", "Sapphire"}},
        {"Sprites/Icons/Ranks/",
         {"Rank0", "Rank1", "Rank2", "Rank3", "Rank4", "Rank5", "Rank6", "Rank7", "Rank8", "Rank9"}},
        {"Sprites/Icons/Users/",
         {"User0", "User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8", "User9", "User10",
          "User11"}},
        {"Sprites/Icons/Buffs/",
         {"TakeDamageIncrese", "TakeDamageResist", "Burn", "Silence", "BladeBack", "DamageIncrese", "HealingHP",
          "ManaLeak", "MadnessLife", "DamageDecrease", "CriticalDamage"}},
        {"Sprites/Icons/CardsTypes/", {"Random", "RandomByRarity", "RandomByPercentsDropsRarity"}},
        {"Sprites/Icons/Flags/", {"EN", "UA", "PL", "DE", "HI"}},
        {"Sprites/Icons/Seasons/", {"Token"}},
        {"Sprites/Backgrounds/", {"Background0", "Background1", "Background2"}},
    };
    for (const auto& [folder, names] : groups)
        for (const auto& name : names) {
            const std::string path = folder + name;
            SCOPED_TRACE(path);
            std::shared_ptr<Sprite> sprite;
            EXPECT_NO_THROW(sprite = Sprite::Load(path));
            if (sprite) {
                EXPECT_EQ(sprite->file().extension(), ".svg");
            }
        }
}
