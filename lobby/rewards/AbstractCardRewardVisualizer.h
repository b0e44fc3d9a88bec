#pragma once
// The small view of a card reward: the live card object (of class TCard, for rewards of the card enum
// TEnum) showing the card at tier 1 with its art, caption and numbers, and "x" with the number of copies.
// The card is free-standing: it belongs to no card manager and has no elixir to read.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"
#include "progress/models/CardsModelFactory.h"

namespace lobby {

template <class TCard, class TEnum>
class AbstractCardRewardVisualizer : public AbstractRewardVisualizer {
public:
    const engine::EnumType* EnumType() const override { return &engine::EnumInfo<TEnum>(); }
    // Stores the model, then shows its card at tier 1.
    void SetModel(const Model& model) override {
        AbstractRewardVisualizer::SetModel(model);
        if (auto* card = _card.TryGet()) card->Init(progress::CardsModelFactory::Create(model.rewardType, 1), nullptr, {});
    }

    // Designer wiring.
    void SetCard(TCard* card) { _card = card; }
    TCard* Card() const { return _card.TryGet(); }

private:
    engine::Ref<TCard> _card;
};

}  // namespace lobby
