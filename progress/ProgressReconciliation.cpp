/*
 * Brings the saved records into step with the configured data, mostly by looking up each
 * configured entry in the progress and appending a record where the lookup fails. The season and
 * icon steps then drop records whose id the configuration does not know, and the mission step does
 * nothing but drop such records. Everything is edited in place on the progress passed in. The deck
 * has to be sized before the starting heroes are placed in it. The member functions at the end
 * forward to the free functions, so both forms run the same code.
 */
#include "progress/ProgressReconciliation.h"

#include <algorithm>
#include <typeinfo>

#include "data/GameConstants.h"
#include "data/configs/SeasonsConfig.h"
#include "data/configs/UsersIconsConfig.h"
#include "data/economy/DailyMissionsConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace progress {

namespace {
constexpr int SLOTS_BOX_UNLOCKING = 4;

// A slot of exactly the id, placed among the others by id; the list's highest id covers it.
void CreateSlot(SlotsBoxUnlockingIdentifiedItems& slots, int id) {
    // Only the id right after maxId goes through Create; a gap further down is filled by hand.
    // With slots 0, 1, 3 and maxId 3, the missing id 2 is not 4, so the search stops at slot 3 and
    // the new slot goes in before it.
    if (id == slots.maxId + 1) {
        slots.Create();
        return;
    }
    auto& items = slots.Items();
    auto at = std::find_if(items.begin(), items.end(), [id](const SlotBoxUnlocking& s) { return s.Id() > id; });
    items.emplace(at)->SetId(id);
    // The larger value is kept because filling a gap must not lower maxId: in the example it stays
    // 3.
    slots.maxId = std::max(slots.maxId, id);
}

// Works at the tail only, so the items that stay keep their contents and their position; at most
// one of the two loops runs.
template <class TList>
void Resize(TList& list, std::size_t size) {
    while (list.size() < size) list.emplace_back();
    while (list.size() > size) list.pop_back();
}
}  // namespace

void ModifyByConfigs(Progress& progress) {
    ModifySlotsUnlocking(progress);
    // With this step after ModifyCardsByConfig, a deck that still has no places would leave the
    // starting heroes without one.
    ModifyByConfig(progress.battleDeck);
    ModifyByConfig(progress.battleDeckSpellsCard);
    ModifyCardsByConfig(progress);
    ModifySeasonsByConfig(progress);
    ModifyByConfig(progress.tutorial);
    ModifyIconsUsersByConfig(progress);
    ModifyPremiumShopByConfig(progress);
    ModifyByConfig(progress.dailyMissions);
}

void ModifySlotsUnlocking(Progress& progress) {
    auto& slots = progress.slotsBoxUnlocking;
    for (int id = 0; id < SLOTS_BOX_UNLOCKING; ++id)
        if (!slots.FindById(id)) CreateSlot(slots, id);
}

void ModifyByConfig(BattleDeck& deck) { Resize(deck._cardPlaces, static_cast<std::size_t>(deck.Capacity())); }

void ModifyCardsByConfig(Progress& progress) {
    for (data::Cards hero : data::GameConstants::DEFAULT_CARDS()) {
        // An owned hero is skipped entirely, so one that the player has taken out of the deck is
        // not put back.
        if (progress.cards.FindBy(hero)) continue;
        Card& card = progress.cards.Add(hero, 1);
        // Asked again for each hero, since the previous hero may have taken the first free place.
        auto free = progress.battleDeck.GetFreePlaces();
        if (free.empty()) {
            engine::Log::Error("Free slots battle deck == zero");
            continue;
        }
        free.front()->Place(card.Id());
    }
}

