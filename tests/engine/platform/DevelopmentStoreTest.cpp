// The development store: every purchase confirmed on the next frame, never at once, with its log line and
// its notice, and nothing answered by a store that is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DevelopmentStore.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

class DevelopmentStoreTest : public ::testing::Test {
protected:
    // A fixture member, so the world exists before a test creates its store and is still there
    // when that store is destroyed. Nothing advances unless a test runs a frame.
    World world{std::make_unique<ManualClock>(0.02)};
    LogCapture log;
};

TEST_F(DevelopmentStoreTest, ConfirmsEachPurchaseOnTheNextFrameAndSaysNoPaymentWasTaken) {
    DevelopmentStore store;
    std::vector<std::string> transcript;
    // Declared after the store and the transcript, so the subscription ends before either of them
    // is destroyed.
    ScopedSubscription notice = store.OnNotice().Subscribe([&](const std::string& id) {
        transcript.push_back("notice " + id);
    });
    // The callback runs a frame later, when this loop variable is gone, so each callback keeps its
    // own copy of the id.
    for (const char* id : {"com.cardbattle.vip", "com.cardbattle.cards_tiada"})
        store.Buy(id, [&, id = std::string(id)](PurchaseStoreAnswer a) {
            transcript.push_back("answer " + id + (a == PurchaseStoreAnswer::Confirmed ? " confirmed" : " other"));
        });
    EXPECT_TRUE(transcript.empty()) << "never answered inside Buy";
    world.RunFrame();
    // Both purchases are handled in one frame, in the order they were bought. Each notice comes
    // directly before its own answer, rather than all notices first.
    EXPECT_EQ(transcript, (std::vector<std::string>{"notice com.cardbattle.vip", "answer com.cardbattle.vip confirmed",
                                                    "notice com.cardbattle.cards_tiada",
                                                    "answer com.cardbattle.cards_tiada confirmed"}));
    EXPECT_TRUE(log.Contains("Development store: com.cardbattle.vip confirmed locally, no payment taken"));
    // A second frame shows that confirmed purchases have left the queue.
    world.RunFrame();
    EXPECT_EQ(transcript.size(), 4u) << "each purchase answered once";
}

TEST_F(DevelopmentStoreTest, AStoreGoneBeforeTheNextFrameAnswersNothing) {
    int answers = 0;
    {
        // The inner scope destroys the store while its purchase is still waiting. The frames that
        // follow must neither call the callback nor write the log line.
        DevelopmentStore store;
        store.Buy("com.cardbattle.vip", [&](PurchaseStoreAnswer) { ++answers; });
    }
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(log.Contains("confirmed locally"));
}

TEST_F(DevelopmentStoreTest, TheDevelopmentStoreIsTheStoreUntilAnotherIsSet) {
    // The pointer form of dynamic_cast gives null for any other store type, so a different default
    // fails here instead of throwing.
    EXPECT_NE(dynamic_cast<DevelopmentStore*>(&PlatformServices::purchaseStore()), nullptr);
}

}  // namespace
}  // namespace engine
