#pragma once
// The body that both free-standing card models share (HeroCardModel, SpellCardModel): a card definition at a
// tier of its own with nothing saved behind it (the computer's decks, reward and shop offer cards, the
// tutorial opponent). It holds one copy, needs none and cannot be upgraded; its instance id is the next
// run-wide number above 1000000, fixed when made. TData is the typed definition (IHeroCardData,
// ISpellCardData), whose upgrade steps are of the matching typed step.
#include <type_traits>
#include <utility>

#include "progress/models/AbstractCardModel.h"

namespace progress {

template <class TData>
class FreeCardModel : public AbstractCardModel {
public:
    using UpgradeDataType = std::remove_cvref_t<decltype(std::declval<const TData&>().GetUpdradeByIndex(0))>;

    FreeCardModel(const TData& data, int tier) : _data(&data), _tier(tier), _instanceId(NextInstanceId()) {}

    int InstanceId() const override { return _instanceId; }
    int CurrentQuantity() const override { return 1; }
    int NeedQuantityToUpgrade() const override { return 0; }
    int Tier() const override { return _tier; }
    bool TryUpgrade() override { return false; }
    const data::IBaseCardData& Data() const override { return *_data; }
    const data::IBaseCardUpgradeData& UpgradeData() const override { return TypedUpgradeData(); }

protected:
    void Tier(int tier) override { _tier = tier; }

    // The definition and the current tier's step, typed; the models name them after their card kind.
    const TData& TypedData() const { return *_data; }
    const UpgradeDataType& TypedUpgradeData() const { return _data->GetUpdradeByIndex(_tier - 1); }

private:
    const TData* _data;
    int _tier;
    int _instanceId;
};

}  // namespace progress
