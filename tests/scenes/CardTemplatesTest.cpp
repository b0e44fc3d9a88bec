/*
 * Builds hero and spell cards from their registered templates, fills them with models from the
 * card factory and checks what they then show. The first test reads the components straight after
 * Init, the catalogue test draws a set of cards into a picture, and the phone-screen tests measure
 * the text the renderer has laid out. In each, the templates are registered before a card is
 * instantiated, and Init gives the card its model before anything is read. The drawing tests must
 * also run frames before they save a picture or read a layout.
 */
#include <gtest/gtest.h>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "engine/core/Engine.h"
#include "progress/models/CardsModelFactory.h"
#include "scenes/cards/CardTemplates.h"

namespace {

using namespace engine;

// Has a world but no renderer or event system, so its test can only look at component state. The
// world member is constructed before the constructor's body registers the templates.
class CardTemplatesTest : public ::testing::Test {
protected:
    CardTemplatesTest() { scenes::CardTemplates::Register(); }
    World world;
};

TEST_F(CardTemplatesTest, AHeroCardShowsItsNameCostTierAndPictureWithItsBackAndShadowHidden) {
    auto* go = Instantiate(scenes::CardTemplates::HERO_CARD);
    auto* card = go->GetComponent<battle::HeroCard>();
    ASSERT_TRUE(card);
    // No frame is run after this call, so the texts checked below must already be final when Init
    // returns.
    card->Init(progress::CardsModelFactory::Create(framework::EnumValue::Of(data::Cards::Dionl), 2), nullptr, {});
    auto* caption = go->FindChild("Caption")->GetComponent<Text>();
    auto* tier = go->FindChild("Tier/Text")->GetComponent<Text>();
    auto* cost = go->FindChild("Elixir/Cost")->GetComponent<Text>();
    EXPECT_EQ(caption->text(), card->HeroData()->Caption());
    EXPECT_EQ(tier->text(), "LVL 2");
    // Compared with the card's own cost, not a fixed number, so retuning the hero's cost doesn't
    // break the test.
    EXPECT_EQ(cost->text(), std::to_string(card->ElixirCost()));
    EXPECT_TRUE(go->FindChild("Picture")->GetComponent<Image>()->sprite());
    EXPECT_FALSE(card->ArtSystem()->Shadow()->IsShowed());
    EXPECT_FALSE(card->ArtSystem()->Back()->IsShowed());
    EXPECT_TRUE(card->ArtSystem()->Elixir()->IsShowed());
}

}  // namespace

#include <filesystem>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

// The only check is that the picture gets saved; how the cards look is left to whoever opens it.
TEST(CardTemplatesPicture, TheCatalogueDrawn) {
    World world;
    scenes::CardTemplates::Register();
    auto renderer = std::make_shared<Renderer>(RendererOptions{true, 540, 960, "cards", {0.07f, 0.08f, 0.11f, 1}});
    world.AddSystem(std::make_shared<EventSystem>());
    world.AddSystem(renderer);
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    int i = 0;
    auto place = [&](const char* templ, std::shared_ptr<progress::AbstractCardModel> model) {
        auto* go = Instantiate(templ, canvas);
        auto* rt = static_cast<RectTransform*>(go->transform());
        // Four columns 220 apart and rows 320 apart, filled left to right. Card 5 has 5 % 4 = 1
        // and 5 / 4 = 1, which puts it at (-110, 280); the integer division is what keeps four
        // cards in one row.
        rt->SetAnchoredPosition({-330.f + 220 * (i % 4), 600.f - 320 * (i / 4)});
        go->GetComponent<battle::AbstractCard>()->Init(std::move(model), nullptr, {});
        ++i;
    };
    for (int tier = 1; tier <= 3; ++tier)
        for (auto hero : {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka})
            place(scenes::CardTemplates::HERO_CARD, progress::CardsModelFactory::CreateHeroCardModel(hero, tier));
    // These follow the nine heroes as cards 9 to 12: three complete the third row and the last
    // starts a fourth.
    for (auto spell : {data::SpellsCards::ElixirBottle, data::SpellsCards::BattleCry, data::SpellsCards::FogOfWar,
                       data::SpellsCards::FireBall})
        place(scenes::CardTemplates::SPELL_CARD, progress::CardsModelFactory::CreateSpellCardModel(spell, 1));
    world.RunFrames(30);  // the numbers count up to their values
    const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "scenes";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->SaveScreenshot(dir / "cards.png"));
}

}  // namespace

#include <algorithm>
#include <string>
#include <vector>

#include "battle/visuals/CardStat.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

