#pragma once
// Wires the spell cards of a battle: each gets the drag onto a target with its highlight (green over a card
// of its own team, red over an opponent's); a spell card that is played pays its elixir cost from its team's
// elixir and is consumed (killed). Its listener follows the spell's own effect, so the card is paid for and
// killed only after the effect is done.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/targeting/CardShaderingSelect.h"
#include "battle/targeting/SpellCardHandler.h"

#include "data/enums/Teams.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Canvas;
}

namespace battle {

class AbstractCard;
class IReadOnlyLevelTeamData;
class SpellCard;

class SpellCardLevelIniter {
public:
    using FuncGetLevelTeamData = std::function<const IReadOnlyLevelTeamData&(data::Teams)>;

    using FuncGetCards = SpellCardHandler::FuncGetCards;

    // The battle canvas (the one the cards lie on), the card dragger, the battle area's cards, the records.
    SpellCardLevelIniter(engine::Canvas* canvas, CardDragger* cardDragger, FuncGetCards funcGetCards,
                         FuncGetLevelTeamData funcGetLevelTeamData);
    SpellCardLevelIniter(const SpellCardLevelIniter&) = delete;
    SpellCardLevelIniter& operator=(const SpellCardLevelIniter&) = delete;

    // Makes the card's drag handler and highlight and listens to the card's spells, its death and its drag;
    // a card set up twice is logged ("Spell Card was inited!") and left as it was.
    void Init(SpellCard* spellCard);

    // The drag handler and the highlight of a spell card set up here; none for another card.
    SpellCardHandler* GetSpellCardHandler(const SpellCard* spellCard) const;
    CardShaderingSelect* GetCardShaderingSelect(const SpellCard* spellCard) const;

private:
    struct Data {
        engine::Ref<SpellCard> card;
        std::unique_ptr<SpellCardHandler> spellCardHandler;
        std::unique_ptr<CardShaderingSelect> cardShaderingSelect;
        engine::ScopedSubscription killed;
        engine::ScopedSubscription selecting;
        std::vector<engine::ScopedSubscription> uses;
    };
    void OnSelecting(SpellCard* card, AbstractCard* target);
    void OnNoTargetSpell(SpellCard* card);
    void OnUse(SpellCard* card);
    CardShaderingSelect* Shadering(const SpellCard* card) const { return GetCardShaderingSelect(card); }

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<CardDragger> _cardDragger;
    FuncGetCards _funcGetCards;
    FuncGetLevelTeamData _funcGetLevelTeamData;
    // By the spell card object's instance id; an entry stays after its card's death.
    std::map<int, Data> _datas;
};

}  // namespace battle
