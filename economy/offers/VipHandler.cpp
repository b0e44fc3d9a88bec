#include "economy/offers/VipHandler.h"

#include <algorithm>

#include "data/economy/Purchases.h"
#include "economy/shop/OfferGrants.h"
#include "economy/timed/ClockJump.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"

namespace economy {

namespace {
// The furthest VIP's end can lie ahead of now: seven days for each VIP purchase (a grant while VIP is on adds
// seven days to its end), and seven days when none was counted.
framework::TimeSpan LongestVip(const progress::Progress& saved) {
    int purchases = 0;
    for (const auto& purchase : saved.premiumShop.purchasesData.purchases)
        if (purchase.purchaseType == data::Purchases::VIP ||
            purchase.purchaseType == data::Purchases::VIP_discount)
            purchases += purchase.purchasedQuantity;
    return framework::TimeSpan::FromDays(OfferGrants::VIP_DAYS * std::max(purchases, 1));
}
}  // namespace

void VipHandler::Run() {
    Bound().unlockAtNextPass = true;
    Loop().Run(&Pass);
}

void VipHandler::Stop() {
    Loop().Stop();
    Unbind();
}

bool VipHandler::IsActiveVip() {
    const progress::Progress* saved = progress::Progress::Instance();
    return saved && saved->game.isActiveVip;
}

framework::DateTime VipHandler::DateTimeEndVip() {
    const progress::Progress* saved = progress::Progress::Instance();
    return saved ? saved->game.dateTimeEndVip : framework::DateTime();
}

void VipHandler::SetDateTimeEndVip(framework::DateTime value) {
    if (progress::Progress* saved = progress::Progress::Instance()) saved->game.dateTimeEndVip = value;
}

void VipHandler::Pass() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;  // the application is quitting
    Follow(*saved);
    auto& game = saved->game;
    const auto now = framework::ServerClock::Now();
    // An end set under a clock that ran ahead (or a clock gone back since) lies no further ahead than the
    // purchases give.
    ClockJump::BringBackWithinPeriod(game.dateTimeEndVip, now, LongestVip(*saved), "VipHandler: the VIP end");
    // VIP is on exactly while its end lies ahead. An end that has passed is noticed before anything is
    // unlocked: an expired VIP unlocks nothing. A VIP switched off by a clock that ran ahead comes back on
    // once the clock shows its end ahead again.
    const bool ended = framework::GameFuncs::IsTimeUp(framework::Difference(now, game.dateTimeEndVip));
    if (game.isActiveVip && ended)
        DisableVip();
    else if (!game.isActiveVip && !ended)
        EnableVip();
    Binding& bound = Bound();
    if (bound.unlockAtNextPass) {
        bound.unlockAtNextPass = false;
        if (game.isActiveVip) TryUnlockBoxes();
    }
}

bool VipHandler::IsFollowing(progress::Progress& saved) {
    const Binding& bound = Bound();
    if (bound.progress.TryGet() != &saved || bound.game.IsEmpty()) return false;
    const auto& slots = saved.slotsBoxUnlocking.Items();
    if (slots.size() != bound.slots.size()) return false;
    std::size_t i = 0;
    for (const auto& slot : slots) {
        const SlotListener& listener = bound.slots[i++];
        if (listener.slot != &slot || listener.token.IsEmpty()) return false;
    }
    return true;
}

void VipHandler::Follow(progress::Progress& saved) {
    if (IsFollowing(saved)) return;
    const bool wasBound = Bound().progress.TryGet() != nullptr || !Bound().slots.empty();
    Unbind();
    Binding& bound = Bound();
    bound.progress = engine::Ref<progress::Progress>(&saved);
    for (auto& slot : saved.slotsBoxUnlocking.Items())
        bound.slots.push_back({&slot, slot.OnStartUnlocking().Subscribe(&Slot_onStartUnlocking)});
    bound.game = saved.game.OnActiveVIP().Subscribe(&Game_OnActiveVIP);
    // A slot of the new sections may have started unlocking before the service heard of them.
    if (wasBound) bound.unlockAtNextPass = true;
}

void VipHandler::Unbind() {
    Binding& bound = Bound();
    bound.game.Remove();
    for (auto& listener : bound.slots) listener.token.Remove();
    bound.slots.clear();
    bound.progress = engine::Ref<progress::Progress>();
}

void VipHandler::Slot_onStartUnlocking(progress::SlotBoxUnlocking& slot) {
    const progress::Progress* saved = Bound().progress.TryGet();
    if (saved && saved->game.isActiveVip) slot.Unlock();
}

void VipHandler::Game_OnActiveVIP() { TryUnlockBoxes(); }

void VipHandler::TryUnlockBoxes() {
    progress::Progress* saved = Bound().progress.TryGet();
    if (!saved) return;
    for (auto& slot : saved->slotsBoxUnlocking.Items())
        if (slot.IsBusy() && slot.unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocking)
            slot.Unlock();
}

void VipHandler::EnableVip() {
    progress::Progress* saved = Bound().progress.TryGet();
    if (!saved) return;
    framework::CustomDebug::Log("VipHandler: the VIP end " + saved->game.dateTimeEndVip.ToXmlString() +
                                " lies ahead of the server clock again; VIP is on");
    saved->game.ActiveVIP();  // its listener unlocks the slots that are unlocking
}

void VipHandler::DisableVip() {
    if (progress::Progress* saved = Bound().progress.TryGet()) saved->game.isActiveVip = false;
    onDisabledVIP.Invoke();
}

}  // namespace economy
