/*
 * Holds every hero definition by value in one catalogue object. A nested class per hero adds to
 * the shared AbstractHeroCard the Cards value it stands for and the one further spell.
 * AllCardsTyped yields pointers to these fields, and Get(Cards) searches that sequence by Type().
 * A new hero therefore needs its class, its field, its name in the field list at the end and its
 * entry in AllCardsTyped; without the last, Get does not find it. The using-declaration keeps the
 * base's Get overloads visible beside the two declared here.
 */
#pragma once
// The hero catalogue (asset "DataSets/HeroesCardsConfig"): the 15 hero definitions, each with its attack
// spell, its one further spell and its upgrade steps, and the icon of each kind of card reward not yet drawn.
// AllCards yields Daheim and Tiada first, then the others as the fields are stored, SpiritGrave last.
#include <string>

#include "data/cards/AbstractCardsConfig.h"
#include "data/cards/AbstractHeroCard.h"
#include "data/cards/AbstractHeroUpgrade.h"
#include "data/enums/Cards.h"
#include "data/enums/CardsTypes.h"
#include "data/spells/BladeBackSpellData.h"
#include "data/spells/BurningBlastSpellData.h"
#include "data/spells/CriticalDamageSpellData.h"
#include "data/spells/CuirassShieldSpellData.h"
#include "data/spells/FrostBiteSpellData.h"
#include "data/spells/FuryDamageSpellData.h"
#include "data/spells/HealthRestoreSpellData.h"
#include "data/spells/HealthStealSpellData.h"
#include "data/spells/LifeAuraSpellData.h"
#include "data/spells/MadnessLifeSpellData.h"
#include "data/spells/ManaLeakSpellData.h"
#include "data/spells/ManaRestoreSpellData.h"
#include "data/spells/ManaStealToDamageSpellData.h"
#include "data/spells/ShieldAuraSpellData.h"
#include "data/spells/SilenceSpellData.h"
#include "framework/containers/InspectorMap.h"

namespace data {

// Declared ahead because the alias below passes the class to its own base template before the
// class is defined.
class HeroesCardsConfig;
using HeroesCardsConfigBase = AbstractCardsConfig<HeroesCardsConfig, Cards, IHeroCardData>;

class HeroesCardsConfig : public HeroesCardsConfigBase {
public:
    struct CardTypeData {
        std::string ico;  // sprite path
        ENGINE_FIELDS(ico)
    };

