// The card info panel: what each of its parts shows of a card (live) and of no card, the preview card
// object, the spell panels and their info buttons with the spell dialog, and when its upgrade button tells
// the shown card.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/configs/RarityConfig.h"
#include "data/enums/GameResources.h"
#include "lobby/cards/BaseCardInfoModel.h"
#include "lobby/cards/UndefinedCardInfoModel.h"
#include "progress/models/CardsModelFactory.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using States = framework::CustomButton::States;

// Holds a card info panel and a list of the cards its upgrade button told. Tests wrap a saved
// record with InfoOf, hand it over with Show and read the parts back; the record stays reachable,
// so it can be changed behind the panel.
class CardInfo : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        // 100 coins cover the first two upgrade steps of 10 and 50, so in these tests the number
        // of copies decides whether the button is Active.
        P().game.SetResource(data::GameResources::Coins, 100);
        info = MakeCardInfo();
        upgradeSub = info->OnClickUpgrade().Subscribe([this](CardModelPtr card) { upgradePresses.push_back(card); });
    }
    // Goes through the factory by record id and not through the reference, so the model is one of
    // the saved card, as the lobby would have it.
    static std::shared_ptr<AbstractCardInfoModel> InfoOf(const progress::Card& card) {
        return std::make_shared<BaseCardInfoModel>(progress::CardsModelFactory::CreateProgressHeroCard(card.Id()));
    }
    static std::shared_ptr<AbstractCardInfoModel> InfoOf(const progress::SpellCard& card) {
        return std::make_shared<BaseCardInfoModel>(progress::CardsModelFactory::CreateProgressSpellCard(card.Id()));
    }
    // SetModel draws nothing by itself, so UpdateVisual has to follow it.
    void Show(std::shared_ptr<AbstractCardInfoModel> model) {
        info->SetModel(std::move(model));
        info->UpdateVisual();
    }
    void PressUpgrade() { info->ButtonUpgrade()->Button()->Press(); }
    std::vector<std::string> StatValues(const SpellInfoMiniUI& panel) {
        std::vector<std::string> values;
        for (auto* stat : panel.Stats()) values.push_back(stat->Value()->text());
        return values;
    }

    CardInfoUI* info = nullptr;
    std::vector<CardModelPtr> upgradePresses;
    // Declared after upgradePresses and so destroyed before it, as the handler appends to that
    // list.
    engine::ScopedSubscription upgradeSub;
};

// Tiada's first step needs 10 copies. With 3 the bar aims at 3 / 10 = 0.3; with 12 it stops at 1
// while the text still shows the surplus as 12/10.
TEST_F(CardInfo, TheCopiesBarAndTextShowTheCopiesHeldAgainstTheCopiesNeeded) {
    struct Case {
        int quantity;
        float barTarget;
        const char* text;
        States button;
    };
    const Case cases[] = {
        {3, 0.3f, "3/10", States::DeActive},
        {12, 1.f, "12/10", States::Active},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Show(InfoOf(Hero(Cards::Tiada, 1, c.quantity)));
        // The bar moves smoothly, so its target is compared and no frames have to be run.
        EXPECT_FLOAT_EQ(info->BarCardsToUpgrade()->TargetFillAmount(), c.barTarget);
        EXPECT_EQ(info->TextCardsToUpgrade()->text(), c.text);
        EXPECT_EQ(info->ButtonUpgrade()->CurrentState(), c.button);
        EXPECT_TRUE(info->PanelCardsToUpgrade()->IsShowed());
        EXPECT_FALSE(info->PanelMaxUpgraded()->IsShowed());
        EXPECT_EQ(TextOf(info->PriceUpgrade(), "Value"), "10");
        EXPECT_EQ(ImageOf(info->PriceUpgrade(), "Ico")->sprite()->name(), COINS_ICO);
    }
}

