/*
 * Turns a shop product into changes of the saved progress in two stages. MakePlan translates the
 * product into a Plan of reward entries and flags and only reads the progress; Grant then applies
 * that plan and saves. Check runs the same planning and drops the result, so both answer by the
 * same rules. Nothing may be changed before the plan has passed, because the applying steps have
 * no way back.
 */
#include "economy/shop/OfferGrants.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "data/cards/HeroesCardsConfig.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonPoints.h"
#include "engine/core/Log.h"
#include "framework/services/ServerClock.h"

namespace economy {

namespace {

using Shop = data::PremiumShopConfig;

// Check returns its refusals without this log line, so asking about a product that cannot be
// granted does not report a failed grant.
data::OfferGrantResult Refuse(const data::AbstractPurchaseProduct& product, const std::string& reason) {
    engine::Log::Error("Shop product " + std::to_string(product.id) + " not granted: " + reason);
    return data::OfferGrantResult::Refused(reason);
}

}  // namespace

void OfferGrants::Install() { data::IOfferGrants::Install(std::make_shared<OfferGrants>()); }

// The answer holds only for the progress as it is now; a later Grant plans again instead of
// relying on it.
data::OfferGrantResult OfferGrants::Check(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms) {
    progress::Progress* progress = progress::Progress::Instance();
    if (!progress) return data::OfferGrantResult::Refused("there is no saved progress");
    Plan plan;
    return MakePlan(product, terms, *progress, plan);
}

data::OfferGrantResult OfferGrants::Grant(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms) {
    progress::Progress* progress = progress::Progress::Instance();
    if (!progress) return Refuse(product, "there is no saved progress");
    Plan plan;
    // Planned afresh even when the caller has just called Check: while a store purchase is
    // pending, the free card can be taken or an offer's time can run out.
    data::OfferGrantResult checked = MakePlan(product, terms, *progress, plan);
    if (!checked) return Refuse(product, checked.Refusal());

    // Past this point nothing refuses. Entries with isEntered false were checked like the others
    // but are left out here.
    for (const auto& entry : plan.entries)
        if (entry.isEntered) progress->EnrollToProgress(entry.kind, entry.quantity);
    if (plan.takesFreeCard) progress->premiumShop.isPurchasedFreeCards = true;
    // Marks the offer as taken; the record's end time is not touched.
    if (plan.temporaryRecord) plan.temporaryRecord->isEnable = false;
    if (plan.activatesVip) GrantVip(*progress);
    try {
        progress->Save();
    } catch (const std::exception& e) {
        // The exception stops here because the rewards are already in memory: reporting a refusal
        // now would tell the caller that nothing was given.
        engine::Log::Error("Shop product " + std::to_string(product.id) +
                           " granted, but the progress could not be saved now (the grant is kept in memory and the "
                           "next save writes it): " + e.what());
    }
    return data::OfferGrantResult::Granted();
}

// Fills the plan branch by branch, so after a refusal it may be half filled and must not be
// applied. The first cast that fits decides, so a product class derived from another one tested
// here has to come before its base.
data::OfferGrantResult OfferGrants::MakePlan(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms,
                                             progress::Progress& progress, Plan& plan) {
    const auto& shop = Shop::Instance();
    // The three card branches keep this default; the chest, resource and time-limited branches
    // replace it with their own kinds.
    framework::EnumTypes allowed = framework::EnumTypesOf<data::Cards>();
    try {
        if (const auto* offer = dynamic_cast<const Shop::FreeCardOffer*>(&product)) {
            if (progress.premiumShop.isPurchasedFreeCards)
                return data::OfferGrantResult::Refused("FreeCardOffer Id: " + std::to_string(offer->id) +
                                                       ": the free card of this shop period was taken already");
            plan.entries.push_back({framework::EnumValue::Of(shop.GetFreeCardsOfferPairByOffer(*offer).first),
                                    offer->quantity});
            plan.takesFreeCard = true;
        } else if (const auto* offer = dynamic_cast<const Shop::CardsByRealMoneyOffer*>(&product)) {
            plan.entries.push_back(
                {framework::EnumValue::Of(shop.GetCardsByRealMoneyOfferPairByOffer(*offer).first), offer->quantity});
        } else if (const auto* offer = dynamic_cast<const Shop::CardsOffer*>(&product)) {
            plan.entries.push_back(
                {framework::EnumValue::Of(shop.GetCardsOfferPairByOffer(*offer).first), offer->quantity});
        } else if (const auto* offer = dynamic_cast<const Shop::ChestOffer*>(&product)) {
            plan.entries.push_back({framework::EnumValue::Of(offer->chest), 1});
            allowed = framework::EnumTypesOf<data::Chests>();
        } else if (const auto* offer = dynamic_cast<const Shop::ResourcesOffer*>(&product)) {
            // The bonus is joined into one entry: a quantity of 500 with a bonus of 50 is checked
            // and entered as 550.
            plan.entries.push_back(
                {framework::EnumValue::Of(offer->resources), offer->quantity + offer->bonusQuantity});
            allowed = framework::EnumTypesOf<data::GameResources>();
        } else if (dynamic_cast<const Shop::VIPOffer*>(&product)) {
            // Leaves the entries empty, so the check loop below has nothing to test and the plan
            // passes.
            plan.activatesVip = true;
        } else if (const auto* offer = dynamic_cast<const Shop::TemporaryOffer*>(&product)) {
            // Points into the saved progress itself, so the plan must be used up before that
            // progress can be replaced; Grant does so within the same call.
            plan.temporaryRecord = progress.premiumShop.offers.FindById(offer->id);
            if (!plan.temporaryRecord) {
                const std::string missing =
                    "TemporaryOffer Id: " + std::to_string(offer->id) + " not exist in progrss";
                engine::Log::Error(missing);
                return data::OfferGrantResult::Refused(missing);
            }
            // Paid for while it was open: granted even though its time ran out while the store answered.
            if (!terms.isPaidWhileOpen && !plan.temporaryRecord->IsActive())
                return data::OfferGrantResult::Refused("TemporaryOffer Id: " + std::to_string(offer->id) +
                                                       " is not open (taken or expired)");
            for (const auto& reward : offer->Rewards()) {
                const framework::EnumValue kind = reward.Current();
                // The third value is isEntered: false for a chest, true for any other kind.
                plan.entries.push_back({kind, reward.value.quantity, !kind.Is<data::Chests>()});
            }
            allowed = Shop::AbstractPremiumOffer::REWARDS_TYPES();
        } else {
            return data::OfferGrantResult::Refused("not a product of the shop catalogue");
        }
    } catch (const std::exception& e) {
        // The card of a card offer is looked up by the offer's id: an offer outside its map is not granted.
        return data::OfferGrantResult::Refused(e.what());
    }
    // Stops at the first bad entry. The index in the message counts from zero, so "entry 1" is the
    // second reward.
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const std::string problem = CheckEntry(plan.entries[i], progress, allowed);
        if (!problem.empty())
            return data::OfferGrantResult::Refused("entry " + std::to_string(i) + ": " + problem);
    }
    return data::OfferGrantResult::Granted();
}

