// The card info panel: what it shows of a card (live) and of no card, when its upgrade button tells the
// shown card, and its spells' info buttons with the spell dialog.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/enums/GameResources.h"
#include "lobby/cards/BaseCardInfoModel.h"
#include "lobby/cards/UndefinedCardInfoModel.h"
#include "progress/models/CardsModelFactory.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;

class CardInfo : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        info = MakeCardInfo();
        upgradeSub = info->OnClickUpgrade().Subscribe([this](CardModelPtr card) { upgradePresses.push_back(card); });
    }
    static std::shared_ptr<AbstractCardInfoModel> InfoOf(const progress::Card& card) {
        return std::make_shared<BaseCardInfoModel>(progress::CardsModelFactory::CreateProgressHeroCard(card.Id()));
    }

    CardInfoUI* info = nullptr;
    std::vector<CardModelPtr> upgradePresses;
    engine::ScopedSubscription upgradeSub;
};

TEST_F(CardInfo, TheInfoOfASavedCardFollowsItsUpgradesWithoutANewModel) {
    P().game.SetResource(data::GameResources::Coins, 100);
    progress::Card& grodah = Hero(Cards::Grodah, 1, 3);
    info->SetModel(InfoOf(grodah));
    EXPECT_EQ(CaptionOf(info), "") << "SetModel draws nothing";
    info->UpdateVisual();
    EXPECT_EQ(CaptionOf(info), "Grodah, tier 1: 3/2 cards, upgrade for 10 Coins");
    EXPECT_EQ(info->Model()->Rarity(), data::Rarity::Epic);

    ASSERT_TRUE(info->Model()->CardModel()->TryUpgrade());
    EXPECT_TRUE(info->TryUpdateVisual());
    EXPECT_EQ(CaptionOf(info), "Grodah, tier 2: 1/4 cards, upgrade for 50 Coins");

    grodah.tier = 3;
    info->UpdateVisual();
    EXPECT_EQ(CaptionOf(info), "Grodah, tier 3: fully upgraded");
    EXPECT_FALSE(info->IsUpgradeButtonShown());
}

TEST_F(CardInfo, TheUndefinedCardShowsNoCardAndOffersNoUpgrade) {
    UndefinedCardInfoModel undefined;
    EXPECT_EQ(undefined.CardModel(), nullptr);
    EXPECT_EQ(undefined.PriceUpgrade().Current(), data::GameResources::Coins);
    EXPECT_EQ(undefined.PriceUpgrade().value, 0);
    EXPECT_FALSE(undefined.IsCanUpgrade());

    info->SetModel(std::make_shared<UndefinedCardInfoModel>());
    info->UpdateVisual();
    EXPECT_EQ(CaptionOf(info), "Undefined, tier 1: fully upgraded");
    EXPECT_TRUE(info->Spells().empty());
    info->ClickUpgrade();
    EXPECT_TRUE(upgradePresses.empty());
}

TEST_F(CardInfo, TheUpgradeButtonTellsTheShownCardInBothStatesButNotWhileHiddenOrDisabled) {
    P().game.SetResource(data::GameResources::Coins, 100);
    struct Case {
        const char* what;
        int tier, quantity;
        std::function<void(CardInfoUI&)> prepare;
        bool told;
    };
    const Case cases[] = {
        {"can upgrade", 1, 5, {}, true},
        {"too few copies: the button is DeActive but clicks", 1, 0, {}, true},
        {"last tier: the button is hidden", 3, 50, {}, false},
        {"panel disabled", 1, 5, [](CardInfoUI& i) { i.SetEnabled(false); }, false},
        {"drawn again at the last tier after the card's upgrade", 2, 5,
         [](CardInfoUI& i) {
             i.Model()->CardModel()->SetTier(3);
             i.UpdateVisual();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upgradePresses.clear();
        info->SetEnabled(true);
        P().cards = {};
        progress::Card& card = Hero(Cards::Aldero, c.tier, c.quantity);
        info->SetModel(InfoOf(card));
        info->UpdateVisual();
        if (c.prepare) c.prepare(*info);
        info->ClickUpgrade();
        ASSERT_EQ(upgradePresses.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(upgradePresses[0], info->Model()->CardModel());
        }
    }
}

TEST_F(CardInfo, WithoutAModelNothingIsDrawnOrTold) {
    EXPECT_FALSE(info->TryUpdateVisual());
    EXPECT_THROW(info->UpdateVisual(), std::logic_error);
    info->ClickUpgrade();
    EXPECT_TRUE(upgradePresses.empty());
}

TEST_F(CardInfo, EachSpellOfTheCardAtItsTierOpensTheSpellDialog) {
    auto* dialog = MakeSpellModal();
    engine::ScopedSubscription sub = info->OnClickSpellInfo().Subscribe([dialog](const progress::SpellDataModel& spell) {
        dialog->Show();
        dialog->SetModel(spell);
    });
    info->SetModel(InfoOf(Hero(Cards::Aldero, 2)));
    info->UpdateVisual();

    // The attack spell, then the cuirass shield, at upgrade index 1 (tier 2).
    ASSERT_EQ(info->Spells().size(), 2u);
    for (const auto& spell : info->Spells()) EXPECT_EQ(spell.upgradeIndex, 1);
    info->ClickSpellInfo(0);
    EXPECT_TRUE(dialog->IsShowed());
    ASSERT_NE(dialog->Model(), nullptr);
    EXPECT_EQ(dialog->Model()->data, info->Spells()[0].data);
    EXPECT_EQ(CaptionOf(dialog), "ATTACK (ActiveToTarget, tier 2)");
    info->ClickSpellInfo(1);
    EXPECT_EQ(CaptionOf(dialog), "Spell 9 (Passive, tier 2)") << "a spell the spells data set does not show";
    EXPECT_THROW(info->ClickSpellInfo(2), std::out_of_range);

    // A spell card has its one spell.
    auto spellCard = progress::CardsModelFactory::CreateProgressSpellCard(Spell(data::SpellsCards::FireBall).Id());
    info->SetModel(std::make_shared<BaseCardInfoModel>(spellCard));
    info->UpdateVisual();
    EXPECT_EQ(info->Spells().size(), 1u);
}

}  // namespace
}  // namespace lobbytest