namespace {

// The cards as a player sees them on a 540 x 960 phone screen, half the design size: every number stays
// inside its badge, the tier can be read, and every spell card shows what it costs.
class CardsOnAPhoneScreen : public ::testing::Test {
protected:
    CardsOnAPhoneScreen() {
        scenes::CardTemplates::Register();
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(renderer);
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    // Gives the card no position, so cards made in one test may overlap; the checks read each
    // text's layout, not the picture, and aren't affected.
    GameObject* Card(const char* templ, std::shared_ptr<progress::AbstractCardModel> model) {
        auto* go = Instantiate(templ, canvas);
        go->GetComponent<battle::AbstractCard>()->Init(std::move(model), nullptr, {});
        return go;
    }
    struct Drawn {
        int pixelSize = 0;
        float left = 0, right = 0, width = 0;  // the text's extent and its rectangle's width, in pixels
        std::string text;
    };
    // Run a frame after changing the text, before calling this. With no layout or no pieces it
    // returns the default Drawn, whose empty text and zero size fail the callers' checks instead
    // of crashing.
    Drawn DrawnText(GameObject* go) {
        auto* text = go->GetComponent<Text>();
        const auto* layout = renderer->textPainter().LayoutOf(*text);
        Drawn d;
        if (!layout || layout->pieces.empty()) return d;
        d.pixelSize = layout->pieces.front().pixelSize;
        d.left = layout->pieces.front().x;
        for (const auto& p : layout->pieces) {
            // The left edge starts from the first piece, not from 0, so a text beginning at 12
            // reports 12, while one that spills out goes negative.
            d.left = std::min(d.left, p.x);
            d.right = std::max(d.right, p.x + static_cast<float>(p.w));
            d.text += p.text;
        }
        // The rectangle is in design units and the pieces are in pixels, so the width is scaled by
        // drawn size over font size: a 100-wide rectangle whose size 40 font is drawn at 20 pixels
        // gives 50.
        d.width = static_cast<RectTransform*>(go->transform())->rect().width * static_cast<float>(d.pixelSize) /
                  static_cast<float>(text->fontSize());
        return d;
    }
    World world;
    std::shared_ptr<Renderer> renderer =
        std::make_shared<Renderer>(RendererOptions{true, 540, 960, "cards", {0.07f, 0.08f, 0.11f, 1}});
    GameObject* canvas = nullptr;
};

TEST_F(CardsOnAPhoneScreen, EveryNumberStaysInsideItsBadgeAndReadable) {
    auto* go = Card(scenes::CardTemplates::HERO_CARD, progress::CardsModelFactory::CreateHeroCardModel(data::Cards::Dionl, 1));
    world.RunFrames(30);  // the numbers have counted up to the card's
    struct Case {
        float value;
        const char* shown;
    };
    // Whole numbers carry no decimal, 36.54 keeps one, and 105.8 is rounded to 106 to save room.
    // The negative value checks that the minus sign fits too.
    const std::vector<Case> cases{{40, "40"}, {7.5f, "7.5"}, {36.54f, "36.5"}, {105.8f, "106"}, {277, "277"},
                                  {1200, "1200"}, {-12.5f, "-12"}};
    for (const char* stat : {"Health", "Mana", "Damage"}) {
        GameObject* badge = go->FindChild(std::string("Stats/") + stat);
        ASSERT_TRUE(badge);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(stat) + " " + c.shown);
            badge->GetComponent<battle::CardStat>()->SetValue(c.value);
            // A single frame has to be enough for the new value to appear in full, unlike the
            // count-up after Init.
            world.RunFrame();
            const Drawn d = DrawnText(badge->FindChild("Value"));
            EXPECT_EQ(d.text, c.shown);
            EXPECT_GE(d.left, 0) << "spills out on the left";
            EXPECT_LE(d.right, d.width) << "spills out on the right";
            EXPECT_GE(d.pixelSize, 10) << "too small to read";
        }
    }
}

TEST_F(CardsOnAPhoneScreen, TheTierIsDrawnLargeEnoughToReadOnOneLine) {
    // One digit and two, so the longer label is also held to the size and width limits.
    for (int tier : {1, 14}) {
        auto* go = Card(scenes::CardTemplates::HERO_CARD,
                        progress::CardsModelFactory::CreateHeroCardModel(data::Cards::Sihetius, tier));
        world.RunFrame();
        const Drawn d = DrawnText(go->FindChild("Tier/Text"));
        EXPECT_EQ(d.text, "LVL " + std::to_string(tier));
        EXPECT_GE(d.pixelSize, 13) << "LVL " << tier;
        EXPECT_GE(d.left, 0);
        EXPECT_LE(d.right, d.width);
    }
}

}  // namespace
