// View switching and item lists.
#include <gtest/gtest.h>

#include "framework/ui/IerarchyItems.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ViewsManager.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;

// The numbers matter: Shop's 0 is the key that counts as current before a switch, and Cards' 1 is
// what the transcript shows as "onSwitched 1". Unused has no view, so it serves as the unknown
// key.
enum class Tabs { Shop = 0, Cards = 1, Battle = 2, Unused = 3 };

namespace {
// A view that writes every call into the transcript.
struct RecordingView : IPanel {
    // Keeps the address of the transcript, so the transcript must outlive the view.
    RecordingView(std::string n, std::vector<std::string>& t) : name(std::move(n)), out(&t) {}
    bool IsShowed() const override { return showed; }
    void Show() override {
        showed = true;
        out->push_back(name + ".Show");
    }
    void Hide() override {
        showed = false;
        out->push_back(name + ".Hide");
    }
    // Goes through Show or Hide, so it leaves one of their entries in the transcript and none of
    // its own.
    void SwitchTo(bool s) override { s ? Show() : Hide(); }
    std::string name;
    std::vector<std::string>* out;
    bool showed = false;
};
// The views as scene objects, so that the manager can hold them by reference.
struct ViewBehaviour : Behaviour, RecordingView {
    ViewBehaviour(std::string n, std::vector<std::string>& t) : RecordingView(std::move(n), t) {}
};
}  // namespace

// Three recording views are registered in the order Shop, Cards, Battle, and the switch event
// writes into the same transcript. The order of calls between views and event can therefore be
// checked as one list.
class ViewsManagerTest : public UiKitFixture {
protected:
    ViewsManagerTest() {
        auto* root = GameObject::Create("Views");
        // The first pair spells out its type and the braced ones after it are converted to that
        // type.
        for (auto [key, name] :
             {std::pair{Tabs::Shop, "Shop"}, {Tabs::Cards, "Cards"}, {Tabs::Battle, "Battle"}})
            views.AddView(key, root->AddComponent<ViewBehaviour>(name, transcript));
        switched = views.OnSwitched().Subscribe(
            [this](Tabs t) { transcript.push_back("onSwitched " + std::to_string(int(t))); });
    }
    ViewsManager<Tabs, ViewBehaviour> views;
    // Declared after views, so it is released before the manager whose event it listens to.
    engine::ScopedSubscription switched;
};

TEST_F(ViewsManagerTest, SwitchHidesEveryViewThenShowsTheTargetThenRaises) {
    views.SwitchTo(Tabs::Cards);
    // No view was showing, yet all three get a Hide in the order they were added. Cards is hidden
    // like the rest before it is shown, and the event comes last, when the new view is already up.
    EXPECT_EQ(transcript, (std::vector<std::string>{"Shop.Hide", "Cards.Hide", "Battle.Hide", "Cards.Show",
                                                    "onSwitched 1"}));
    EXPECT_EQ(views.CurrentViewType(), Tabs::Cards);
    EXPECT_EQ(views.Current()->name, "Cards");
    transcript.clear();
    views.SwitchTo(Tabs::Cards);  // the current key again: hidden, shown and raised again
    // Three hides, one show and one event: switching to the current key is not skipped.
    EXPECT_EQ(transcript.size(), 5u);
}

TEST_F(ViewsManagerTest, BeforeAnySwitchTheZeroKeyIsCurrentAndNothingWasTouched) {
    EXPECT_EQ(views.CurrentViewType(), Tabs::Shop);
    EXPECT_EQ(views.Current()->name, "Shop");
    EXPECT_EQ(views.Views().size(), 3u);
    // Being current does not mean being shown: Shop is the answer above although its Show was not
    // called.
    EXPECT_TRUE(transcript.empty());
}

TEST_F(ViewsManagerTest, UnknownKeyFailsBeforeAnyViewIsHidden) {
    views.SwitchTo(Tabs::Battle);
    transcript.clear();
    // The key has to be looked up before the hiding starts. Otherwise a bad key would close Battle
    // and leave no view on the screen.
    EXPECT_THROW(views.SwitchTo(Tabs::Unused), std::out_of_range);
    EXPECT_TRUE(transcript.empty());
    EXPECT_TRUE(views[Tabs::Battle]->IsShowed());
    EXPECT_EQ(views.CurrentViewType(), Tabs::Battle);
}

