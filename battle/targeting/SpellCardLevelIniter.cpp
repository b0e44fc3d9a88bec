/*
 * Keeps one entry per spell card, keyed by instance id, that owns its drag handler, its highlight
 * and the subscriptions joining them. During a drag the handler's selection events colour or clear
 * the highlight. When one of the card's spell models reports its use, the highlight is cleared,
 * the cost is taken from the elixir of the card's team and the card is killed.
 */
#include "battle/targeting/SpellCardLevelIniter.h"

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

SpellCardLevelIniter::SpellCardLevelIniter(engine::Canvas* canvas, CardDragger* cardDragger, FuncGetCards funcGetCards,
                                           FuncGetLevelTeamData funcGetLevelTeamData)
    : _canvas(canvas),
      _cardDragger(cardDragger),
      _funcGetCards(std::move(funcGetCards)),
      _funcGetLevelTeamData(std::move(funcGetLevelTeamData)) {}

SpellCardHandler* SpellCardLevelIniter::GetSpellCardHandler(const SpellCard* spellCard) const {
    if (!spellCard) return nullptr;
    // Looks up with find, so asking about a card that was not set up adds no entry.
    auto it = _datas.find(spellCard->GetInstanceID());
    return it == _datas.end() ? nullptr : it->second.spellCardHandler.get();
}

CardShaderingSelect* SpellCardLevelIniter::GetCardShaderingSelect(const SpellCard* spellCard) const {
    if (!spellCard) return nullptr;
    auto it = _datas.find(spellCard->GetInstanceID());
    return it == _datas.end() ? nullptr : it->second.cardShaderingSelect.get();
}

// Needs a card that is not null, since its id is read at once. The id check comes before the entry
// is made, so a second call leaves the existing handler and subscriptions alone.
void SpellCardLevelIniter::Init(SpellCard* spellCard) {
    const int id = spellCard->GetInstanceID();
    if (_datas.count(id)) {
        framework::CustomDebug::LogError("Spell Card was inited!");
        return;
    }
    // A map keeps its entries in place when others are added, so this reference holds for the
    // whole set-up.
    Data& data = _datas[id];
    data.card = spellCard;
    data.spellCardHandler = std::make_unique<SpellCardHandler>(_canvas.TryGet(), spellCard, _cardDragger.TryGet(), _funcGetCards);
    data.cardShaderingSelect = std::make_unique<CardShaderingSelect>();
    // The listener of the death only lets go of itself; the entry stays.
    data.killed = spellCard->OnKilled().Subscribe([this, id](AbstractCard*) { _datas[id].killed.Reset(); });
    for (SpellModel* model : spellCard->SpellModels())
        data.uses.emplace_back(model->OnUse().Subscribe([this, spellCard](AbstractCard*) { OnUse(spellCard); }));
    data.selecting = data.spellCardHandler->OnSelecting().Subscribe(
        [this, spellCard](AbstractCard* target) { OnSelecting(spellCard, target); });
    data.spellCardHandler->onNoTargetSpell = [this, spellCard] { OnNoTargetSpell(spellCard); };
}

void SpellCardLevelIniter::OnSelecting(SpellCard* card, AbstractCard* target) {
    CardShaderingSelect* shadering = Shadering(card);
    // Runs on each frame with a target, so TryShadering gets the same card again and again while
    // the finger rests on it.
    if (!shadering || !target) return;
    const bool ownTeam = target->CurrentTeam() == card->CurrentTeam();
    shadering->TryShadering(target, ownTeam ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}

void SpellCardLevelIniter::OnNoTargetSpell(SpellCard* card) {
    if (CardShaderingSelect* shadering = Shadering(card)) shadering->UnShadering();
}

void SpellCardLevelIniter::OnUse(SpellCard* card) {
    framework::CustomDebug::Log(framework::TextDecorator::TagColor("Use SpellCard", engine::Color(0, 1, 0, 1)));
    // The highlight goes first, while the card has not yet been killed.
    OnNoTargetSpell(card);
    const data::Teams team = card->CurrentTeam();
    framework::ValueComponent& elixir = _funcGetLevelTeamData(team).ElixirManager().elixir();
    const float cost = static_cast<float>(card->ElixirCost());
    // A play its team cannot pay for is refused before it gets here; kept as the last line of defence.
    if (elixir.Current() < cost)
        framework::CustomDebug::LogError("Team [" + engine::Enum<data::Teams>::Name(team) +
                                         "] Elixir = " + engine::NumberText(elixir.Current()) +
                                         " is smaller than ElixirCost in SpellCard " + card->Model()->Data().Caption());
    // A shortage is logged but does not stop the play: with 2 elixir and a cost of 3 the result is
    // max(-1, 0) = 0.
    elixir.SetCurrent(std::max(elixir.Current() - cost, 0.f));
    // Comes last, after the team and the cost have been read from the card.
    card->Kill();
}

}  // namespace battle