// Returns an empty string when the entry is good, otherwise the reason. The kind may have no type,
// which is why its name is chosen with care before any message uses it.
std::string OfferGrants::CheckEntry(const Plan::Entry& entry, const progress::Progress& progress,
                                    const framework::EnumTypes& allowed) {
    const std::string kind = entry.kind.type ? entry.kind.ToString() : std::string("no kind");
    if (entry.quantity < 1) return "quantity " + std::to_string(entry.quantity) + " of " + kind + ", below 1";
    const bool isAllowed = entry.kind.type && std::find(allowed.begin(), allowed.end(), entry.kind.type) != allowed.end();
    // isAllowed is false for a kind without a type, so IsDefined is never reached through a null
    // pointer. A value outside its enum is refused even when the type is allowed.
    if (!isAllowed || !entry.kind.type->IsDefined(entry.kind.value)) return kind + " is not a reward of this offer";
    // The lookup is made only for its exception: a card missing from the catalogue becomes a
    // refusal here, before anything is entered.
    if (entry.kind.Is<data::Cards>()) {
        try {
            (void)data::HeroesCardsConfig::Instance().Get(entry.kind.As<data::Cards>());
        } catch (const std::exception& e) {
            return kind + ": " + e.what();
        }
    }
    if (entry.kind.Is<data::SeasonPoints>() && progress.seasons.empty())
        return kind + ": there is no season to take the points";
    return {};
}

// Adds seven days to a running VIP or starts a new one. With two days left the end moves to nine
// days from now; with the flag still on but the end passed yesterday, it becomes seven days from
// now.
void OfferGrants::GrantVip(progress::Progress& progress) {
    auto& game = progress.game;
    const framework::DateTime now = framework::ServerClock::Now();
    const auto length = framework::TimeSpan::FromDays(VIP_DAYS);
    if (game.isActiveVip) {
        // A VIP that ran out before the VIP service noticed counts from now, not from its past end.
        game.dateTimeEndVip = framework::Add(std::max(game.dateTimeEndVip, now), length);
    } else {
        // The end is set before VIP is switched on: ActiveVIP calls its listeners at once, and
        // VipHandler treats an active VIP whose end has passed as over.
        game.dateTimeEndVip = framework::Add(now, length);
        game.ActiveVIP();
    }
    // Done for a renewal as well as a first grant. VipHandler's DisableVip does not lock the icons
    // again.
    for (auto& icon : progress.iconUsers) icon.isUnlocked = true;
}

}  // namespace economy
