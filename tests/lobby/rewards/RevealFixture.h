#pragma once
// The lobby's full-screen reveal as the scene builds it (a caption and a full-screen tap zone), hidden, and
// its hide event counted.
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
        reveal->SetCaption(revealCaption);
        tapZone = Make<engine::Button>("TapZone", go);
        reveal->SetTapZone(tapZone);
        hides = reveal->OnHided().Subscribe([this] { ++hidden; });
        go->SetActive(false);
    }
    static lobby::RewardVisualizer::Model Coins(int quantity) {
        return {framework::EnumValue::Of(data::GameResources::Coins), quantity};
    }

    lobby::RewardVisualizer* reveal = nullptr;
    engine::Text* revealCaption = nullptr;
    engine::Button* tapZone = nullptr;
    int hidden = 0;  // raises of the hide event

private:
    engine::ScopedSubscription hides;
};

}  // namespace lobbytest
