// The merge bench: its placement rules and texts, the events of placing and clearing, and the merge that
// stays unavailable while no price model is attached.
#include <gtest/gtest.h>

#include "progress/MergeSystem.h"
#include "tests/progress/SavedProgressFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;

// Card records are created in the player's progress and placed on a merge bench by slot index,
// after which the tests check which records the bench holds, which events it raised and which text
// a refusal carries. The bench finds records by id and hands back the very record placed, not a
// copy. The placing and clearing events belong to the class, so their listeners are subscribed
// without naming a bench.
class MergeBench : public SavedProgressFixture {
protected:
    // Each call makes a new record with its own id, even for the same hero and tier, which the
    // replacement test needs to tell two equal cards apart.
    Card& Record(Cards type, int tier) {
        Card& card = P().cards.Create();
        card.type = type;
        card.tier = tier;
        return card;
    }
};

TEST_F(MergeBench, TheFirstRecordIsAcceptedAndEveryPlacementIsLoggedAndTold) {
    MergeSystem bench;
    std::vector<std::pair<int, int>> placed;
    engine::ScopedSubscription sub = MergeSystem::OnPlaced().Subscribe([&](Card& c, int index) { placed.emplace_back(c.Id(), index); });
    Card& grodah = Record(Cards::Grodah, 2);
    bench.Place(grodah, 1);
    EXPECT_EQ(bench.GetBaseCardToMerge(), &grodah);
    EXPECT_TRUE(bench.IsExist(grodah.Id()));
    // An unused id must be reported as absent, so the check compares ids and does not just see a
    // busy slot.
    EXPECT_FALSE(bench.IsExist(grodah.Id() + 1));
    // The placement succeeds and still logs one error, so an error in the log does not mean that
    // the record was refused.
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(log.ContainsError("DISABLED"));
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{grodah.Id(), 1}}));
    EXPECT_EQ(P().cards.Items().size(), 1u) << "placing takes nothing out of the collection";
}

TEST_F(MergeBench, ARecordMustMatchTheFirstTakenSlotsTierThenHero) {
    struct Case {
        const char* what;
        Cards type;
        int tier;
        std::string text;
    };
    const Case cases[] = {
        {"another tier", Cards::Grodah, 1, "Tiers not equals"},
        {"another hero", Cards::Tiada, 2, "Cards type not equals"},
        {"another hero and tier: the tier first", Cards::Tiada, 3, "Tiers not equals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MergeSystem bench;
        Card& base = Record(Cards::Grodah, 2);
        // The base sits in slot 1 and the newcomer aims at slot 0, so the rule has to look for the
        // first taken slot and cannot simply read slot 0.
        bench.Place(base, 1);
        Card& other = Record(c.type, c.tier);
        try {
            bench.Place(other, 0);
            ADD_FAILURE() << "expected " << c.text;
        } catch (const std::exception& e) {
            // The expected text is a std::string, so the characters are compared and not two
            // pointers.
            EXPECT_EQ(e.what(), c.text);
        }
        EXPECT_FALSE(bench.IsExist(other.Id()));
        EXPECT_EQ(bench.GetBaseCardToMerge(), &base);
    }
}

TEST_F(MergeBench, PlacingIntoATakenSlotReplacesItsRecord) {
    MergeSystem bench;
    Card& first = Record(Cards::Avesy, 1);
    // The same hero and tier as the first record, so the matching rule has no ground to refuse it.
    Card& second = Record(Cards::Avesy, 1);
    bench.Place(first, 0);
    bench.Place(second, 0);
    EXPECT_FALSE(bench.IsExist(first.Id()));
    EXPECT_TRUE(bench.IsExist(second.Id()));
}

TEST_F(MergeBench, ClearTellsEverySlotBeforeEmptyingIt) {
    MergeSystem bench;
    Card& card = Record(Cards::Vulunis, 1);
    bench.Place(card, 2);
    std::vector<std::pair<Card*, int>> removed;
    bool wasStillThere = false;
    // An empty slot is reported with a null card, so a listener must test the pointer before using
    // it.
    engine::ScopedSubscription sub = MergeSystem::OnRemoveFromMerge().Subscribe([&](Card* c, int index) {
        removed.emplace_back(c, index);
        if (c) wasStillThere = bench.IsExist(c->Id());
    });
    bench.Clear();
    EXPECT_EQ(removed, (std::vector<std::pair<Card*, int>>{{nullptr, 0}, {nullptr, 1}, {&card, 2}}));
    EXPECT_TRUE(wasStillThere);
    EXPECT_EQ(bench.GetBaseCardToMerge(), nullptr);
}

TEST_F(MergeBench, AFullBenchStillCannotMergeWithoutAPriceModel) {
    MergeSystem bench;
    // Equal records pass the matching rule in every slot, which leaves the absent price model as
    // the reason that merging is refused.
    for (int i = 0; i < MergeSystem::NEED_ITEMS_TO_MERGE; ++i) bench.Place(Record(Cards::Omurus, 1), i);
    EXPECT_EQ(bench.PricesModel(), nullptr);
    EXPECT_FALSE(bench.IsCanMerge());
    try {
        bench.Merge();
        ADD_FAILURE() << "expected a failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Can not Merge");
    }
}

}  // namespace
}  // namespace progresstest
