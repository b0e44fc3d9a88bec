#pragma once
// The saved-card models: a card model over one of the player's saved card records (a hero card of `cards`,
// a spell card of `spellsCards`). The tier and the copies are the record's, read live, so a change to the
// record shows at once in every model of it; the upgrade pays copies and the price resource.
#include <stdexcept>
#include <string>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "progress/Progress.h"
#include "progress/models/AbstractCardModel.h"

namespace progress {

template <class TRecord, class TData>
class ProgressCardModel : public AbstractCardModel {
public:
    int InstanceId() const override { return progress->Id(); }
    int CurrentQuantity() const override { return progress->quantity; }
    int NeedQuantityToUpgrade() const override { return UpgradeData().NeedCardsToUpgrade(); }
    int Tier() const override { return progress->tier; }
    const data::IBaseCardData& Data() const override { return *_data; }
    const data::IBaseCardUpgradeData& UpgradeData() const override { return _data->GetUpdradeByIndex(Tier() - 1); }

    // When the upgrade is possible: takes the price from the player's resource, spends the copies of the
    // current tier, and raises the record one tier. Nothing is saved here.
    bool TryUpgrade() override {
        if (!IsCanUpgrade()) return false;
        const auto& price = UpgradeData().PriceUpgrade();
        Progress::Instance()->game.ChangeResource(price.Current().template As<data::GameResources>(), -price.value);
        progress->quantity -= NeedQuantityToUpgrade();
        progress->Upgrade();
        return true;
    }

    TRecord* const progress;

protected:
    ProgressCardModel(TRecord& record, const TData& data) : progress(&record), _data(&data) {}

    void Tier(int tier) override { progress->tier = tier; }

    static TRecord& Find(IdentifiedItems<TRecord>& list, int id) {
        TRecord* record = list.FindById(id);
        if (!record) throw std::invalid_argument("Undefined card in progress by Id " + std::to_string(id));
        return *record;
    }

private:
    const TData* _data;
};

class ProgressHeroCardModel : public ProgressCardModel<Card, data::IHeroCardData> {
public:
    explicit ProgressHeroCardModel(Card& record)
        : ProgressCardModel(record, data::HeroesCardsConfig::Instance().Get(record.type)) {}
    // The hero card record with the id in the progress's cards; fails when there is none.
    explicit ProgressHeroCardModel(int id) : ProgressHeroCardModel(Find(Progress::Instance()->cards, id)) {}
};

class ProgressSpellCardModel : public ProgressCardModel<SpellCard, data::ISpellCardData> {
public:
    explicit ProgressSpellCardModel(SpellCard& record)
        : ProgressCardModel(record, data::SpellCardsConfig::Instance().Get(record.type)) {}
    // The spell card record with the id in the progress's spellsCards; fails when there is none.
    explicit ProgressSpellCardModel(int id) : ProgressSpellCardModel(Find(Progress::Instance()->spellsCards, id)) {}
};

}  // namespace progress
