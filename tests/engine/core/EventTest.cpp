/*
 * Checks what an Event promises while it is raised and when its subscribers go away. Handlers
 * append to a log or bump a counter, so each test compares the calls made with those expected.
 * Subscriptions end here through a token, an object and member pair, a scoped subscription or an
 * owning behaviour, and the event itself may be gone before its token or during its own raise.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// Both listeners write to one log, so the name prefix tells which object was called: "y" with 7
// gives "y7".
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
};
}  // namespace

TEST(Events, RaiseInSubscriptionOrderOnASnapshot) {
    Event<int> e;
    std::vector<std::string> log;
    // Declared before the first handler so that it can be captured by reference; it is filled once
    // "b" has subscribed, before the raise.
    EventToken second;
    (void)e.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        second.Remove();                                                    // removed during the raise: not called
        (void)e.Subscribe([&](int x) { log.push_back("late" + std::to_string(x)); });  // added: waits for the next raise
    });
    second = e.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    (void)e.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
    e.Invoke(1);
    // "c1" also shows that dropping the token Subscribe returns does not end a subscription.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1"}));
}

TEST(Events, RemovalByObjectAndMemberIdentity) {
    Event<int> e;
    std::vector<std::string> log;
    Listener x{&log, "x"}, y{&log, "y"};
    e.Unsubscribe(&x, &Listener::OnValue);  // never subscribed: nothing happens
    e.Subscribe(&x, &Listener::OnValue);
    e.Subscribe(&y, &Listener::OnValue);
    e.Unsubscribe(&x, &Listener::OnValue);
    e.Unsubscribe(&x, &Listener::OnValue);  // not subscribed any more: nothing happens
    e.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"y7"}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Events, RaiseWithoutSubscribersAndTokensThatOutliveTheEvent) {
    // Lives outside the block below, so it still refers to the event after the event is destroyed.
    EventToken token;
    int calls = 0;
    {
        Event<> e;
        EXPECT_NO_THROW(e.Invoke()) << "a raise without subscribers does nothing";
        // An event nobody ever listened to answers and clears like an emptied one.
        EXPECT_TRUE(e.Empty());
        EXPECT_EQ(e.Count(), 0u);
        EXPECT_NO_THROW(e.Clear());
        token = e.Subscribe([&] { calls++; });
        EXPECT_EQ(e.Count(), 1u);
        e.Invoke();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(token.Remove()) << "the event is gone: removing is harmless (the sanitizers check the memory)";
    EXPECT_NO_THROW(token.Remove()) << "and so is removing twice";
    EXPECT_EQ(calls, 1);
}

TEST(Events, ScopedSubscriptionAndOwnedTokensLeaveWithTheirOwner) {
    World world;
    Event<> e;
    int calls = 0;
    {
        ScopedSubscription s = e.Subscribe([&] { calls++; });
        e.Invoke();
    }
    // The scoped subscription ended with the block, so the count stays at 1.
    e.Invoke();
    EXPECT_EQ(calls, 1);

    struct Owner : Behaviour {};
    auto* owner = GameObject::Create("O")->AddComponent<Owner>();
    owner->Own(e.Subscribe([&] { calls++; }));
    Destroy(owner->gameObject());
    // Destroy only queues the object; its owned token is removed when the frame carries the
    // destroy out.
    world.RunFrame();
    e.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(e.Empty());
}

TEST(Events, ExceptionInAHandlerReachesTheRaiser) {
    Event<> e;
    bool later = false;
    (void)e.Subscribe([] { throw std::runtime_error("handler"); });
    (void)e.Subscribe([&] { later = true; });
    // The exception leaves Invoke at the first handler, so the second one is not reached.
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_FALSE(later);
}

TEST(Events, HandlerThatDestroysTheEventEndsTheRaise) {
    // Held by pointer so that a handler can delete the event in the middle of its own raise. A
    // raise that went on would add 10 to seen.
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    (void)event->Subscribe([&](int v) {
        seen.push_back(v);
        event.reset();
    });
    (void)event->Subscribe([&](int v) { seen.push_back(v * 10); });
    event->Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1})) << "no handler of a destroyed event is called";
}