TEST_F(ViewsManagerTest, WorksOverRealPanels) {
    auto* root = GameObject::Create("Tabs");
    ViewsManager<Tabs, AbstractPanel> tabs;
    auto* shop = GameObject::Create("Shop", root)->AddComponent<Panel>();
    auto* cards = GameObject::Create("Cards", root)->AddComponent<Panel>();
    tabs.AddView(Tabs::Shop, shop);
    tabs.AddView(Tabs::Cards, cards);
    tabs.SwitchTo(Tabs::Cards);
    // A real panel shows and hides through its object's active flag, so that flag is checked here
    // in place of a transcript.
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(cards->gameObject()->activeSelf());
}

struct ListItem : Behaviour {};

// The holder starts with one child placed by hand, which the list did not make and must not count
// or destroy.
class IerarchyItemsTest : public UiKitFixture {
protected:
    static void SetUpTestSuite() {
        World::RegisterTemplate("Test/ListItem", [](GameObject* parent) {
            auto* go = GameObject::Create("ListItem", parent);
            // An offset other than zero, so that a test can tell whether a clone keeps the
            // template's local position under its new parent.
            go->transform()->SetLocalPosition({5, 6, 0});
            go->AddComponent<ListItem>();
            return go;
        });
        // Builds an object with no ListItem on it, for the case where the template does not fit
        // the list's type.
        World::RegisterTemplate("Test/NotAnItem",
                                [](GameObject* parent) { return GameObject::Create("Plain", parent); });
    }
    IerarchyItemsTest() {
        holder = GameObject::Create("PlaceHolder");
        GameObject::Create("ByHand", holder);
        items.Configure(holder->transform(), "Test/ListItem");
    }
    GameObject* holder;
    IerarchyItems<ListItem> items;
};

TEST_F(IerarchyItemsTest, ItemsAreClonesUnderThePlaceHolderInOrderOfMaking) {
    // Elements of a braced list are evaluated from left to right, so made[i] is the item that was
    // created i-th.
    std::vector<ListItem*> made{items.CreateNewItem(), items.CreateNewItem(), items.CreateNewItem()};
    EXPECT_EQ(items.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items.IndexOf(made[i]), i);
        EXPECT_EQ(made[i]->gameObject()->parent(), holder);
        EXPECT_EQ(made[i]->transform()->localPosition(), Vector3(5, 6, 0));
    }
    EXPECT_EQ(items.PlaceHolder(), holder->transform());
}

TEST_F(IerarchyItemsTest, RebuildShowsOnlyTheNewItemsAtOnceAndLeavesHandPlacedObjects) {
    items.DestroyAll();  // empty: nothing happens
    auto* old = items.CreateNewItem();
    items.CreateNewItem();
    items.DestroyAll();
    EXPECT_EQ(items.Count(), 0);
    auto* fresh = items.CreateNewItem();
    // The old item has left the list although its object still exists until the frame ends.
    EXPECT_EQ(items.IndexOf(old), -1);
    // ByHand, the two old items and the fresh one make four. After the frame ByHand and the fresh
    // one remain.
    EXPECT_EQ(holder->childCount(), 4);  // the old ones go at the end of the frame
    world.RunFrame();
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_NE(holder->FindChild("ByHand"), nullptr);
    EXPECT_EQ(items.Items(), std::vector<ListItem*>{fresh});
}

TEST_F(IerarchyItemsTest, FailuresChangeNothing) {
    items.CreateNewItem();
    // With one item the valid index is 0, so 1 is the first index past the end and -1 the first
    // below the start.
    EXPECT_THROW(items.DestroyAt(1), std::out_of_range);
    EXPECT_THROW(items.DestroyAt(-1), std::out_of_range);
    EXPECT_EQ(items.Count(), 1);

    IerarchyItems<ListItem> wrong(holder->transform(), "Test/NotAnItem");
    EXPECT_THROW(wrong.CreateNewItem(), std::logic_error);
    // The failed item must not stay in the list as a null or half-made entry.
    EXPECT_EQ(wrong.Count(), 0);
}

}  // namespace uikit
