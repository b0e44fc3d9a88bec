// The time-limited offers that wins and losses open, on the manual server clock: the loss cycle and the win
// counts, an offer opened again while open, what is tracked at Run and after Stop, a clock that was wrong,
// and a progress that is loaded over while the service runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/economy/EventsToShowOffersConfig.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/shop/OfferGrants.h"
#include "engine/core/GameObject.h"
#include "tests/economy/offers/OffersFixture.h"

namespace economytest {
namespace {

using economy::TemporaryOffersHandler;
using framework::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::pair<OffersFixture::Kinds, int>>;  // (offer, target) in list order

// Writes the service's two announcements down as text, each prefixed with whatever action is under
// way, so one list comparison checks which offers opened, at which battle, and in what order.
class TemporaryOffers : public OffersFixture {
public:
    // The subscriptions are in place before a test calls Run, because Run makes its first test of
    // the offers at once and the lines it causes must be caught too.
    void SetUp() override {
        OffersFixture::SetUp();
        _added = TemporaryOffersHandler::OnAddedTemporaryOffer().Subscribe(
            [this](int id) { transcript.push_back(_when + "opened " + KindOf(id)); });
        _timeUp = TemporaryOffersHandler::OnTimeIsUpOffer().Subscribe(
            [this](int id) { transcript.push_back(_when + "time up " + KindOf(id)); });
    }
    // A JSON array keeps the order of the events and allows two offers with one target. Starting
    // from array() makes an empty list come out as [] and not as null.
    static nlohmann::json EventList(const Events& events) {
        auto list = nlohmann::json::array();
        for (const auto& [offer, target] : events)
            list.push_back({{"offer", engine::Enum<Kinds>::Name(offer)}, {"targetValue", target}});
        return list;
    }
    // Replaces only the loss events; the shipped win events stay in the data set, and the same
    // holds the other way round for SetVictories.
    void SetDefeats(const Events& events) {
        EditDataSet<data::EventsToShowOffersConfig>(
            [&](nlohmann::json& d) { d["_defeatBattleInCycleEvents"] = EventList(events); });
    }
    void SetVictories(const Events& events) {
        EditDataSet<data::EventsToShowOffersConfig>(
            [&](nlohmann::json& d) { d["_victoryBattleEvents"] = EventList(events); });
    }
    static progress::PlayerStatistics::Level& Statistics() { return P().player.statistics.defaultBattleLevel; }
    // The offers open inside AddLooses, so the label has to be set before the call and names the
    // count about to be reached: with 2 losses saved, the next one is written as "loss 3: ".
    void Losses(int count) {
        for (int i = 0; i < count; ++i) {
            _when = "loss " + std::to_string(Statistics().looses + 1) + ": ";
            Statistics().AddLooses();
        }
        // Without this, an offer that a test opens directly afterwards would carry the label of
        // the last loss.
        _when.clear();
    }
    void Wins(int count) {
        for (int i = 0; i < count; ++i) {
            _when = "win " + std::to_string(Statistics().wins + 1) + ": ";
            Statistics().AddWins();
        }
        _when.clear();
    }
    // The service started with every time-limited offer never opened, as in a fresh save: its first test
    // lets go of the four records.
    void RunAndForgetTheNeverOpened() {
        // A default DateTime is the end of an offer that was never opened. Writing it to each
        // record also lets a test start the service again after earlier openings have moved the
        // ends.
        for (auto kind : engine::Enum<Kinds>::Values()) Record(kind).dateTimeEnd = framework::DateTime();
        TemporaryOffersHandler::Run();
        // Run reports the four expired records before it returns, so no frame is needed here. The
        // count also demands that the transcript was empty before the call. ASSERT_EQ returns from
        // the enclosing function, which therefore has to be void.
        ASSERT_EQ(transcript.size(), 4u);
        transcript.clear();
    }
    // Moves the server clock on and lets the service test once more (its wait is a second of game time).
    void Later(TimeSpan span, const std::string& when) {
        // Server time and game time are separate: the clock decides how much time an offer has
        // left, the frames decide when the service looks. The clock moves first, so the test made
        // during the frames sees the new time.
        serverClock->Advance(span);
        _when = when + ": ";
        RunFrames(55);
        _when.clear();
    }

