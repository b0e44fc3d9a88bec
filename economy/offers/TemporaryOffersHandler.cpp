/*
 * Opens time-limited shop offers at certain win and loss counts and closes them when their time is
 * up. Each pass calls Follow, which ties the service to the current progress and fills the tracked
 * list from its records, and then CheckOffers, which updates the time left and drops ended offers.
 * Between passes, the statistics events lead through Open to AddNewTemporaryOffer, which adds to
 * the same list. The saved record holds the real end time; the list only caches what is left of
 * it.
 */
#include "economy/offers/TemporaryOffersHandler.h"

#include <stdexcept>
#include <string>

#include "data/economy/EventsToShowOffersConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "economy/timed/ClockJump.h"
#include "engine/core/Enum.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/GameFuncs.h"

namespace economy {

using Offer = progress::PremiumShop::Offers::Offer;

namespace {
// The life time of the catalogue's time-limited offer with that id; zero for an id that names none.
framework::TimeSpan LifeTime(int offerId) {
    // The cast gives null both for an unknown id and for an offer of another kind, so one test
    // covers both.
    const auto* offer = dynamic_cast<const data::PremiumShopConfig::TemporaryOffer*>(
        data::PremiumShopConfig::Instance().GetOfferById(offerId));
    return offer ? framework::TimeSpan::FromMinutes(offer->MinutesLifeTime()) : framework::TimeSpan::Zero();
}
}  // namespace

void TemporaryOffersHandler::Run() {
    // Comes before Unbind, so a refused second Run does not cut the running service off from the
    // statistics.
    if (IsRunning()) throw std::logic_error("TemporaryOffersHandler IsRunning == true");
    Unbind();  // the first pass listens anew and tracks the saved records
    Loop().Run(&Pass);
}

void TemporaryOffersHandler::Stop() {
    // The loop ends first, because a later pass would call Follow and subscribe again. The tracked
    // list is left as it is until the next Follow rebuilds it.
    Loop().Stop();
    Unbind();
}

void TemporaryOffersHandler::Pass() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;  // the application is quitting
    // Follow goes first so that CheckOffers works on entries of the current progress, not of one
    // replaced since the last pass.
    Follow(*saved);
    CheckOffers();
}

void TemporaryOffersHandler::Follow(progress::Progress& saved) {
    Binding& bound = Bound();
    // The usual case: same progress object and both subscriptions held, so nothing is rebuilt. A
    // replaced progress or an empty subscription goes through the full rebinding below.
    if (bound.progress.TryGet() == &saved && !bound.wins.IsEmpty() && !bound.looses.IsEmpty()) return;
    Unbind();
    bound.progress = engine::Ref<progress::Progress>(&saved);
    auto& statistics = saved.player.statistics.defaultBattleLevel;
    bound.looses = statistics.OnAddedLooses().Subscribe(&DefaultBattleLevel_onAddedLooses);
    bound.wins = statistics.OnAddedWins().Subscribe(&DefaultBattleLevel_onAddedWins);
    auto& offers = OffersDatas();
    offers.clear();
    // The list is rebuilt from the saved records, so offers opened in an earlier run are tracked
    // again. The zero is a placeholder that CheckOffers overwrites later in the same pass.
    for (Offer* record : progress::PremiumShop::Offers::FilterByType(saved.premiumShop.offers.datas, Offer::Types::Temporary))
        offers.push_back({record->id, framework::TimeSpan::Zero()});
}

void TemporaryOffersHandler::Unbind() {
    Binding& bound = Bound();
    bound.wins.Remove();
    bound.looses.Remove();
    // With the reference emptied, the next Follow cannot return early and has to bind anew.
    bound.progress = engine::Ref<progress::Progress>();
}

void TemporaryOffersHandler::CheckOffers() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;
    auto& offers = OffersDatas();
    // The index moves on only past a kept entry, because erasing shifts the next one into its
    // place: with offers 4, 7 and 9, erasing 7 at index 1 puts 9 there. The size is read again
    // each round, so entries added by a listener are visited too.
    for (std::size_t i = 0; i < offers.size();) {
        // Copied out, since the entry is erased before the id is passed to the listeners.
        const int id = offers[i].offerId;
        Offer* record = saved->premiumShop.offers.FindById(id);
        if (!record) {
            framework::CustomDebug::LogError("TemporaryOffersHandler: offer " + std::to_string(id) +
                                             " has no saved record any more; it is no longer tracked");
            offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const auto now = framework::ServerClock::Now();
        // An offer opened under a clock that ran ahead (or a clock gone back since) lasts its life time from
        // now at most.
        ClockJump::BringBackWithinPeriod(record->dateTimeEnd, now, LifeTime(id),
                                         "TemporaryOffersHandler: the end of offer " + std::to_string(id));
        // Stored before the test, so a kept entry carries the value that TryGetDeltaTime hands out
        // until the next check.
        offers[i].timeSpanLeft = framework::Difference(now, record->dateTimeEnd);
        if (!framework::GameFuncs::IsTimeUp(offers[i].timeSpanLeft)) {
            ++i;
            continue;
        }
        // Seen up, the offer stays used up: a clock that goes back does not open it again.
        record->CloseWhenTimeIsUp();
        // The entry goes first, so that a listener finds the list as it now is.
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        onTimeIsUpOffer.Invoke(id);
    }
}

