#pragma once
// The object templates of the two kinds of card object, "Cards/HeroCard" and "Cards/SpellCard": a framed
// card of 200 x 280 design units (one world unit is 200 design units on the battle board) with the picture,
// the name, the elixir cost, the tier badge coloured by rarity, and for hero cards the HP, mana and damage.
namespace scenes {

class CardTemplates {
public:
    static constexpr const char* HERO_CARD = "Cards/HeroCard";
    static constexpr const char* SPELL_CARD = "Cards/SpellCard";
    // The items of a hero card's rows: a buff icon with its bar of turns left, and the two spell buttons.
    static constexpr const char* BUFF_ITEM = "Cards/BuffItem";
    static constexpr const char* ACTIVE_SPELL_BUTTON = "Cards/ActiveToTargetSpellButton";
    static constexpr const char* PASSIVE_SPELL_BUTTON = "Cards/PassiveSpellButton";
    // The floating texts over a hero card: damage taken, healing, and its damage raised or lowered.
    static constexpr const char* DAMAGE_TEXT = "Cards/DamageText";
    static constexpr const char* HEALING_TEXT = "Cards/HealingText";
    static constexpr const char* DAMAGE_INCREASE_TEXT = "Cards/DamageIncreaseText";
    static constexpr const char* DAMAGE_DECREASE_TEXT = "Cards/DamageDecreaseText";
    static constexpr float WIDTH = 200;
    static constexpr float HEIGHT = 280;

    CardTemplates() = delete;
    // Registers both templates (again: the same builders).
    static void Register();
};

}  // namespace scenes
