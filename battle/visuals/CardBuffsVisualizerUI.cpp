/*
 * Keeps a row of icons in step with a buffs handler. Init draws the buffs already held, then the
 * handler's events add icons, remove them and refresh their bars. Icons and buffs are matched by
 * instance id alone, and each bar is computed afresh from the handler's record, so no turn count
 * is stored here.
 */
#include "battle/visuals/CardBuffsVisualizerUI.h"

#include "battle/cards/HeroCard.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace battle {

void CardBuffsVisualizerUI::SetCard(HeroCard* card) {
    _onCardIniting.Reset();
    if (card) _onCardIniting = card->OnIniting().Subscribe([this](HeroCard* c) { Init(c->BuffsHandler(), c); });
}

void CardBuffsVisualizerUI::Init(BuffsHandler& buffsHandler, engine::Object* owner) {
    _buffsHandler = &buffsHandler;
    _handlerOwner = owner;
    // An empty reference alone can't tell "no owner was given" from "the owner is gone"; Handler
    // needs this flag to return null only in the second case.
    _hasOwner = owner != nullptr;
    _onNextTurn = buffsHandler.OnNextTurn().Subscribe([this] { UpdateBars(); });
    // Buffs held before this call raise no added event here, so they are drawn directly.
    for (const auto& buff : buffsHandler.Items()) ShowBuff(*buff);
    _onAdded = buffsHandler.OnAdded().Subscribe([this](AbstractBuff* buff) { ShowBuff(*buff); });
    _onRemoved = buffsHandler.OnRemoved().Subscribe([this](AbstractBuff* buff) { DestroyBy(buff->instatiateId); });
    _onAddeTurns = buffsHandler.OnAddeTurnsToRemoveBuff().Subscribe([this](const BuffsHandler::TurnsToRemoveBuff* record) {
        if (BuffItemUI* item = FindBy(record->buff->instatiateId)) UpdateBar(*item);
    });
}

BuffsHandler* CardBuffsVisualizerUI::Handler() const {
    if (_hasOwner && !_handlerOwner) return nullptr;
    return _buffsHandler;
}

void CardBuffsVisualizerUI::ShowBuff(const AbstractBuff& buff) {
    Add(BuffsConfig::Instance().GetByType(buff.Type()), buff.instatiateId);
}

BuffItemUI* CardBuffsVisualizerUI::Add(const BuffsConfig::BuffData& buffData, int instatiateId) {
    BuffItemUI* item = _buffs.CreateNewItem();
    // The id must be set before UpdateBar runs below, because the bar's record is looked up by it.
    item->Init(instatiateId);
    item->SetSprite(buffData.ico.empty() ? nullptr : engine::Sprite::Load(buffData.ico));
    // Any effect type other than Possitive gets the red bar.
    item->AmountBarUI()->ChangeState(buffData.effectType == BuffsConfig::BuffData::EffectTypes::Possitive
                                         ? framework::AmountBarUI::State::Green
                                         : framework::AmountBarUI::State::Red);
    item->Anims()->Play(BuffItemAnimsUI::Anims::ScalingUpBlink);
    UpdateBar(*item);
    return item;
}

void CardBuffsVisualizerUI::DestroyBy(int instatiateId) {
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(DestroyRoutine(instatiateId));
        return;
    }
    // Off screen there is no shrink to play, and a timed removal could not run: the icon goes at once.
    if (BuffItemUI* item = FindBy(instatiateId)) _buffs.DestroyAt(_buffs.IndexOf(item));
}

BuffItemUI* CardBuffsVisualizerUI::FindBy(int instatiateId) const {
    for (BuffItemUI* item : _buffs.Items())
        if (item && item->InstantiateId() == instatiateId) return item;
    return nullptr;
}

void CardBuffsVisualizerUI::UpdateBar(BuffItemUI& item) {
    framework::AmountBarUI* bar = item.AmountBarUI();
    BuffsHandler* handler = Handler();
    const BuffsHandler::TurnsToRemoveBuff* record = handler ? handler->FindTurnsToRemoveBuff(item.InstantiateId()) : nullptr;
    if (!record) {
        bar->Hide();
        return;
    }
    // Undoes an earlier Hide, since a buff can receive its limit after its icon was made. The
    // casts below keep the fraction: 1 turn left of 4 fills 0.25, where integer division would
    // give 0.
    bar->Show();
    // A limit of 0 or less (removed at the next turn start) shows an empty bar rather than a division by 0.
    bar->SetFillAmount(record->maxTurns > 0
                           ? static_cast<float>(record->leftTurns) / static_cast<float>(record->maxTurns)
                           : 0.f);
}

void CardBuffsVisualizerUI::UpdateBars() {
    for (BuffItemUI* item : _buffs.Items())
        if (item) UpdateBar(*item);
}

engine::Coroutine CardBuffsVisualizerUI::DestroyRoutine(int instatiateId) {
    // Held as a reference across the wait, because the icon can be destroyed in the meantime.
    engine::Ref<BuffItemUI> item = FindBy(instatiateId);
    if (!item) co_return;
    item->Anims()->Play(BuffItemAnimsUI::Anims::ScalingToZero);
    co_await engine::WaitForSeconds(TIME_TO_DESTROY);
    // The index is looked up after the wait, as other removals during the shrink can move the icon
    // within the row. An icon that is already gone is left alone.
    const int index = _buffs.IndexOf(item.TryGet());
    if (item && index >= 0) _buffs.DestroyAt(index);
}

}  // namespace battle
