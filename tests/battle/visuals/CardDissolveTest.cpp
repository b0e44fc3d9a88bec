// The fade of a dying card: the card's kill only raises its events and times itself; the view on the card
// hides the art's panels and dissolves the picture over the kill's length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cards/CardArtSystem.h"
#include "battle/visuals/CardDissolveVisualizerUI.h"
#include "framework/effects/ShadersManager.h"
#include "framework/ui/Panel.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

// Each test dresses a hero card with three shown panels, kills it and steps simulated time, then
// reads the panels, the dissolve shader and the card's status. Dress has to come before Kill,
// because it wires the art system and the optional view that the checks depend on.
class CardDissolve : public BattleFixture {
protected:
    // A panel under the card, shown.
    static framework::Panel* ShownPanel(const std::string& name, battle::AbstractCard* card) {
        auto* panel = engine::GameObject::Create(name, card->gameObject())->AddComponent<framework::Panel>();
        panel->Show();
        return panel;
    }
    // Gives the card its art panels and, when asked, the fade view.
    std::vector<framework::Panel*> Dress(battle::AbstractCard* card, bool withView) {
        auto* art = card->gameObject()->AddComponent<battle::CardArtSystem>();
        std::vector<framework::Panel*> panels{ShownPanel("Shadow", card), ShownPanel("Back", card),
                                              ShownPanel("Elixir", card)};
        art->SetPanels(panels[0], panels[1], panels[2]);
        card->SetArtSystem(art);
        // The view goes on last, when the card already holds its art system with the panels.
        if (withView) card->gameObject()->AddComponent<battle::CardDissolveVisualizerUI>()->SetCard(card);
        return panels;
    }
    static float Dissolved(battle::AbstractCard* card) { return card->ShadersManager()->dissolve.Interpolate.Value(); }
};

TEST_F(CardDissolve, TheViewHidesTheArtAndDissolvesThePictureOverTheKillThenTheCardIsKilled) {
    auto* card = MakeHeroCard(MakeHero<data::HeroesCardsConfig::Dionl>(), Teams::Team_1);
    const auto panels = Dress(card, true);
    std::vector<std::string> calls;
    auto killing = card->OnKilling().Subscribe([&](battle::AbstractCard* c) {
        // A wrong status at the time of the event is recorded as "killing?", so the list
        // comparison below fails on it.
        calls.push_back(c->Status() == battle::CardAliveStates::Killing ? "killing" : "killing?");
    });
    auto killed = card->OnKilled().Subscribe([&](battle::AbstractCard*) { calls.push_back("killed"); });

    card->Kill();
    // No time has run yet: the start of the kill is reported inside Kill, while the end has to
    // wait for the clock.
    EXPECT_EQ(calls, std::vector<std::string>{"killing"});
    for (auto* panel : panels) EXPECT_FALSE(panel->IsShowed()) << panel->gameObject()->name();
    EXPECT_TRUE(card->ShadersManager()->dissolve.Enabled().Value());
    // About halfway through the fade, with wide bounds of 0.3 to 0.7 so that frame steps do not
    // matter. The next run brings the total to 0.85 s, past the end.
    RunSeconds(0.35);
    EXPECT_GT(Dissolved(card), 0.3f);
    EXPECT_LT(Dissolved(card), 0.7f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Dissolved(card), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"killing", "killed"}));
}

TEST_F(CardDissolve, ACardWithoutTheViewDiesOnTimeWithItsArtUntouched) {
    auto* card = MakeHeroCard(MakeHero<data::HeroesCardsConfig::Dionl>(), Teams::Team_1);
    const auto panels = Dress(card, false);

    card->Kill();
    // The two runs straddle the kill's length, ending 0.05 s before it and then 0.05 s after it.
    RunSeconds(battle::HeroCard::KILLING_DURATION - 0.05);
    EXPECT_EQ(card->Status(), battle::CardAliveStates::Killing);
    RunSeconds(0.1);

    EXPECT_EQ(card->Status(), battle::CardAliveStates::Killed);
    for (auto* panel : panels) EXPECT_TRUE(panel->IsShowed()) << panel->gameObject()->name();
    // The shader stays off and at 0, so the fade comes from the view alone.
    EXPECT_FALSE(card->ShadersManager()->dissolve.Enabled().Value());
    EXPECT_FLOAT_EQ(Dissolved(card), 0);
}

}  // namespace
}  // namespace battletest
