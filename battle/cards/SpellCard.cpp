/*
 * Plays a one-shot spell paid for in the team's elixir. Init builds the spell's model, hangs the
 * elixir check on it and makes its effect object; Use only hands the target to the model. Init
 * must run before Use, which takes the model as present.
 */
#include "battle/cards/SpellCard.h"

#include "battle/spells/SpellFactory.h"
#include "data/GameConstants.h"
#include "engine/core/Enum.h"
#include "engine/core/NumberText.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/TextDecorator.h"

namespace battle {

SpellCard::SpellCard() { _killingDuration = KILLING_DURATION; }

SpellCard::~SpellCard() = default;

std::span<SpellModel* const> SpellCard::SpellModels() const {
    // Views the member pointer as a one-element array, so the span must not outlive the card;
    // before Init it is empty.
    return _spellModelInList ? std::span<SpellModel* const>(&_spellModelInList, 1) : std::span<SpellModel* const>();
}

void SpellCard::Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager* battleCardsManager,
                     FuncGetElixir funcGetElixir) {
    // Read before cardModel is moved from on the next line; later steps reach the model through
    // Model().
    const int upgradeIndex = cardModel->Tier() - 1;
    AbstractCard::Init(std::move(cardModel), battleCardsManager, std::move(funcGetElixir));
    _spellCardData = &dynamic_cast<const data::ISpellCardData&>(Model()->Data());
    _spellModel = std::make_unique<SpellModel>(_spellCardData->SpellData(), upgradeIndex);
    _spellModelInList = _spellModel.get();
    _spellModel->SetUseCheck([this](bool logRefusal) { return CanPay(logRefusal); });
    _spellPrefab = SpellFactory::Create(*_spellModel, _funcGetElixir);
    SetInited();
}

bool SpellCard::CanPay(bool logRefusal) const {
    const framework::ValueComponent* elixir = GetElixir(CurrentTeam());
    // A team without an elixir counter plays free. Otherwise an exact match is enough: 4 elixir
    // pays a cost of 4, 3.9 does not.
    if (!elixir || elixir->Current() >= static_cast<float>(ElixirCost())) return true;
    if (logRefusal)
        framework::CustomDebug::LogError("Team [" + std::string(engine::Enum<Teams>::Name(CurrentTeam())) +
                                         "] Elixir = " + engine::NumberText(elixir->Current()) +
                                         " is smaller than ElixirCost in SpellCard " + Model()->Data().Caption());
    return false;
}

bool SpellCard::Use(AbstractCard* target) {
    if (target == this)
        framework::CustomDebug::LogError(
            "SpellCard [" + framework::TextDecorator::TagColor(Model()->Data().Caption(), data::GameConstants::Colors::spellCardCaption) +
            "] Use on self!");
    return _spellModel->Use(target);
}

}  // namespace battle
