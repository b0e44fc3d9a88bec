#pragma once
// The card objects that show won cards (level-up rewards, chest openings, shop grants), made through the
// card kinds registry for a receiver that takes them into its view. A card object belongs to its receiver;
// one that nobody can take any more is destroyed instead of staying in the scene:
//  - one whose set-up (the part the battle plugs in) fails: the failure is logged and it is handed to nobody;
//  - one that arrives after its receiver was destroyed.
#include <functional>

#include "data/cards/CardsTypesHelper.h"
#include "data/cards/ICard.h"
#include "engine/core/Object.h"
#include "framework/containers/EnumValue.h"

namespace progress {

class RewardCards {
public:
    RewardCards() = delete;

    // Plugs the set-up of reward card objects into the card kinds registry, guarded as above.
    static void SetRewardCardSetUp(data::CardsTypesHelper::RewardCardSetUp setUp);
    // Starts making the card object of the card value for receiver; onCreated gets it, set up, on a later
    // frame while receiver lives. A value that is no card fails at once and makes nothing.
    static void CreateRewardCard(const framework::EnumValue& card, engine::Object& receiver,
                                 std::function<void(data::ICard*)> onCreated);
};

}  // namespace progress