    std::vector<std::string> transcript;

private:
    // Prefix of the lines written while a helper acts; empty outside the helpers, so a direct
    // opening reads just "opened StarterPack".
    std::string _when;
    engine::ScopedSubscription _added;
    engine::ScopedSubscription _timeUp;
};

// The position in the cycle is the loss count within the sum of the shares, and an offer opens
// when the running sum reaches it. Shares 3 and 2 make a cycle of 5 with openings at 3 and 5, so
// loss 13, two cycles and 3 more, opens StarterPack again.
TEST_F(TemporaryOffers, EachLossThatCompletesAShareOfTheCycleOpensItsOffersForEver) {
    struct Case {
        const char* name;
        Events defeats;
        int losses;
        std::vector<std::string> opened;
    };
    // Shares 2, 0 and 3 have running sums 2, 2 and 5, which is why two offers share loss 2. A sum
    // of 0 or less gives no cycle at all: with 2 and -3 nothing opens, not even at loss 2, where
    // the first share would be complete.
    const Case cases[] = {
        {"shares 3 and 2",
         {{Kinds::StarterPack, 3}, {Kinds::CardsPack, 2}},
         15,
         {"loss 3: opened StarterPack", "loss 5: opened CardsPack", "loss 8: opened StarterPack",
          "loss 10: opened CardsPack", "loss 13: opened StarterPack", "loss 15: opened CardsPack"}},
        {"shares 2, 0 and 3: the share of 0 opens with the one before it",
         {{Kinds::StarterPack, 2}, {Kinds::CardsPack, 0}, {Kinds::MegaPack, 3}},
         12,
         {"loss 2: opened StarterPack", "loss 2: opened CardsPack", "loss 5: opened MegaPack",
          "loss 7: opened StarterPack", "loss 7: opened CardsPack", "loss 10: opened MegaPack",
          "loss 12: opened StarterPack", "loss 12: opened CardsPack"}},
        {"no defeat event", {}, 12, {}},
        {"shares that add up to 0", {{Kinds::StarterPack, 0}, {Kinds::CardsPack, 0}}, 12, {}},
        {"shares that add up to less than 0", {{Kinds::StarterPack, 2}, {Kinds::CardsPack, -3}}, 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefeats(c.defeats);
        // The cycle is counted from the saved total, so each case has to start from 0 for its loss
        // numbers to hold.
        Statistics().looses = 0;
        RunAndForgetTheNeverOpened();

        Losses(c.losses);

        EXPECT_EQ(transcript, c.opened);
        // Run throws while the service is running, and the next case's start expects exactly four
        // lines, so both the service and the transcript are cleared here.
        TemporaryOffersHandler::Stop();
        transcript.clear();
    }
}

// Unlike the loss shares, a win target is a total and does not come round again: target 2 opens at
// win 2 and not at win 4, and targets 1 and 5 add nothing up to win 8.
TEST_F(TemporaryOffers, AWinCountOpensItsOffersOnceWhenItIsReached) {
    struct Case {
        const char* name;
        Events victories;
        int wins;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"targets 1 and 5", {{Kinds::StarterPack, 1}, {Kinds::MegaPack, 5}}, 8,
         {"win 1: opened StarterPack", "win 5: opened MegaPack"}},
        {"two offers of one count, in list order", {{Kinds::ResourcesPack, 2}, {Kinds::CardsPack, 2}}, 4,
         {"win 2: opened ResourcesPack", "win 2: opened CardsPack"}},
        {"no victory event", {}, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetVictories(c.victories);
        Statistics().wins = 0;
        RunAndForgetTheNeverOpened();

        Wins(c.wins);

        EXPECT_EQ(transcript, c.opened);
        TemporaryOffersHandler::Stop();
        transcript.clear();
    }
}

// The shipped loss shares act as 4 and 6, a cycle of 10, and 20 losses go round it twice. The 26
// wins go one past the last target, and they do not shift the loss cycle, which has its own
// counter.
TEST_F(TemporaryOffers, TheShippedEventsOpenOffersAtTheirWinCountsAndAroundTheLossCycle) {
    RunAndForgetTheNeverOpened();
    Wins(26);
    Losses(20);
    EXPECT_EQ(transcript, (std::vector<std::string>{"win 3: opened StarterPack", "win 10: opened CardsPack",
                                                    "win 25: opened MegaPack", "loss 4: opened ResourcesPack",
                                                    "loss 10: opened StarterPack", "loss 14: opened ResourcesPack",
                                                    "loss 20: opened StarterPack"}));
}

TEST_F(TemporaryOffers, OpeningAnOfferEnablesItsRecordUntilNowPlusItsLifeTimeAndShowsItAtTheNextLobby) {
    SetVictories({{Kinds::MegaPack, 1}});
    // The reference is taken before the win, so the checks below also show that the opening
    // changes this saved record in place and does not replace it.
    auto& record = Record(Kinds::MegaPack);
    record.isEnable = false;  // taken before
    RunAndForgetTheNeverOpened();

    Wins(1);

    EXPECT_TRUE(record.isEnable);
    EXPECT_TRUE(record.isNeedVisualizeOnLobbyLoad);
    // Exact equality works because the server clock is moved by hand and stands still during the
    // win.
    EXPECT_EQ(record.dateTimeEnd,
              framework::Add(Now(), TimeSpan::FromMinutes(Catalogue().GetTemporaryOfferByType(Kinds::MegaPack).MinutesLifeTime())));
    EXPECT_TRUE(record.IsActive());
    EXPECT_TRUE(log.Contains("AddNewTemporaryOffer " + std::to_string(IdOf(Kinds::MegaPack))));
}

TEST_F(TemporaryOffers, AtRunEveryTimeLimitedRecordIsTrackedAndTheNeverOpenedOnesLeaveAtTheFirstTest) {
    // Only this record has an end in the future; the other three keep the default end and are the
    // ones reported below.
    Record(Kinds::CardsPack).dateTimeEnd = framework::Add(Now(), TimeSpan::FromMinutes(30));

    TemporaryOffersHandler::Run();

    // No "opened" line appears: taking a saved offer into the list at Run is not announced as an
    // opening.
    EXPECT_EQ(transcript, (std::vector<std::string>{"time up StarterPack", "time up MegaPack", "time up ResourcesPack"}));
    TimeSpan left;
    EXPECT_TRUE(TemporaryOffersHandler::TryGetDeltaTime(IdOf(Kinds::CardsPack), left));
    EXPECT_EQ(left, TimeSpan::FromMinutes(30));
    EXPECT_FALSE(TemporaryOffersHandler::TryGetDeltaTime(IdOf(Kinds::StarterPack), left));
}

TEST_F(TemporaryOffers, TheTimeLeftIsTheOneOfTheLastTest) {
    RunAndForgetTheNeverOpened();
    const int id = IdOf(Kinds::StarterPack);
    // Opening puts the offer on the list but does not measure it, so its time left reads zero
    // until the next test.
    TemporaryOffersHandler::AddNewTemporaryOffer(id, 60);
    struct Case {
        const char* name;
        int productId;
        bool tracked;
        TimeSpan left;
    };
    TimeSpan left;

    // Both cases read zero time, so only the returned flag tells an offer waiting for its first
    // test from a product that is not tracked.
    const Case beforeATest[] = {
        {"opened since the last test", id, true, TimeSpan::Zero()},
        {"a product never tracked", Catalogue().vipOffer.id, false, TimeSpan::Zero()},
    };
    for (const auto& c : beforeATest) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TemporaryOffersHandler::TryGetDeltaTime(c.productId, left), c.tracked);
        EXPECT_EQ(left, c.left);
    }

