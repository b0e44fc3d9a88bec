/*
 * Guards the making of reward card objects at two points: when the plugged-in set-up runs and when
 * the finished object reaches its receiver. The two work together, since a card destroyed after a
 * failed set-up is recognised at delivery by its pending destruction and dropped.
 */
#include "progress/models/RewardCards.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/utils/OwnerGuard.h"

namespace progress {

namespace {
engine::GameObject* ObjectOf(data::ICard& card) {
    // ICard is not itself a component, so the scene object is reachable only when the
    // implementation also derives from Component; otherwise the result is null and DestroyCard
    // does nothing.
    auto* component = dynamic_cast<engine::Component*>(&card);
    return component ? component->gameObject() : nullptr;
}

void DestroyCard(data::ICard& card) {
    if (engine::GameObject* go = ObjectOf(card)) engine::Destroy(go);
}

bool IsDestroyed(data::ICard& card) {
    engine::GameObject* go = ObjectOf(card);
    return go && go->IsDestroyPending();
}
}  // namespace

void RewardCards::SetRewardCardSetUp(data::CardsTypesHelper::RewardCardSetUp setUp) {
    // An empty function is passed on as empty; wrapped in the lambda it would count as set and
    // throw on every call.
    if (!setUp) {
        data::CardsTypesHelper::SetRewardCardSetUp({});
        return;
    }
    data::CardsTypesHelper::SetRewardCardSetUp(
        [setUp = std::move(setUp)](data::ICard& card, const framework::EnumValue& cardType) {
            try {
                setUp(card, cardType);
            } catch (const std::exception& e) {
                engine::Log::Error("RewardCards: the card object of " + cardType.ToString() +
                                   " could not be set up and is destroyed: " + e.what());
                DestroyCard(card);
            }
        });
}

void RewardCards::CreateRewardCard(const framework::EnumValue& card, engine::Object& receiver,
                                   std::function<void(data::ICard*)> onCreated) {
    data::CardsTypesHelper::CreateRewardCard(
        card, [guard = framework::OwnerGuard(&receiver), onCreated = std::move(onCreated)](data::ICard* made) {
            if (!made || IsDestroyed(*made)) return;
            // The receiver may be gone by now, and onCreated may refer to it, so the guard is
            // checked before the call.
            if (!guard.Alive()) {
                DestroyCard(*made);
                return;
            }
            if (onCreated) onCreated(made);
        });
}

}  // namespace progress
