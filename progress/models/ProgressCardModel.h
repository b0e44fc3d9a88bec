#pragma once
// The saved-card models: a card model over one of the player's saved card records (a hero card of `cards`,
// a spell card of `spellsCards`). The tier and the copies are the record's, read live, so a change to the
// record shows at once in every model of it; the upgrade pays copies and the price resource.
//
// A model keeps its record's id, not its address (SavedRecordLink): it finds the record in the one progress
// at every use, so it may outlive a Load or a ResetProgress. It then reads the record of the same id and
// card in the progress as loaded, or, when there is none, every read of the record (Tier, CurrentQuantity,
// TryUpgrade ...) fails with "Undefined card in progress by Id <id>". InstanceId and Data stay readable.
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "progress/Progress.h"
#include "progress/SavedRecordLink.h"
#include "progress/models/AbstractCardModel.h"

namespace progress {

template <class TRecord, class TData>
class ProgressCardModel : public AbstractCardModel {
public:
    int InstanceId() const override { return progress.Id(); }
    int CurrentQuantity() const override { return progress->quantity; }
    int NeedQuantityToUpgrade() const override { return UpgradeData().NeedCardsToUpgrade(); }
    int Tier() const override { return progress->tier; }
    const data::IBaseCardData& Data() const override { return *_data; }
    const data::IBaseCardUpgradeData& UpgradeData() const override { return _data->GetUpdradeByIndex(Tier() - 1); }

    // When the upgrade is possible: takes the price from the player's resource, spends the copies of the
    // current tier, and raises the record one tier. Nothing is saved here.
    bool TryUpgrade() override {
        if (!IsCanUpgrade()) return false;
        TRecord& record = progress.Get();
        const int need = NeedQuantityToUpgrade();
        const auto& price = UpgradeData().PriceUpgrade();
        Progress::Instance()->game.ChangeResource(price.Current().template As<data::GameResources>(), -price.value);
        record.quantity -= need;
        record.Upgrade();
        return true;
    }

    // The saved record, found by its id at every use.
    const SavedRecordLink<TRecord> progress;

protected:
    ProgressCardModel(SavedRecordLink<TRecord> link, const TData& data) : progress(link), _data(&data) {}

    void Tier(int tier) override { progress->tier = tier; }

private:
    const TData* _data;
};

class ProgressHeroCardModel : public ProgressCardModel<Card, data::IHeroCardData> {
public:
    // The model of a record of the progress's cards.
    explicit ProgressHeroCardModel(const Card& record)
        : ProgressHeroCardModel(SavedRecordLink<Card>(record)) {}
    // The hero card record with the id in the progress's cards; fails when there is none.
    explicit ProgressHeroCardModel(int id) : ProgressHeroCardModel(SavedRecordLink<Card>::ById(id)) {}

private:
    explicit ProgressHeroCardModel(SavedRecordLink<Card> link)
        : ProgressCardModel(link, data::HeroesCardsConfig::Instance().Get(link.Type())) {}
};

class ProgressSpellCardModel : public ProgressCardModel<SpellCard, data::ISpellCardData> {
public:
    // The model of a record of the progress's spellsCards.
    explicit ProgressSpellCardModel(const SpellCard& record)
        : ProgressSpellCardModel(SavedRecordLink<SpellCard>(record)) {}
    // The spell card record with the id in the progress's spellsCards; fails when there is none.
    explicit ProgressSpellCardModel(int id) : ProgressSpellCardModel(SavedRecordLink<SpellCard>::ById(id)) {}

private:
    explicit ProgressSpellCardModel(SavedRecordLink<SpellCard> link)
        : ProgressCardModel(link, data::SpellCardsConfig::Instance().Get(link.Type())) {}
};

}  // namespace progress
