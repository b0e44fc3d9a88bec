#pragma once
// The spell card catalogue (asset "DataSets/SpellCardsConfig"): the 4 spell card definitions, each with its
// one spell and its upgrade steps. AllCards yields the fog of war, the elixir bottle, the battle cry, then
// the fire ball.
#include <string>

#include "data/cards/AbstractCardsConfig.h"
#include "data/cards/AbstractSpellCard.h"
#include "data/enums/SpellsCards.h"
#include "data/spells/BurningBlastSpellData.h"
#include "data/spells/DamageDecreaseSpellData.h"
#include "data/spells/DamageIncreaseSpellData.h"
#include "data/spells/ElixirRestoreSpellData.h"

namespace data {

class SpellCardsConfig;
using SpellCardsConfigBase = AbstractCardsConfig<SpellCardsConfig, SpellsCards, ISpellCardData>;

class SpellCardsConfig : public SpellCardsConfigBase {
public:
    using AbstractUpgrade = AbstractSpellCardUpgrade;

    class ElixirBottleSpellCard : public AbstractSpellCard<AbstractSpellCardUpgrade> {
    public:
        const ISpellData& SpellData() const override { return _elixirRestore; }
        SpellsCards Type() const override { return SpellsCards::ElixirBottle; }

        ElixirRestoreSpellData _elixirRestore;
        ENGINE_FIELDS_WITH_BASE(AbstractSpellCard<AbstractSpellCardUpgrade>, _elixirRestore)
    };

    class BattleCrySpellCard : public AbstractSpellCard<AbstractSpellCardUpgrade> {
    public:
        const ISpellData& SpellData() const override { return _damageIncrease; }
        SpellsCards Type() const override { return SpellsCards::BattleCry; }

        DamageIncreaseSpellData _damageIncrease;
        ENGINE_FIELDS_WITH_BASE(AbstractSpellCard<AbstractSpellCardUpgrade>, _damageIncrease)
    };

    class FogOfWarSpellCard : public AbstractSpellCard<AbstractSpellCardUpgrade> {
    public:
        const ISpellData& SpellData() const override { return _damageDecrease; }
        SpellsCards Type() const override { return SpellsCards::FogOfWar; }

        DamageDecreaseSpellData _damageDecrease;
        ENGINE_FIELDS_WITH_BASE(AbstractSpellCard<AbstractSpellCardUpgrade>, _damageDecrease)
    };

    class FireBallSpellCard : public AbstractSpellCard<AbstractSpellCardUpgrade> {
    public:
        const ISpellData& SpellData() const override { return _burningBlast; }
        SpellsCards Type() const override { return SpellsCards::FireBall; }

        BurningBlastSpellData _burningBlast;
        ENGINE_FIELDS_WITH_BASE(AbstractSpellCard<AbstractSpellCardUpgrade>, _burningBlast)
    };

    using SpellCardsConfigBase::Get;
    framework::Sequence<const ISpellCardData*> AllCardsTyped() const override;
    // The definition of a spell card; none stored for it fails with "Card type: <name> not exist in config:
    // SpellCardsConfig", both names in the red colour tag.
    const ISpellCardData& Get(SpellsCards type) const override;

    ElixirBottleSpellCard _elixirBottle;
    FireBallSpellCard _fireBall;
    BattleCrySpellCard _battleCry;
    FogOfWarSpellCard _fogOfWar;
    ENGINE_FIELDS_WITH_BASE(SpellCardsConfigBase, _elixirBottle, _fireBall, _battleCry, _fogOfWar)
};

}  // namespace data