    serverClock->Advance(TimeSpan::FromMinutes(20));
    RunFrames(55);
    // No frame follows, so the answer below is still 60 - 20 = 40 minutes, without the 300
    // milliseconds.
    serverClock->Advance(TimeSpan::FromMilliseconds(300));  // no test since
    EXPECT_TRUE(TemporaryOffersHandler::TryGetDeltaTime(id, left));
    EXPECT_EQ(left, TimeSpan::FromMinutes(40));
}

TEST_F(TemporaryOffers, AnOfferOpenedAgainWhileOpenRestartsItsEndAndIsTrackedTwiceUntilItsTimeIsUp) {
    RunAndForgetTheNeverOpened();
    const int id = IdOf(Kinds::StarterPack);
    TemporaryOffersHandler::AddNewTemporaryOffer(id, 60);
    Later(TimeSpan::FromMinutes(30), "+30 min");
    // The second opening sets the end to 30 + 60 = 90 minutes after the start; the 30 minutes
    // still left of the first are not added.
    TemporaryOffersHandler::AddNewTemporaryOffer(id, 60);
    EXPECT_EQ(Record(Kinds::StarterPack).dateTimeEnd, framework::Add(Now(), TimeSpan::FromMinutes(60)));

    // The first opening would have ended here, yet nothing is reported, since the record's end has
    // moved to +90. There both list entries run out in the same test, with exactly zero left, and
    // +91 shows that neither is reported again.
    Later(TimeSpan::FromMinutes(30), "+60 min");
    Later(TimeSpan::FromMinutes(29), "+89 min");
    Later(TimeSpan::FromMinutes(1), "+90 min");
    Later(TimeSpan::FromMinutes(1), "+91 min");

    EXPECT_EQ(transcript, (std::vector<std::string>{"opened StarterPack", "opened StarterPack",
                                                    "+90 min: time up StarterPack", "+90 min: time up StarterPack"}));
    TimeSpan left;
    EXPECT_FALSE(TemporaryOffersHandler::TryGetDeltaTime(id, left));
    EXPECT_FALSE(Record(Kinds::StarterPack).IsActive());
    EXPECT_EQ(Record(Kinds::StarterPack).dateTimeEnd, framework::DateTime::MinValue())
        << "closed once its time was seen up";
    // Being taken and being out of time are kept apart: isEnable stays true, and it is the cleared
    // end that makes the record inactive.
    EXPECT_TRUE(Record(Kinds::StarterPack).isEnable) << "not taken";
}

// An offer whose time a test has seen up stays closed: a clock that goes back does not open it again, and
// the shop cannot grant it; a new opening does open it.
TEST_F(TemporaryOffers, AnOfferSeenUpStaysClosedWhenTheClockGoesBack) {
    struct Case {
        const char* name;
        TimeSpan back;
    };
    // With 10 minutes the clock returns to +51, before the original end at +60. Had the end been
    // kept, the offer would have 9 minutes left again.
    const Case cases[] = {
        {"10 minutes", TimeSpan::FromMinutes(10)},
        {"a day", TimeSpan::FromDays(1)},
        {"a year", TimeSpan::FromDays(365)},
    };
    RunAndForgetTheNeverOpened();
    const int id = IdOf(Kinds::StarterPack);
    const auto& product = Catalogue().GetTemporaryOfferByType(Kinds::StarterPack);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryOffersHandler::AddNewTemporaryOffer(id, 60);
        // Shows that the shop does grant the open offer, so the refusal further down can only come
        // from its closing.
        ASSERT_TRUE(economy::OfferGrants().Check(product, data::GrantTerms{}).IsGranted());
        Later(TimeSpan::FromMinutes(61), "+61 min");

        Later(-c.back, "back");

        EXPECT_FALSE(Record(Kinds::StarterPack).IsActive());
        EXPECT_EQ(Record(Kinds::StarterPack).dateTimeEnd, framework::DateTime::MinValue());
        EXPECT_TRUE(Record(Kinds::StarterPack).isEnable) << "not taken";
        EXPECT_FALSE(economy::OfferGrants().Check(product, data::GrantTerms{}).IsGranted());
        EXPECT_EQ(transcript,
                  (std::vector<std::string>{"opened StarterPack", "+61 min: time up StarterPack"}));
        TemporaryOffersHandler::AddNewTemporaryOffer(id, 60);
        EXPECT_TRUE(Record(Kinds::StarterPack).IsActive()) << "opened anew";
        // Lets the new opening run out as well, so the next case starts from a closed offer.
        Later(TimeSpan::FromMinutes(61), "+61 min");
        transcript.clear();
    }
}