TEST_F(CardInfo, TheInfoOfASavedCardFollowsItsUpgradesWithoutANewModelUpToTheFullyUpgradedPanel) {
    progress::Card& grodah = Hero(Cards::Grodah, 1, 3);
    info->SetModel(InfoOf(grodah));
    EXPECT_EQ(info->Caption()->text(), "") << "SetModel draws nothing";
    EXPECT_EQ(info->PreviewCard(), nullptr);
    info->UpdateVisual();
    EXPECT_EQ(info->Caption()->text(), "Grodah");
    EXPECT_EQ(TextOf(info->gameObject()->FindChild("Rarity")->transform(), "Caption"), "Epic");
    EXPECT_EQ(info->TextCardsToUpgrade()->text(), "3/2");
    EXPECT_EQ(CardCaption(info->PreviewCard()), "Grodah");
    EXPECT_EQ(TextOf(info->PreviewCard(), "Tier"), "LVL 1");

    // The step takes 2 of the 3 copies, so 1 is left against the 4 that the next step needs, at a
    // price of 50.
    ASSERT_TRUE(info->Model()->CardModel()->TryUpgrade());
    EXPECT_TRUE(info->TryUpdateVisual());
    EXPECT_EQ(info->TextCardsToUpgrade()->text(), "1/4");
    EXPECT_EQ(TextOf(info->PriceUpgrade(), "Value"), "50");
    EXPECT_EQ(TextOf(info->PreviewCard(), "Tier"), "LVL 2") << "a new preview of the upgraded card";

    // Written straight into the saved record; the panel shows it after a redraw because its model
    // reads that record. Tier 3 is the last one, so the upgrade parts give way to the fully
    // upgraded panel.
    grodah.tier = 3;
    info->UpdateVisual();
    EXPECT_TRUE(info->PanelMaxUpgraded()->IsShowed());
    EXPECT_FALSE(info->ButtonUpgrade()->gameObject()->activeSelf());
    EXPECT_FALSE(info->PanelCardsToUpgrade()->IsShowed());
    EXPECT_EQ(TextOf(info->PreviewCard(), "Tier"), "LVL 3");
}

TEST_F(CardInfo, TheBackgroundIsTheRarityColourShadedKeepingItsOwnAlpha) {
    Show(InfoOf(Hero(Cards::Grodah)));
    const engine::Color epic = data::RarityConfig::Instance().Get(data::Rarity::Epic).color;
    const engine::Color shown = info->Background()->color();
    // The configured colour is multiplied by 0.4: a red of 1 is shown as 0.4 and a blue of 0.5 as
    // 0.2. The alpha is not taken from the colour, which has 1, but stays at the background's 0.7.
    EXPECT_FLOAT_EQ(shown.r, epic.r * 0.4f);
    EXPECT_FLOAT_EQ(shown.g, epic.g * 0.4f);
    EXPECT_FLOAT_EQ(shown.b, epic.b * 0.4f);
    EXPECT_FLOAT_EQ(shown.a, BACKGROUND_ALPHA);
}

