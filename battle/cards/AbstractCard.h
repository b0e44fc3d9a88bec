#pragma once
// A card object: the in-battle, on-screen instance of one card model. The cards factory makes it from a
// template and initialises it with the model, the battle area and a getter of a team's elixir; the level
// then sets its team. It lies in its team's hand and, for hero cards, later on the shared battle area.
// Outside a battle (lobby previews, rewards) it is initialised without a battle area and elixir source and
// only shows the card.
//
// A kill takes KillingDuration seconds: it raises onKilling as it starts (the card's views fade it out
// meanwhile) and onKilled at the end; the wait is bound to the card, so nothing of it runs once the card (or
// its scene) is gone. Only a living card can be killed: a second kill while it is dying does nothing.
#include <memory>

#include "battle/cards/CardArtSystem.h"
#include "battle/cards/CardMarkers.h"
#include "battle/cards/ICard.h"
#include "battle/spells/ISpellPrefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/effects/ShadersManager.h"
#include "progress/models/AbstractCardModel.h"

namespace battle {

class BaseCardsManager;

class AbstractCard : public engine::Behaviour,
                     public virtual ICard,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    ~AbstractCard() override;

    // ---- ICard
    engine::EventView<AbstractCard*> OnPointerDown() override { return engine::EventView<AbstractCard*>(onPointerDown); }
    engine::EventView<AbstractCard*> OnPointerUp() override { return engine::EventView<AbstractCard*>(onPointerUp); }
    engine::EventView<AbstractCard*> OnKilled() override { return engine::EventView<AbstractCard*>(onKilled); }
    // Raised with the card as its kill starts, Status already Killing: its views fade it out over
    // KillingDuration seconds.
    engine::EventView<AbstractCard*> OnKilling() { return engine::EventView<AbstractCard*>(onKilling); }
    engine::Vector3 Position() const override;
    Teams CurrentTeam() const override { return _currentTeam; }
    CardAliveStates Status() const override { return _status; }
    CardArtSystem* ArtSystem() const override { return _artSystem.TryGet(); }
    CardMarkers* Markers() const override { return _markers.TryGet(); }
    framework::ShadersManager* ShadersManager() const override { return _shadersManager.get(); }
    const progress::AbstractCardModel* Model() const override { return _model.get(); }
    int ElixirCost() const override;

    // Set by the level right after Init.
    void SetCurrentTeam(Teams team) { _currentTeam = team; }
    const std::shared_ptr<progress::AbstractCardModel>& ModelPtr() const { return _model; }
    // Raised with the card at the end of Init.
    engine::EventView<AbstractCard*> OnInited() { return engine::EventView<AbstractCard*>(onInited); }
    bool IsInited() const { return _isInited; }
    float KillingDuration() const { return _killingDuration; }
    // Never below 0 (0 lets a dead card leave on the next delayed action).
    void SetKillingDuration(float seconds) { _killingDuration = seconds < 0 ? 0 : seconds; }

    // battleCardsManager and funcGetElixir are none outside a battle.
    virtual void Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager* battleCardsManager,
                      FuncGetElixir funcGetElixir);
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Starts the kill of a living card; a card already dying or dead is left alone.
    virtual void Kill();

    // A team's elixir through the getter given to Init; none outside a battle.
    framework::ValueComponent* GetElixir(Teams team) const { return _funcGetElixir ? _funcGetElixir(team) : nullptr; }

    // Designer wiring.
    void SetImage(engine::Image* image) { _image = image; }
    void SetCaption(engine::Text* text) { _caption = text; }
    void SetTxtElixirCost(engine::Text* text) { _txtElixirCost = text; }
    void SetTxtTier(engine::Text* text) { _txtTier = text; }
    void SetImgBodyTier(engine::Image* image) { _imgBodyTier = image; }
    void SetArtSystem(CardArtSystem* artSystem) { _artSystem = artSystem; }
    void SetMarkers(CardMarkers* markers) { _markers = markers; }

protected:
    AbstractCard() = default;
    void SetInited() {
        _isInited = true;
        onInited.Invoke(this);
    }

    FuncGetElixir _funcGetElixir;
    float _killingDuration = 0;

private:
    void BaseInit();
    void Killed();

    engine::Event<AbstractCard*> onPointerDown;
    engine::Event<AbstractCard*> onPointerUp;
    engine::Event<AbstractCard*> onKilled;
    engine::Event<AbstractCard*> onKilling;
    engine::Event<AbstractCard*> onInited;

    Teams _currentTeam = Teams::Undefined;
    CardAliveStates _status = CardAliveStates::Alive;
    bool _isInited = false;
    std::shared_ptr<progress::AbstractCardModel> _model;
    std::unique_ptr<framework::ShadersManager> _shadersManager;
    engine::CoroutineHandle _killedAction;

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _txtElixirCost;
    engine::Ref<engine::Text> _txtTier;
    engine::Ref<engine::Image> _imgBodyTier;
    engine::Ref<CardArtSystem> _artSystem;
    engine::Ref<CardMarkers> _markers;
};

}  // namespace battle
