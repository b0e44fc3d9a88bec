#pragma once
// Rules fixed at build time that several parts of the game share: battle numbers, deck capacities, the
// weights of the computer player's spell rating, text colours and the cards every profile starts with.
#include <vector>

#include "data/enums/Cards.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace data {

class GameConstants {
public:
    GameConstants() = delete;

    static constexpr int ELIXIR_DEFAULT = 2;
    static constexpr int ELIXIR_INCREASE_BY_TURN = 1;
    static constexpr int ADD_ELIXIR_TO_FIRST_TEAM_OF_TURN = 1;
    static constexpr int DECREASE_HP_WHEN_NO_CARDS_IN_BATTLE_AREA = 1;
    static constexpr int INCREASE_MANA_BY_TURN = 1;
    static constexpr int BattleDeckHeroesCardsCapacity = 4;
    static constexpr int BattleDeckSpellsCardsCapacity = 2;
    // The hero cards every profile owns, in this order.
    static const std::vector<Cards>& DEFAULT_CARDS();

    // The fewest cards of each kind that the battle deck screen lets the player keep placed.
    struct BattleDeck {
        static constexpr int MIN_CAPACITY_HEROES_CARDS = 2;
        static constexpr int MIN_CAPACITY_SPELL_CARDS = 0;
    };

    // Weights of the spell rating the computer player chooses spells by.
    struct Coefficients {
        static constexpr float DAMAGE = 0.4f;
        static constexpr float PERCENT_RESIST_DAMAGE = 0.001f;
        static constexpr float PERCENT_RETURN_DAMAGE = 0.0008f;
        static constexpr float HEALTH = 0.7f;
        static constexpr float HEALTH_REGEN = 0.2f;
        static constexpr float MANA = 0.01f;
        static constexpr float MANA_OPPONENT_DECREESE = 0.004f;
        static constexpr float MANA_REGEN = 0.001f;
        static constexpr float MANA_COST = -0.02f;
        static constexpr float ELIXIR_REGEN = 0.7f;
        static constexpr float SILENCE = 0.6f;
        static constexpr float TURN_ACTION = 0.99f;
        static constexpr float INCREASE_DAMAGE_STAT = 0.1f;
        static constexpr float DECREASE_DAMAGE_STAT = 0.1f;
        static constexpr float ACTIVE_SPELL = 1.0f;
        static constexpr float PASSIVE_SPELL = 1.2f;
        static constexpr float KILL_CARD = 2.5f;
    };

    // Text-table keys that caption two extra spell numbers (shown with " %" appended).
    struct Stats {
        static constexpr const char* ADDITION_DAMAGE = "ADDITION_DAMAGE";
        static constexpr const char* DROP_PERCENT = "DROP_PERCENT";
    };

    struct Colors {
        static constexpr engine::Color heroCardCaption{0, 1, 1, 1};
        static constexpr engine::Color spellCardCaption{1, 0, 1, 1};
        static constexpr engine::Color spellCaption{1, 235.f / 255.f, 4.f / 255.f, 1};
        static constexpr engine::Color field{0, 0, 0, 1};
    };

    struct CardsData {
        // A new list on each read: the hero card enum type, then the spell card enum type.
        static std::vector<const engine::EnumType*> AllTypes();
    };
};

}  // namespace data