TEST_F(CardInfo, TheUndefinedCardShowsNoCardAndOffersNoUpgradeWhereAHeroWasShown) {
    UndefinedCardInfoModel undefined;
    EXPECT_EQ(undefined.CardModel(), nullptr);
    EXPECT_EQ(undefined.PriceUpgrade().Current(), data::GameResources::Coins);
    EXPECT_FALSE(undefined.IsCanUpgrade());

    // A hero is shown first, so that stats, spell panels or a preview left over from it would be
    // noticed below.
    Show(InfoOf(Hero(Cards::Aldero, 1, 1)));
    ASSERT_TRUE(info->Stats()->IsShowed());
    ASSERT_EQ(info->SpellPanels().size(), 2u);
    Show(std::make_shared<UndefinedCardInfoModel>());
    EXPECT_EQ(info->Caption()->text(), "Undefined");
    EXPECT_EQ(TextOf(info->gameObject()->FindChild("Rarity")->transform(), "Caption"), "Common");
    // Zero of zero copies must not be divided; the bar is simply empty.
    EXPECT_FLOAT_EQ(info->BarCardsToUpgrade()->TargetFillAmount(), 0.f) << "nothing needed leaves the bar empty";
    EXPECT_EQ(info->TextCardsToUpgrade()->text(), "0/0");
    EXPECT_EQ(ImageOf(info->PriceUpgrade(), "Ico")->sprite()->name(), COINS_ICO);
    EXPECT_EQ(TextOf(info->PriceUpgrade(), "Value"), "0");
    EXPECT_EQ(info->ButtonUpgrade()->CurrentState(), States::DeActive);
    EXPECT_TRUE(info->PanelMaxUpgraded()->IsShowed());
    EXPECT_EQ(info->PreviewCard(), nullptr);
    EXPECT_FALSE(info->Stats()->IsShowed()) << "no numbers of the earlier card beside \"Undefined\"";
    EXPECT_TRUE(info->SpellPanels().empty());
    // There is no card to pass on, so the press must not reach the subscriber at all.
    PressUpgrade();
    EXPECT_TRUE(upgradePresses.empty());
}

TEST_F(CardInfo, ASpellCardsPreviewHidesTheHeroNumbers) {
    Show(InfoOf(Hero(Cards::Aldero)));
    EXPECT_NE(dynamic_cast<battle::HeroCard*>(info->PreviewCard()), nullptr);
    EXPECT_TRUE(info->Stats()->IsShowed());
    for (int i = 0; i < 25; ++i) world.RunFrame();  // the numbers count up to the card's over 0.3 s
    EXPECT_EQ(TextOf(info->Stats()->gameObject()->FindChild("Health")->transform(), "Value"), "100");

    Show(InfoOf(Spell(data::SpellsCards::FireBall)));
    // The hero's preview object is replaced by one of the other kind, as the two kinds come from
    // different templates.
    EXPECT_NE(dynamic_cast<battle::SpellCard*>(info->PreviewCard()), nullptr);
    EXPECT_FALSE(info->Stats()->IsShowed());
    EXPECT_EQ(info->SpellPanels().size(), 1u) << "a spell card has its one spell";
}

TEST_F(CardInfo, EachSpellOfTheCardHasItsPanelWithItsBadgeDescriptionAndNumbers) {
    Show(InfoOf(Hero(Cards::Aldero)));
    // The attack spell, then the cuirass shield, at tier 1.
    const auto panels = info->SpellPanels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->Caption()->text(), "ATTACK");
    EXPECT_EQ(panels[0]->Description()->text(), ATTACK_INFO_TEXT);
    EXPECT_FALSE(panels[0]->PanelPassive()->IsShowed());
    // Aldero's attack has its own tier 1 entry in the catalogue with 2.5 mana and 10 damage; the
    // whole number is written without decimals.
    EXPECT_EQ(StatValues(*panels[0]), (std::vector<std::string>{"2.5", "10"})) << "mana cost, then damage";
    EXPECT_EQ(panels[1]->Caption()->text(), "CUIRASS");
    EXPECT_TRUE(panels[1]->PanelPassive()->IsShowed());
    EXPECT_EQ(StatValues(*panels[1]), (std::vector<std::string>{"1", "10"}));
}

