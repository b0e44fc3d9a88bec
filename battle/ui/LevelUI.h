#pragma once
// The root of the battle screen: the level controller reaches every element of the screen through it (the
// elixir bars, the turn visual, the warnings, the opening and end visuals, the no-internet dialog and the
// result panel). It only shows things and forwards refusals to the warnings; the rules live elsewhere.
// The result panel is hidden from the moment the screen is made until the battle's result shows it.
#include <concepts>

#include "battle/ui/BaseSpellButton.h"
#include "engine/core/CachedCast.h"
#include "battle/ui/ElixirBarUI.h"
#include "battle/ui/LevelResultUI.h"
#include "battle/ui/TurnsVisualizer.h"
#include "battle/ui/VisualEndGame.h"
#include "battle/ui/VisualStartLevel.h"
#include "battle/ui/WarningsUI.h"
#include "data/enums/Teams.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/BaseModal.h"

namespace battle {

using data::Teams;

// The spell targeting's link line from a dragged spell to its target (made by the targeting).
class EffectLinkToTargetUI;

class LevelUI : public engine::Behaviour {
public:
    // The four refusals of one card's spell targeting that the screen turns into warnings.
    struct SpellsRefusals {
        engine::EventView<> noTarget;                          // -> NoTarget
        engine::EventView<BaseSpellButton*> whileSilenced;     // -> CanNotCastSpellWhileSilenced
        engine::EventView<BaseSpellButton*> passiveSpell;      // -> CanNotUsePassiveSpell
        engine::EventView<BaseSpellButton*> notEnoughMana;     // -> CanNotUseSpellNotEnoughMana
    };

    battle::VisualEndGame* VisualEndGame() const { return _visualEndGame.TryGet(); }
    LevelResultUI* Result() const { return _result.TryGet(); }
    WarningsUI* Warnings() const { return _warnings.TryGet(); }
    framework::BaseModal* ModalNoInternet() const { return _modalNoInternet.TryGet(); }
    battle::VisualStartLevel* VisualStartLevel() const { return _visualStartLevel.TryGet(); }
    engine::Canvas* Canvas() const { return _canvas.TryGet(); }
    // The targeting's link (declared by the targeting, so read through its own type).
    template <class T = EffectLinkToTargetUI>
    T* EffectLinkToTarget() const {
        return engine::CachedCast<T*>(_effectLinkToTarget.TryGet());
    }

    void Init() {}
    // The elixir bar of the team; a team without a bar fails the map's lookup.
    ElixirBarUI* GetElixirBarByTeam(Teams team) const { return _teamsElixirBars.Item(team).Get(); }
    // For each human card with spells that enters the battle area: its targeting's refusals blink the
    // warnings. The subscriptions are this screen's, so a refusal after the screen is gone calls nothing.
    void OnAddedSpellsHandler(SpellsRefusals refusals);
    // The same, read from the targeting's card spells handler (its four refusal events).
    template <class TSpellsHandler>
        requires requires(TSpellsHandler& h) {
            { h.OnCanNotUseSpellNoTarget() } -> std::convertible_to<engine::EventView<>>;
        }
    void OnAddedSpellsHandler(TSpellsHandler& spellsHandler) {
        OnAddedSpellsHandler(SpellsRefusals{spellsHandler.OnCanNotUseSpellNoTarget(),
                                            spellsHandler.OnCanNotUseSpellWhileSilenced(),
                                            spellsHandler.OnCanNotUsePassiveSpell(),
                                            spellsHandler.OnCanNotUseSpellNotEnoughMana()});
    }
    // Forwards to the turn visual.
    void OnStartTurn(Teams currentTeamTurn);

    // Designer wiring.
    void SetVisualEndGame(battle::VisualEndGame* visual) { _visualEndGame = visual; }
    void SetResult(LevelResultUI* result) { _result = result; }
    void SetWarnings(WarningsUI* warnings) { _warnings = warnings; }
    void SetElixirBar(Teams team, ElixirBarUI* bar) { _teamsElixirBars.AddEntry(team, engine::Ref<ElixirBarUI>(bar)); }
    template <class T = EffectLinkToTargetUI>
    void SetEffectLinkToTarget(T* link) {
        _effectLinkToTarget = static_cast<engine::Behaviour*>(link);
    }
    void SetModalNoInternet(framework::BaseModal* modal) { _modalNoInternet = modal; }
    void SetVisualStartLevel(battle::VisualStartLevel* visual) { _visualStartLevel = visual; }
    void SetTurnsVisualizer(TurnsVisualizer* visualizer) { _turnsVisualizer = visualizer; }
    void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

protected:
    void Awake() override;

private:
    void Blink(WarningsUI::Type type);

    engine::Ref<battle::VisualEndGame> _visualEndGame;
    engine::Ref<LevelResultUI> _result;
    engine::Ref<WarningsUI> _warnings;
    framework::InspectorDictionary<Teams, engine::Ref<ElixirBarUI>> _teamsElixirBars;
    engine::Ref<engine::Behaviour> _effectLinkToTarget;
    engine::Ref<framework::BaseModal> _modalNoInternet;
    engine::Ref<battle::VisualStartLevel> _visualStartLevel;
    engine::Ref<TurnsVisualizer> _turnsVisualizer;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace battle