    // The pattern for the other hero classes: the spell is a field, the getter yields its address,
    // and the macro's list names it once more, so renaming the field means changing all three.
    class Aldero : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        // Get(Cards) takes the first match in catalogue order, so this value must be unique among
        // the heroes. If Dionl returned Cards::Aldero too, Get would still give Aldero (index 2),
        // and Dionl (index 3) could not be found.
        Cards Type() const override { return Cards::Aldero; }
        // Yields one pointer, to the spell inside this object, so it is valid only as long as the
        // definition lives. The attack spell is not part of this sequence.
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_cuirassShieldSpell});
        }

        CuirassShieldSpellData _cuirassShieldSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _cuirassShieldSpell)
    };

    class Dionl : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Dionl; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_burningBlastSpell});
        }

        BurningBlastSpellData _burningBlastSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _burningBlastSpell)
    };

    // Declared third but yielded last, at index 14, because AllCardsTyped writes out its own
    // order.
    class SpiritGrave : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::SpiritGrave; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_healthSteal});
        }

        HealthStealSpellData _healthSteal;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _healthSteal)
    };

    // Fourth class here but fifth in the catalogue order: Daheim and Tiada go in front and
    // SpiritGrave moves to the end, so 4 + 2 - 1 = 5. The same shift by one holds for the classes
    // from here to Regutis.
    class Grodah : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Grodah; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_bladeBackSpell});
        }

        // The type must derive from ISpellData, as the getter converts the field's address to
        // const ISpellData*.
        BladeBackSpellData _bladeBackSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _bladeBackSpell)
    };

    class Vatuoka : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Vatuoka; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_healthRestoreSpell});
        }

        HealthRestoreSpellData _healthRestoreSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _healthRestoreSpell)
    };

    class Omurus : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Omurus; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_manaStealSpell});
        }

        // The type decides which spell this is: mana steal to damage, which the field's shorter
        // name does not tell.
        ManaStealToDamageSpellData _manaStealSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _manaStealSpell)
    };

    class Grotaon : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Grotaon; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_lifeAuraSpell});
        }

        LifeAuraSpellData _lifeAuraSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _lifeAuraSpell)
    };

    class Avesy : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Avesy; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_manaLeakSpell});
        }

        ManaLeakSpellData _manaLeakSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _manaLeakSpell)
    };

    class Auloka : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Auloka; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_silenceSpellData});
        }

        // Only this line fixes which spell the hero has; the getter and the field list go by the
        // field's name, so another spell type needs no change there.
        SilenceSpellData _silenceSpellData;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _silenceSpellData)
    };

    class Sihetius : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Sihetius; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_madnessLifeSpell});
        }

        MadnessLifeSpellData _madnessLifeSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _madnessLifeSpell)
    };

    class Vulunis : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        // The qualified name is the enum value; Vulunis alone would mean this class.
        Cards Type() const override { return Cards::Vulunis; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_furyDamageSpell});
        }

        FuryDamageSpellData _furyDamageSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _furyDamageSpell)
    };

    class Letusio : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Letusio; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            // The elements point to const, so callers can read the spell's numbers through them
            // but not change the catalogue.
            return framework::Sequence<const ISpellData*>::From({&_manaRestoreSpell});
        }

        ManaRestoreSpellData _manaRestoreSpell;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _manaRestoreSpell)
    };

    class Regutis : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Regutis; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_frostBiteSpellData});
        }

        FrostBiteSpellData _frostBiteSpellData;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _frostBiteSpellData)
    };

    class Tiada : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Tiada; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_spellData});
        }

        // Same field name as in Daheim but another type; the two classes are siblings, so the
        // names do not clash.
        ShieldAuraSpellData _spellData;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _spellData)
    };

    // Declared last but yielded first, at index 0, with Tiada next at index 1.
    class Daheim : public AbstractHeroCard<AbstractHeroUpgrade> {
    public:
        Cards Type() const override { return Cards::Daheim; }
        framework::Sequence<const ISpellData*> GetAdditionsSpells() const override {
            return framework::Sequence<const ISpellData*>::From({&_spellData});
        }

        CriticalDamageSpellData _spellData;
        ENGINE_FIELDS_WITH_BASE(AbstractHeroCard<AbstractHeroUpgrade>, _spellData)
    };

    using HeroesCardsConfigBase::Get;
    // The order is written out in the definition, so moving the fields below does not change what
    // callers see.
    framework::Sequence<const IHeroCardData*> AllCardsTyped() const override;
    // The definition of a hero; none stored for it fails with "Not Finded type: <name>".
    const IHeroCardData& Get(Cards type) const override;
    // The icon of a kind of card reward not yet drawn.
    const std::string& Get(CardsTypes cardsType) const { return _cardsTypes.Item(cardsType).ico; }

    // Read by Get(CardsTypes), which returns a reference to the string kept here rather than a
    // copy.
    framework::InspectorMap<CardsTypes, CardTypeData> _cardsTypes;
    // The heroes are parts of the catalogue object, so a copied catalogue has definitions at other
    // addresses. That matters where definitions are compared by pointer, as in
    // CardsDataEnurableHandler::Exclude: a pointer from one catalogue excludes nothing from the
    // sequence of another.
    Aldero aldero;
    Dionl dionl;
    Grodah grodah;
    Vatuoka vatuoka;
    Omurus omurus;
    Grotaon grotaon;
    Avesy avesy;
    Auloka auloka;
    Sihetius sihetius;
    Vulunis vulunis;
    Letusio letusio;
    Regutis regutis;
    SpiritGrave spiritGrave;
    Tiada tiada;
    Daheim daheim;
    // Names the 16 fields of this class: the icon map and the 15 heroes. The macro works from the
    // names given, so a field added above is not picked up until it is listed here.
    ENGINE_FIELDS_WITH_BASE(HeroesCardsConfigBase, _cardsTypes, aldero, dionl, grodah, vatuoka, omurus,
                            grotaon, avesy, auloka, sihetius, vulunis, letusio, regutis, spiritGrave, tiada,
                            daheim)
};

}  // namespace data
