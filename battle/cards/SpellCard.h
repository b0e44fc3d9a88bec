#pragma once
// A spell card object: a one-shot spell played from the hand onto a target, paid in elixir by the card's
// own cost and consumed by its use. Its spell's effect object has no caster. A play its team's elixir cannot
// pay for is refused and logged.
#include <memory>
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "battle/spells/ISpellPrefab.h"
#include "battle/spells/SpellModel.h"
#include "data/cards/ISpellCardData.h"

namespace battle {

class SpellCard : public AbstractCard, public virtual ICardWithSpells {
public:
    static constexpr float KILLING_DURATION = 0.25f;

    SpellCard();
    ~SpellCard() override;

    // A new one-element list on every call.
    std::span<SpellModel* const> SpellModels() const override;
    bool IsSilenced() const override { return false; }
    SpellModel* GetSpellModel() const { return _spellModel.get(); }

    void Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager* battleCardsManager,
              FuncGetElixir funcGetElixir) override;
    // Plays the card's spell on the target (a play on itself is logged and goes on); false when refused.
    bool Use(AbstractCard* target);

private:
    bool CanPay(bool logRefusal) const;

    const data::ISpellCardData* _spellCardData = nullptr;
    std::unique_ptr<SpellModel> _spellModel;
    SpellModel* _spellModelInList = nullptr;  // the same spell, as SpellModels hands it out
    std::unique_ptr<ISpellPrefab> _spellPrefab;
};

}  // namespace battle