void TemporaryOffersHandler::AddNewTemporaryOffer(int offerId, int lifeTimeMinutes) {
    framework::CustomDebug::Log("AddNewTemporaryOffer " + std::to_string(offerId));
    progress::Progress* saved = progress::Progress::Instance();
    Offer* record = saved ? saved->premiumShop.offers.FindById(offerId) : nullptr;
    // Covers a missing progress as well as an unknown id; nothing is changed or raised in either
    // case.
    if (!record) {
        framework::CustomDebug::LogError("AddNewTemporaryOffer: offer " + std::to_string(offerId) +
                                         " has no saved record; nothing is opened");
        return;
    }
    record->isNeedVisualizeOnLobbyLoad = true;
    record->isEnable = true;
    // Counted from the moment of opening: a life time of 90 minutes ends an hour and a half from
    // now, whatever end the record held before.
    record->dateTimeEnd = framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromMinutes(lifeTimeMinutes));
    // The time left reads zero here until the next CheckOffers works it out from the record.
    OffersDatas().push_back({offerId, framework::TimeSpan::Zero()});
    onAddedTemporaryOffer.Invoke(offerId);
}

// Answers from the cached entry, so the value is as old as the last check. For an offer not
// tracked, the output is set to zero rather than left unchanged.
bool TemporaryOffersHandler::TryGetDeltaTime(int offerId, framework::TimeSpan& timeSpan) {
    if (const OfferData* entry = Find(offerId)) {
        timeSpan = entry->timeSpanLeft;
        return true;
    }
    timeSpan = framework::TimeSpan::Zero();
    return false;
}

// The pointer leads into the vector, so it holds only until an entry is added or erased; use it at
// once.
const TemporaryOffersHandler::OfferData* TemporaryOffersHandler::Find(int offerId) {
    for (const auto& entry : OffersDatas())
        if (entry.offerId == offerId) return &entry;
    return nullptr;
}

void TemporaryOffersHandler::Open(data::PremiumShopConfig::TemporaryOffer::Offers offer) {
    const auto& catalogue = data::PremiumShopConfig::Instance();
    // Tested before the lookup, so an event naming an offer the catalogue lacks ends in a log line
    // and no record is touched.
    if (!catalogue.mapTemporaryOffers.ContainsKey(offer)) {
        framework::CustomDebug::LogError(
            "TemporaryOffersHandler: the shop has no time-limited offer " +
            engine::Enum<data::PremiumShopConfig::TemporaryOffer::Offers>::Name(offer));
        return;
    }
    const auto& temporaryOffer = catalogue.GetTemporaryOfferByType(offer);
    AddNewTemporaryOffer(temporaryOffer.id, temporaryOffer.MinutesLifeTime());
}

void TemporaryOffersHandler::DefaultBattleLevel_onAddedWins(progress::PlayerStatistics::Level& level) {
    // Equality makes each event fire at one exact count: a target of 3 opens at 3 wins and not
    // again at 4. Events with the same target all open.
    for (const auto& event : data::EventsToShowOffersConfig::Instance().VictoryBattleEvents())
        if (event.targetValue == level.wins) Open(event.offer);
}

// Treats the targets as consecutive stretches of one repeating cycle. Targets 3 and 5 make a cycle
// of 8 with marks at 3 and 8, so losses 3 and 8 open the two offers, and loss 11 opens the first
// again, since (11 - 1) % 8 + 1 = 3.
void TemporaryOffersHandler::DefaultBattleLevel_onAddedLooses(progress::PlayerStatistics::Level& level) {
    const auto& events = data::EventsToShowOffersConfig::Instance().DefeatBattleInCycleEvents();
    int cycle = 0;
    for (const auto& event : events) cycle += event.targetValue;
    // No events, or targets adding up to zero, leave no cycle; returning here also keeps the
    // modulo below from dividing by zero.
    if (cycle <= 0) return;
    // The place of this loss within the cycle, 1..cycle (counts up to the cycle stand as they are).
    const int position = level.looses > cycle ? (level.looses - 1) % cycle + 1 : level.looses;
    int runningSum = 0;
    for (const auto& event : events) {
        // Each target counts on from the mark before it, so the order of the configured events
        // decides at which loss each offer opens.
        runningSum += event.targetValue;
        if (runningSum == position) Open(event.offer);
    }
}

}  // namespace economy