// An offer opened under a clock that ran ahead lasts its life time from the moment the clock is right, not a
// year; one opened under the right clock and then seen from a clock gone back does too.
TEST_F(TemporaryOffers, AnEndFurtherAheadThanTheOffersLifeTimeIsBroughtBackToNowPlusIt) {
    struct Case {
        const char* name;
        TimeSpan openedAt;  // from the right time
        TimeSpan seenAt;
    };
    // In the first case the end lies a year plus the life time ahead, less a minute; in the last,
    // the life time plus 10 minutes. Both exceed the life time, and that excess is what triggers
    // the correction.
    const Case cases[] = {
        {"opened under a clock a year ahead, seen when the clock is right", TimeSpan::FromDays(365),
         TimeSpan::FromMinutes(1)},
        {"opened, then the clock gone back a day", TimeSpan::Zero(), -TimeSpan::FromDays(1)},
        {"opened, then the clock gone back 10 minutes", TimeSpan::Zero(), -TimeSpan::FromMinutes(10)},
    };
    SetVictories({{Kinds::MegaPack, 1}});
    const auto life =
        TimeSpan::FromMinutes(Catalogue().GetTemporaryOfferByType(Kinds::MegaPack).MinutesLifeTime());
    const auto rightNow = Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is a total of 1, so the count has to go back to 0 for the single win of each
        // case to reach it.
        Statistics().wins = 0;
        serverClock->Set(framework::Add(rightNow, c.openedAt));
        RunAndForgetTheNeverOpened();
        Wins(1);
        ASSERT_EQ(Record(Kinds::MegaPack).dateTimeEnd, framework::Add(Now(), life));

        serverClock->Set(framework::Add(rightNow, c.seenAt));
        // The correction is made by the service's periodic test, so the clock change alone leaves
        // the end as it was.
        RunFrames(55);

        EXPECT_EQ(Record(Kinds::MegaPack).dateTimeEnd, framework::Add(Now(), life));
        TimeSpan left;
        EXPECT_TRUE(TemporaryOffersHandler::TryGetDeltaTime(IdOf(Kinds::MegaPack), left));
        EXPECT_EQ(left, life);
        EXPECT_TRUE(Record(Kinds::MegaPack).IsActive());
        TemporaryOffersHandler::Stop();
        transcript.clear();
    }
}

