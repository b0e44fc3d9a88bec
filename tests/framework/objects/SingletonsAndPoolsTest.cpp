/*
 * Exercises the self-creating singletons, the object pools, the pooled item that shows and hides
 * its panel, and asynchronous creation from templates. The fixture's world runs on a manual clock
 * of 0.25 s a frame, so durations become whole frame counts. SetUp registers the templates and
 * runs one frame, which is why a test begins at frame 1. Panels made from the "Floating" template
 * append lines such as "3:show" to the fixture's transcript, and the tests compare frame numbers
 * with it. Templates have to be registered before a pool, a singleton or an async call asks for
 * them by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "../TestEnums.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/objects/AddressablesUtility.h"
#include "framework/objects/DontDestroyOnLoadInstanceFromResource.h"
#include "framework/objects/GameObjectInstance.h"
#include "framework/objects/ObjectsPoolVisualizer.h"
#include "framework/objects/PoolMap.h"
#include "framework/utils/GameFuncs.h"

using namespace framework;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace fwtest {
class SoundHost : public DontDestroyOnLoadInstanceFromResource<SoundHost> {};
// SetUp registers no template under this name, so the first request for the instance fails until
// the test registers one.
class MissingHost : public DontDestroyOnLoadInstanceFromResource<MissingHost> {};
// Made on demand without a template, and gone when its scene is replaced, unlike the two hosts
// above.
class SceneHelper : public GameObjectInstance<SceneHelper> {};

class Floating : public ItemForObjectPoolVisualizer {};

// A panel that writes what it is told into a shared transcript.
class TestPanel : public engine::Behaviour, public IPanel {
public:
    // Borrowed from the fixture. When it is null the panel still changes state but records
    // nothing.
    std::vector<std::string>* transcript = nullptr;
    bool IsShowed() const override { return _showed; }
    void Show() override { Note("show"), _showed = true; }
    void Hide() override { Note("hide"), _showed = false; }
    // Goes through Show and Hide so that a switch leaves the same transcript line as a direct
    // call.
    void SwitchTo(bool state) override { state ? Show() : Hide(); }

private:
    // Stamps the entry with the current frame, so "7:hide" means hidden during frame 7.
    void Note(const char* what) {
        if (transcript) transcript->push_back(std::to_string(engine::Time::frameCount()) + ":" + what);
    }
    bool _showed = false;
};
class FloatingTexts : public ObjectsPoolVisualizer<Floating> {};
}  // namespace fwtest

using fwtest::Floating;

class ObjectsTest : public ::testing::Test {
protected:
    // At 0.25 s a frame, an item with 1 s to hide lasts 4 frames and one with 0.5 s lasts 2.
    engine::World world{std::make_unique<engine::ManualClock>(0.25)};
    std::vector<std::string> transcript;
    void SetUp() override {
        engine::World::RegisterScene("Empty", [] {});
        engine::World::RegisterTemplate("SoundHost", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("SoundHost", parent);
            go->AddComponent<fwtest::SoundHost>();
            return go;
        });
        // The lambda captures the fixture to reach its transcript, so this template may be
        // instantiated only while the current test is alive. Templates without captured state have
        // no such limit.
        engine::World::RegisterTemplate("Floating", [this](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("Floating", parent);
            auto* item = go->AddComponent<Floating>();
            auto* panel = go->AddComponent<fwtest::TestPanel>();
            panel->transcript = &transcript;
            item->SetPanel(panel);
            item->SetTimeToHide(1);
            return go;
        });
        // The item gets a time to hide but no panel, for the test of the logged error.
        engine::World::RegisterTemplate("BareFloating", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("BareFloating", parent);
            go->AddComponent<Floating>()->SetTimeToHide(0.5f);
            return go;
        });
        // Moves the frame count to 1 before the test body, and the expected frame numbers below
        // count from there.
        world.RunFrame();
    }
};

TEST_F(ObjectsTest, SceneSurvivingSingletonIsMadeOnceAndAgainAfterItsObjectDied) {
    GameFuncs* first = GameFuncs::Instance();
    EXPECT_EQ(GameFuncs::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "_GameFuncs");
    // The id is kept as a number because the pointer cannot be read once its object is destroyed,
    // and a new object could reuse the same address.
    const int firstId = first->GetInstanceID();
    world.LoadSceneNow("Empty");
    EXPECT_EQ(GameFuncs::Instance()->GetInstanceID(), firstId);

    engine::Destroy(first->gameObject());
    world.RunFrame();
    GameFuncs* second = GameFuncs::Instance();
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(second->gameObject()->name(), "_GameFuncs");
}

// The instance must not survive a scene load. HasInstance is asked before Instance, since Instance
// would make a new object and hide the loss.
TEST_F(ObjectsTest, SceneSingletonGoesWithItsScene) {
    const int id = fwtest::SceneHelper::Instance()->GetInstanceID();
    EXPECT_EQ(fwtest::SceneHelper::Instance()->gameObject()->name(), "_SceneHelper");
    world.LoadSceneNow("Empty");
    EXPECT_FALSE(fwtest::SceneHelper::HasInstance());
    EXPECT_NE(fwtest::SceneHelper::Instance()->GetInstanceID(), id);
}

TEST_F(ObjectsTest, ResourceSingletonIsClonedRenamedAndAMissingResourceIsRetried) {
    auto* host = fwtest::SoundHost::Instance();
    EXPECT_EQ(host->gameObject()->name(), "_SoundHost");
    world.LoadSceneNow("Empty");
    // Here the pointers can be compared directly, because the host is expected to have survived
    // the load.
    EXPECT_EQ(fwtest::SoundHost::Instance(), host);

    EXPECT_THROW(fwtest::MissingHost::Instance(), std::invalid_argument);
    // The failed attempt must leave no half-made instance behind, or the retry below would return
    // it instead of using the newly registered template.
    EXPECT_FALSE(fwtest::MissingHost::HasInstance());
    engine::World::RegisterTemplate("MissingHost", [](engine::GameObject* parent) {
        auto* go = engine::GameObject::Create("MissingHost", parent);
        go->AddComponent<fwtest::MissingHost>();
        return go;
    });
    EXPECT_EQ(fwtest::MissingHost::Instance()->gameObject()->name(), "_MissingHost");
}

// An item taken with Get counts as in use until SetUnUse, so three calls in a row must make three
// items. A released item is handed out again before the pool grows.
TEST_F(ObjectsTest, PoolGrowsToTheMostInUseAndReusesReleasedItemsInOrderOfMaking) {
    Pool<Floating> pool("Floating");
    Floating* a = pool.Get();
    Floating* b = pool.Get();
    Floating* c = pool.Get();
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(a != b && b != c && a != c);
    b->SetUnUse();
    // The pool still holds three items and b is the one that is free, so b comes back.
    EXPECT_EQ(pool.Get(), b);
    a->SetUnUse();
    c->SetUnUse();
    // With a and c both free and b in use, a is chosen because it was made first.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(ObjectsTest, PoolMapLogsAnUndefinedType) {
    PoolMap<fwtest::Chests, Floating> map;
    // The capture has to exist before the failing Get, or its message would go unseen.
    engine::LogCapture log;
    EXPECT_EQ(map.Get(fwtest::Chests::Ruby), nullptr);
    // The message spells out the key type, the item type and the name of the missing value.
    EXPECT_TRUE(log.ContainsError("PoolMap [Chests - fwtest::Floating] Undefined Type: Ruby"));
    map.ItemsMap().OnBeforeSerialize();
    // Once Ruby has a prefab, the same map answers the same request, so the earlier miss must not
    // be remembered.
    map.ItemsMap().MutableItem(fwtest::Chests::Ruby).SetPrefab("Floating");
    EXPECT_NE(map.Get(fwtest::Chests::Ruby), nullptr);
}

// Shown at frame 1, the item would hide at frame 5. The second Show at frame 3 starts the 1 s
// again, so the hide comes at 3 + 4 = 7, and just one hide is recorded.
TEST_F(ObjectsTest, PooledItemIsShownHiddenAndReleasedOnItsFrames) {
    Pool<Floating> pool("Floating");
    Floating* item = pool.Get();
    item->Show();
    world.RunFrames(2);
    item->Show();  // restarts its time
    world.RunFrames(4);
    EXPECT_THAT(transcript, ElementsAre("1:show", "3:show", "7:hide"));
    // Hiding and releasing are separate steps: at frame 7 the panel is hidden but the item is
    // still taken. It is free by frame 9.
    EXPECT_TRUE(item->IsUsing());
    world.RunFrames(2);
    EXPECT_FALSE(item->IsUsing());
}

TEST_F(ObjectsTest, ItemWithoutAPanelIsLoggedAndReleased) {
    Pool<Floating> pool("BareFloating");
    Floating* item = pool.Get();
    engine::LogCapture log;
    item->Show();
    // Three frames are 0.75 s, past the item's 0.5 s. The lack of a panel must not keep the item
    // in use for good.
    world.RunFrames(3);
    EXPECT_FALSE(item->IsUsing());
    EXPECT_TRUE(log.ContainsError("has no panel"));
}

TEST_F(ObjectsTest, DestroyedItemGetsNoLateHide) {
    Pool<Floating> pool("Floating");
    Floating* item = pool.Get();
    item->Show();
    engine::Destroy(item->gameObject());
    // Ten frames are 2.5 s, well past the 1 s after which a live item would have been hidden.
    world.RunFrames(10);
    EXPECT_THAT(transcript, ElementsAre("1:show"));
    // The pool must cope with an item that was destroyed while in use and still hand out a usable
    // one.
    EXPECT_NE(pool.Get(), nullptr);
}

TEST_F(ObjectsTest, VisualizerShowsABurstOneIntervalApart) {
    auto* go = engine::GameObject::Create("Texts");
    auto* texts = go->AddComponent<fwtest::FloatingTexts>();
    texts->ItemsPool().SetPrefab("Floating");
    // Frames pass before the first request, so the count stands at 4 when the burst arrives.
    world.RunFrames(3);
    texts->ShowNext();
    texts->ShowNext();
    texts->ShowNext();
    world.RunFrames(5);
    // The item shown at frame 5 is due to hide at frame 9, the same frame as the third show.
    // Dropping the hides leaves just the spacing of the shows to compare.
    std::erase_if(transcript, [](const std::string& line) { return line.ends_with("hide"); });
    // Three requests made in one frame are queued: the first is served on the next frame, the
    // others two frames (0.5 s) apart.
    EXPECT_THAT(transcript, ElementsAre("5:show", "7:show", "9:show"));
}

TEST_F(ObjectsTest, AsyncInstanceArrivesOnALaterFrameAndNeverReachesADeadOwner) {
    // This template is registered, so the lookup succeeds and the failure comes from the factory
    // itself, unlike the unknown name "Nowhere".
    engine::World::RegisterTemplate("Broken", [](engine::GameObject*) -> engine::GameObject* {
        throw std::runtime_error("the card mesh is missing");
    });
    std::vector<std::string> made;
    // Builds a callback that notes the frame, its label and whether it got an item. The label is
    // copied because the callback runs frames later, when the argument is gone; the list is held
    // by reference and must outlive those frames.
    auto answer = [&made](std::string name) {
        return [&made, name](Floating* f) {
            made.push_back(std::to_string(engine::Time::frameCount()) + ":" + name + (f ? ":item" : ":none"));
        };
    };
    AddressablesUtility::CreateInstanceAsync<Floating>(nullptr, "Floating", answer("floating"));
    auto* owner = engine::GameObject::Create("Owner");
    AddressablesUtility::CreateInstanceAsync<Floating>(owner, "Floating", answer("late"));
    AddressablesUtility::CreateInstanceAsync<Floating>(owner, "Nowhere", answer("late failure"));
    // The owner dies before any frame has run, so neither the success nor the failure requested
    // for it may call back.
    engine::Destroy(owner);
    engine::LogCapture log;
    AddressablesUtility::CreateInstanceAsync<Floating>(nullptr, "Nowhere", answer("unknown"));
    AddressablesUtility::CreateInstanceAsync<Floating>(nullptr, "Broken", answer("broken"));
    // The error is logged during the call, while the callback waits for a later frame.
    EXPECT_TRUE(log.ContainsError("Template is not registered: Nowhere"));
    EXPECT_THAT(made, IsEmpty()) << "a failure is answered on a later frame, never inside the call";
    // One frame is enough for the answers at frame 2; the second would reveal a repeated or late
    // one.
    world.RunFrames(2);
    // A failure gets none, once, on the frame a success would arrive.
    EXPECT_THAT(made, UnorderedElementsAre("2:floating:item", "2:unknown:none", "2:broken:none"));
    EXPECT_TRUE(log.ContainsError("the card mesh is missing"));
}
