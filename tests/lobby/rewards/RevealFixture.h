#pragma once
// The lobby's full-screen reveal with its parts (border, picture, caption, quantity, full-screen tap zone)
// and a colour set for each place, hidden, and its hide event counted.
#include "engine/core/World.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"

namespace lobbytest {

class RevealFixture : public LobbyWidgetsFixture {
protected:
    using States = lobby::RewardVisualizer::RewardStates;

    void SetUp() override {
        LobbyWidgetsFixture::SetUp();
        engine::World::BuildScope scope;
        auto* go = MakeObject("RewardVisualizer");
        reveal = go->AddComponent<lobby::RewardVisualizer>();
        revealCaption = MakeCaption(go);
        revealQuantity = Make<engine::Text>("Quantity", go);
        border = Make<engine::Image>("Border", go);
        picture = Make<engine::Image>("Image", go);
        tapZone = Make<engine::Button>("TapZone", go);
        reveal->Configure({border, picture, revealCaption, revealQuantity, nullptr, tapZone});
        using Places = lobby::RewardVisualizer::Places;
        for (Places place : {Places::Card, Places::Coins, Places::Crystals}) reveal->Datas().AddEntry(place, PlaceColours(place));
        hides = reveal->OnHided().Subscribe([this] { ++hidden; });
        go->SetActive(false);
    }
    // A colour set that tells its place: every colour's red is the place's number.
    static lobby::RewardVisualizer::VisualizeData PlaceColours(lobby::RewardVisualizer::Places place) {
        const float r = static_cast<float>(place) / 10;
        return {{r, 0.1f, 0, 1}, {r, 0.2f, 0, 1}, {r, 0.3f, 0, 1}, {r, 0.4f, 0, 1}, {r, 0.5f, 0, 1}};
    }
    static lobby::RewardVisualizer::Model Coins(int quantity) {
        return {framework::EnumValue::Of(data::GameResources::Coins), quantity};
    }

    lobby::RewardVisualizer* reveal = nullptr;
    engine::Text* revealCaption = nullptr;
    engine::Text* revealQuantity = nullptr;
    engine::Image* border = nullptr;
    engine::Image* picture = nullptr;
    engine::Button* tapZone = nullptr;
    int hidden = 0;  // raises of the hide event

private:
    engine::ScopedSubscription hides;
};

}  // namespace lobbytest