TEST_F(TemporaryOffers, AfterStopNoBattleOpensAnythingAndAfterStopAndRunOneWinOpensOnce) {
    SetVictories({{Kinds::CardsPack, 2}, {Kinds::MegaPack, 3}});
    RunAndForgetTheNeverOpened();
    TemporaryOffersHandler::Stop();

    // These wins pass the CardsPack target of 2 while the service is stopped. The later Run does
    // not make up for it: only win 3 and its MegaPack show.
    Wins(2);
    EXPECT_THAT(transcript, IsEmpty());

    RunAndForgetTheNeverOpened();
    // Starting, stopping and starting again would leave two listeners if Stop kept the old one,
    // and win 3 would then be written twice.
    TemporaryOffersHandler::Stop();
    RunAndForgetTheNeverOpened();
    Wins(1);
    EXPECT_EQ(transcript, (std::vector<std::string>{"win 3: opened MegaPack"}));
}

TEST_F(TemporaryOffers, StopKeepsTheTrackedListUntilTheNextRun) {
    RunAndForgetTheNeverOpened();
    TemporaryOffersHandler::AddNewTemporaryOffer(IdOf(Kinds::CardsPack), 60);
    TemporaryOffersHandler::Stop();
    // The offer's hour is over by now, but no test runs after Stop, so it is neither reported nor
    // dropped from the list.
    Later(TimeSpan::FromMinutes(61), "+61 min");

    TimeSpan left;
    EXPECT_TRUE(TemporaryOffersHandler::TryGetDeltaTime(IdOf(Kinds::CardsPack), left));
    EXPECT_EQ(transcript, (std::vector<std::string>{"opened CardsPack"}));
}