void ModifySeasonsByConfig(Progress& progress) {
    const auto& config = data::SeasonsConfig::Instance();
    // Adding comes first: it gives each configured season a record, which the last loop relies on
    // when it dereferences GetById without a null test.
    for (const auto& season : config.Seasons())
        if (!progress.GetById(season.Id())) progress.seasons.emplace_back().id = season.Id();
    progress.seasons.remove_if([&config](const Season& s) { return config.GetSeasonDataById(s.id) == nullptr; });
    // A record with 3 stages whose season now has 5 keeps its 3 and gets 2 default ones behind
    // them.
    for (const auto& season : config.Seasons()) Resize(progress.GetById(season.Id())->stages, season.Stages().size());
}

void ModifyByConfig(Tutorial& tutorial) {
    // A lesson missing from an existing save is appended behind the saved ones, with only its type
    // set here.
    for (TutorialsPatterns type : engine::Enum<TutorialsPatterns>::Values())
        if (!tutorial.Get(type)) tutorial.patterns.emplace_back().type = type;
}

void ModifyIconsUsersByConfig(Progress& progress) {
    const auto& config = data::UsersIconsConfig::Instance();
    for (const auto& icon : config.Datas())
        if (!progress.GetIconUserById(icon.Id())) progress.iconUsers.emplace_back().id = icon.Id();
    progress.iconUsers.remove_if([&config](const IconUser& icon) { return !config.IsExist(icon.id); });
    // Runs for a record that was already saved as well as for one just added.
    if (IconUser* byDefault = progress.GetIconUserById(IconUser::DEFAULT_UNLOCKED_ID)) byDefault->isUnlocked = true;
    // Has to follow the removal above, so that a chosen icon dropped there is noticed. Only the
    // record's presence is tested, not whether it is unlocked.
    if (!progress.GetIconUserById(progress.player.icoId)) progress.player.icoId = IconUser::DEFAULT_UNLOCKED_ID;
}

void ModifyPremiumShopByConfig(Progress& progress) {
    using Offer = PremiumShop::Offers::Offer;
    auto& offers = progress.premiumShop.offers;
    for (const data::AbstractPurchaseProduct* product : data::PremiumShopConfig::Instance().GetAllProducts()) {
        Offer* offer = offers.FindById(product->id);
        if (!offer) {
            offer = &offers.datas.emplace_back();
            offer->id = product->id;
        }
        const data::AbstractPurchaseProduct& p = *product;
        // Set for existing records too, so a product that changes its class gets the new type on
        // the next run. The comparison is exact: a class derived from TemporaryOffer would count
        // as Default.
        offer->type = typeid(p) == typeid(data::PremiumShopConfig::TemporaryOffer) ? Offer::Types::Temporary
                                                                                 : Offer::Types::Default;
    }
}

void ModifyByConfig(DailyMissions& dailyMissions) {
    const auto& config = data::DailyMissionsConfig::Instance();
    const auto removed = dailyMissions.missions.remove_if(
        [&config](const DailyMissions::Mission& m) { return config.Get(m.id) == nullptr; });
    // The end time is touched only when something was removed; otherwise the current missions run
    // on to their saved end.
    if (removed > 0) dailyMissions.dateTimeEndToReset = framework::DateTime::MinValue();
}

// The namespace qualifier is needed in these forwarders: inside the class the bare name finds the
// member itself, which takes no argument.
void Progress::ModifyByConfigs() { progress::ModifyByConfigs(*this); }
void Progress::ModifySlotsUnlocking() { progress::ModifySlotsUnlocking(*this); }
void Progress::ModifyCardsByConfig() { progress::ModifyCardsByConfig(*this); }
void Progress::ModifySeasonsByConfig() { progress::ModifySeasonsByConfig(*this); }
void Progress::ModifyIconsUsersByConfig() { progress::ModifyIconsUsersByConfig(*this); }
void Progress::ModifyPremiumShopByConfig() { progress::ModifyPremiumShopByConfig(*this); }
void BattleDeck::ModifyByConfig() { progress::ModifyByConfig(*this); }
void Tutorial::ModifyByConfig() { progress::ModifyByConfig(*this); }
void DailyMissions::ModifyByConfig() { progress::ModifyByConfig(*this); }

}  // namespace progress
