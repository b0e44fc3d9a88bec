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

class CardTemplatesTest : public ::testing::Test {
protected:
    CardTemplatesTest() { scenes::CardTemplates::Register(); }
    World world;
};

TEST_F(CardTemplatesTest, AHeroCardShowsItsNameCostTierAndPictureWithItsBackAndShadowHidden) {
    auto* go = Instantiate(scenes::CardTemplates::HERO_CARD);
    auto* card = go->GetComponent<battle::HeroCard>();
    ASSERT_TRUE(card);
    card->Init(progress::CardsModelFactory::Create(framework::EnumValue::Of(data::Cards::Dionl), 2), nullptr, {});
    auto* caption = go->FindChild("Caption")->GetComponent<Text>();
    auto* tier = go->FindChild("Tier/Text")->GetComponent<Text>();
    auto* cost = go->FindChild("Elixir/Cost")->GetComponent<Text>();
    EXPECT_EQ(caption->text(), card->HeroData()->Caption());
    EXPECT_EQ(tier->text(), "LVL 2");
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
        rt->SetAnchoredPosition({-330.f + 220 * (i % 4), 600.f - 320 * (i / 4)});
        go->GetComponent<battle::AbstractCard>()->Init(std::move(model), nullptr, {});
        ++i;
    };
    for (int tier = 1; tier <= 3; ++tier)
        for (auto hero : {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka})
            place(scenes::CardTemplates::HERO_CARD, progress::CardsModelFactory::CreateHeroCardModel(hero, tier));
    place(scenes::CardTemplates::SPELL_CARD, progress::CardsModelFactory::CreateSpellCardModel(data::SpellsCards::FireBall, 1));
    world.RunFrames(30);  // the numbers count up to their values
    const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "scenes";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->SaveScreenshot(dir / "cards.png"));
}

}  // namespace