TEST_F(TemporaryOffers, ASecondRunThrowsAndTheRunningServiceListensOnce) {
    SetVictories({{Kinds::StarterPack, 1}});
    RunAndForgetTheNeverOpened();
    try {
        TemporaryOffersHandler::Run();
        FAIL() << "a second Run went through";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TemporaryOffersHandler IsRunning == true");
    }
    // A second subscription left behind by the refused Run would show as the same opening written
    // twice.
    Wins(1);
    EXPECT_EQ(transcript, (std::vector<std::string>{"win 1: opened StarterPack"}));
}

// The catalogue gives every product a saved record at start-up; an id without one is refused, not created.
TEST_F(TemporaryOffers, OpeningAnIdWithoutASavedRecordIsLoggedAndIgnored) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void(TemporaryOffers&)> open;
        int id;
    };
    // The first case opens an unknown id directly; the second goes through a battle, as the
    // shipped events open StarterPack at win 3.
    const Case cases[] = {
        {"an id of no product", [] {}, [](TemporaryOffers&) { TemporaryOffersHandler::AddNewTemporaryOffer(999, 60); },
         999},
        {"a catalogue offer whose record is gone",
         [] { P().premiumShop.offers.datas.remove_if([](const auto& r) { return r.id == IdOf(Kinds::StarterPack); }); },
         [](TemporaryOffers& t) { t.Wins(3); }, IdOf(Kinds::StarterPack)},
    };
    RunAndForgetTheNeverOpened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is removed only after the service has started, because the starting helper
        // writes to all four records through Record, which needs them to exist.
        c.arrange();
        // Counted after the arrangement, so the comparison below shows whether the opening itself
        // created a record.
        const auto records = P().premiumShop.offers.datas.size();

        c.open(*this);

        EXPECT_THAT(transcript, IsEmpty());
        EXPECT_TRUE(log.ContainsError("AddNewTemporaryOffer: offer " + std::to_string(c.id) + " has no saved record"));
        EXPECT_EQ(P().premiumShop.offers.datas.size(), records);
        TimeSpan left;
        EXPECT_FALSE(TemporaryOffersHandler::TryGetDeltaTime(c.id, left));
    }
}

// A load or a reset puts new statistics and new records in place of the old ones: the service listens to the
// new ones and never reaches the old; once the progress object itself is gone, Stop still comes through.
TEST_F(TemporaryOffers, AfterAResetOfTheProgressTheServiceFollowsTheNewStatisticsAndRecords) {
    RunAndForgetTheNeverOpened();
    // Gives the old progress an open offer with an hour left, so that an entry surviving the reset
    // would be noticed below.
    TemporaryOffersHandler::AddNewTemporaryOffer(IdOf(Kinds::MegaPack), 60);
    transcript.clear();

    P().ResetProgress();
    // The reset progress needs its shop records built from the data sets again before the offers
    // can be looked up by id.
    P().ModifyByConfigs();
    Later(TimeSpan::FromSeconds(1), "after the reset");
    EXPECT_EQ(transcript.size(), 4u) << "the new records, never opened, are tracked and let go";
    TimeSpan left;
    EXPECT_FALSE(TemporaryOffersHandler::TryGetDeltaTime(IdOf(Kinds::MegaPack), left));
    transcript.clear();

    // Statistics() is looked up anew at each call, so these losses go to the new object. The
    // opening at loss 4 shows both that the service listens there and that the count started again
    // from 0.
    Losses(4);
    EXPECT_EQ(transcript, (std::vector<std::string>{"loss 4: opened ResourcesPack"}));
    EXPECT_TRUE(Record(Kinds::ResourcesPack).IsActive());

    // From here on the helpers that go through P() are not used; Stop has to finish without the
    // statistics it was listening to.
    engine::Destroy(P().gameObject());
    RunFrames(1);
    TemporaryOffersHandler::Stop();
    EXPECT_FALSE(TemporaryOffersHandler::IsRunning());
}

}  // namespace
}  // namespace economytest