TEST_F(CardInfo, ASpellPanelsInfoButtonOpensTheSpellDialogOnTheSpellsActionView) {
    auto* dialog = MakeSpellModal();
    engine::ScopedSubscription sub = info->OnClickSpellInfo().Subscribe([dialog](const progress::SpellDataModel& spell) {
        dialog->Show();
        dialog->SetModel(spell);
    });
    // At tier 2 the upgrade index is 1, counted from zero, and the attack's mana cost comes from
    // the second entry, 2.
    Show(InfoOf(Hero(Cards::Aldero, 2)));
    const auto panels = info->SpellPanels();
    ASSERT_EQ(panels.size(), 2u);
    auto* activeView = dialog->SpellAction()[data::SpellActions::ActiveToTarget];
    auto* passiveView = dialog->SpellAction()[data::SpellActions::Passive];

    panels[0]->ButtonInfo()->Press();
    EXPECT_TRUE(dialog->IsShowed());
    ASSERT_NE(dialog->Model(), nullptr);
    EXPECT_EQ(dialog->Model()->upgradeIndex, 1) << "the spell at the card's tier";
    EXPECT_EQ(dialog->SpellAction().CurrentViewType(), data::SpellActions::ActiveToTarget);
    EXPECT_TRUE(activeView->IsShowed());
    EXPECT_FALSE(passiveView->IsShowed());
    EXPECT_EQ(dialog->SpellInfoMini()->Caption()->text(), "ATTACK");
    EXPECT_EQ(StatValues(*dialog->SpellInfoMini()), (std::vector<std::string>{"2", "10"}));

    // Pressed while the dialog is still open: the new spell has to swap the action view and not
    // add a second one.
    panels[1]->ButtonInfo()->Press();
    EXPECT_EQ(dialog->SpellAction().CurrentViewType(), data::SpellActions::Passive);
    EXPECT_FALSE(activeView->IsShowed());
    EXPECT_TRUE(passiveView->IsShowed());
    EXPECT_EQ(dialog->SpellInfoMini()->Caption()->text(), "CUIRASS");
    EXPECT_TRUE(dialog->SpellInfoMini()->PanelPassive()->IsShowed());
}

TEST_F(CardInfo, TheUpgradeButtonTellsTheShownCardInBothStatesButNotWhileHiddenOrDisabled) {
    struct Case {
        const char* what;
        int tier, quantity;
        // May be empty, which is why the loop tests it before calling; calling an empty
        // std::function throws.
        std::function<void(CardInfoUI&)> prepare;
        bool told;
    };
    const Case cases[] = {
        {"can upgrade: Active", 1, 5, {}, true},
        {"too few copies: DeActive, but it clicks", 1, 0, {}, true},
        {"last tier: the button is hidden", 3, 50, {}, false},
        {"panel disabled", 1, 5, [](CardInfoUI& i) { i.SetEnabled(false); }, false},
        {"drawn again at the last tier after the card's upgrade", 2, 5,
         [](CardInfoUI& i) {
             // The model is changed after the first draw, so the button was still visible before;
             // the redraw is what hides it.
             i.Model()->CardModel()->SetTier(3);
             i.UpdateVisual();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upgradePresses.clear();
        // The "panel disabled" case leaves the panel off, so it is switched on again before the
        // next one.
        info->SetEnabled(true);
        // Drops the records of the earlier case, so each case starts with a single card.
        P().cards = {};
        Show(InfoOf(Hero(Cards::Aldero, c.tier, c.quantity)));
        if (c.prepare) c.prepare(*info);
        PressUpgrade();
        // An ASSERT, because the next check reads the first element.
        ASSERT_EQ(upgradePresses.size(), c.told ? 1u : 0u);
        if (c.told) {
            // Compares pointers: the subscriber gets the same model object that the panel shows.
            EXPECT_EQ(upgradePresses[0], info->Model()->CardModel());
        }
    }
}

TEST_F(CardInfo, WithoutAModelNothingIsDrawnOrTold) {
    EXPECT_FALSE(info->TryUpdateVisual());
    // The two calls differ on a missing model: TryUpdateVisual answers false, while UpdateVisual
    // treats it as a programming error and throws.
    EXPECT_THROW(info->UpdateVisual(), std::logic_error);
    PressUpgrade();
    EXPECT_TRUE(upgradePresses.empty());
}

}  // namespace
}  // namespace lobbytest
