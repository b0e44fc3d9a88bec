/*
 * Makes playing a spell card cost its team elixir and use the card up. Init keeps one entry per
 * card instance, holding the subscriptions to its death and to each of its spell models. A use of
 * one of those models runs OnUse, which looks up the elixir of the card's current team through the
 * function given at construction, lowers it and kills the card.
 */
#include "battle/table/SpellCardLevelIniter.h"

#include <algorithm>
#include <string>

#include "battle/cards/SpellCard.h"
#include "battle/spells/SpellModel.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/LevelElixirManager.h"
#include "engine/core/Enum.h"
#include "engine/core/NumberText.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/TextDecorator.h"

namespace battle {

SpellCardLevelIniter::SpellCardLevelIniter(FuncGetLevelTeamData funcGetLevelTeamData)
    : _funcGetLevelTeamData(std::move(funcGetLevelTeamData)) {}

void SpellCardLevelIniter::Init(SpellCard* spellCard) {
    const int id = spellCard->GetInstanceID();
    // Tested with count, which adds no entry. A second round of subscriptions would make one use
    // charge the card twice.
    if (_datas.count(id)) {
        framework::CustomDebug::LogError("Spell Card was inited!");
        return;
    }
    Data& data = _datas[id];
    data.card = spellCard;
    // The listener of the death only lets go of itself; the entry stays.
    data.killed = spellCard->OnKilled().Subscribe([this, id](AbstractCard*) { _datas[id].killed.Reset(); });
    for (SpellModel* model : spellCard->SpellModels())
        data.uses.emplace_back(model->OnUse().Subscribe([this, spellCard](AbstractCard*) { OnUse(spellCard); }));
}

void SpellCardLevelIniter::OnUse(SpellCard* card) {
    framework::CustomDebug::Log(framework::TextDecorator::TagColor("Use SpellCard", engine::Color(0, 1, 0, 1)));
    const data::Teams team = card->CurrentTeam();
    framework::ValueComponent& elixir = _funcGetLevelTeamData(team).ElixirManager().elixir();
    const float cost = static_cast<float>(card->ElixirCost());
    // A play its team cannot pay for is refused before it gets here; kept as the last line of defence.
    if (elixir.Current() < cost)
        framework::CustomDebug::LogError("Team [" + engine::Enum<data::Teams>::Name(team) +
                                         "] Elixir = " + engine::NumberText(elixir.Current()) +
                                         " is smaller than ElixirCost in SpellCard " + card->Model()->Data().Caption());
    // The shortage above is only logged and the play goes on, so the clamp matters: 3 elixir
    // against a cost of 5 leaves 0, not -2.
    elixir.SetCurrent(std::max(elixir.Current() - cost, 0.f));
    card->Kill();
}

}  // namespace battle
