// Ref<T>: equality that follows liveness ("destroyed equals none"), handles to the interfaces engine objects
// implement, and the casts between them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace {
using namespace engine;

struct IHealth {
    virtual ~IHealth() = default;
    virtual int Health() const = 0;
};
struct IName {
    virtual ~IName() = default;
    virtual std::string Label() const = 0;
};
// IHealth is a second base beside Behaviour, so an IHealth pointer to a Unit is generally a
// different address from its Behaviour pointer. Handles must compare the object, not the raw
// address.
struct Unit : Behaviour, IHealth {
    int Health() const override { return 7; }
};
struct Hero : Unit, IName {
    std::string Label() const override { return "hero"; }
};
// Reached through a virtual base: converting a handle whose target is gone must not read the freed object.
struct Ghost : Behaviour, virtual IHealth {
    int Health() const override { return 0; }
};
// Implements the interface but has no Behaviour base, so there is no engine object whose liveness
// a Ref could follow.
struct NotAnObject : IHealth {
    int Health() const override { return 1; }
};

class RefTest : public ::testing::Test {
protected:
    static Unit* MakeUnit(const std::string& name) { return GameObject::Create(name)->AddComponent<Unit>(); }
    // Built before each test body, so GameObject::Create, which takes no world argument, has one
    // to create into.
    World world;
};

TEST_F(RefTest, EqualityFollowsLiveness) {
    Unit* a = MakeUnit("A");
    Unit* b = MakeUnit("B");
    const Ref<Unit> refA(a), otherRefA(a), refB(b), empty;
    const Ref<Behaviour> refABase = refA;
    const Ref<Unit> deadX(MakeUnit("X")), deadY(MakeUnit("Y"));
    Destroy(deadX->gameObject());
    Destroy(deadY->gameObject());
    // Destroy only queues the objects. They die at the end of this frame, so the comparisons below
    // must come after it.
    world.RunFrame();
    // A typed null, so that comparing with a Unit pointer is covered as well as comparing with the
    // nullptr literal.
    Unit* none = nullptr;

    const struct {
        const char* what;
        bool equal;
        bool expected;
    } cases[] = {
        {"an empty Ref equals nullptr", empty == nullptr, true},
        {"a dead Ref equals nullptr", deadX == nullptr, true},
        {"a dead Ref equals an empty one", deadX == empty, true},
        {"two dead Refs of different objects are equal", deadX == deadY, true},
        {"a dead Ref equals a null raw pointer", deadX == none, true},
        {"two Refs of one live object are equal", refA == otherRefA, true},
        {"a Ref equals the same object held as its base", refA == refABase, true},
        {"Refs of two live objects differ", refA == refB, false},
        {"a live Ref differs from a dead one", refA == deadX, false},
        {"a live Ref differs from an empty one", refA == empty, false},
        {"a live Ref differs from nullptr", refA == nullptr, false},
        {"a live Ref equals its raw pointer", refA == a, true},
        {"a live Ref differs from another raw pointer", refA == b, false},
        {"a dead Ref differs from a live raw pointer", deadX == a, false},
        {"!= says the opposite of ==", refA != refB, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.equal, c.expected) << c.what;
}

TEST_F(RefTest, AnInterfaceRefWatchesTheObjectThatImplementsIt) {
    auto* hero = GameObject::Create("Hero")->AddComponent<Hero>();
    const Ref<Hero> ref(hero);
    const Ref<IHealth> health = ref;                     // Derived to an interface it implements
    // The Ref is given nothing but an IName pointer, a type unrelated to Behaviour, and has to
    // find the engine object behind it by itself.
    const Ref<IName> name(static_cast<IName*>(hero));   // from a raw interface pointer
    const Ref<Behaviour> base = ref;                     // Derived to Base
    EXPECT_EQ(health->Health(), 7);
    EXPECT_EQ(name->Label(), "hero");
    EXPECT_TRUE(health == ref && name == base) << "one object, through whichever of its types";
    // As can go sideways between two interfaces of one object, not just up or down a single line
    // of inheritance.
    EXPECT_EQ(name.As<IHealth>(), health);
    EXPECT_EQ(health.As<Hero>().Get(), hero);
    EXPECT_EQ(base.As<IName>().Get(), static_cast<IName*>(hero));
    EXPECT_EQ(health.As<Object>().Get(), static_cast<Object*>(hero));
    EXPECT_FALSE(Ref<IHealth>(MakeUnit("Plain")).As<IName>()) << "not one: empty";

    Destroy(hero->gameObject());
    world.RunFrame();
    EXPECT_FALSE(health);
    EXPECT_FALSE(name);
    EXPECT_FALSE(health.As<Hero>());
    EXPECT_EQ(name.TryGet(), nullptr);
    // The two ways of reading a dead handle differ: TryGet gives null, while the arrow operator
    // throws.
    EXPECT_THROW(health->Health(), DeadReferenceError);
    EXPECT_TRUE(health == nullptr && health == name);
}

TEST_F(RefTest, AHandleConvertedAfterItsTargetDiedIsDeadNotEmpty) {
    const Ref<Ghost> ghost(GameObject::Create("Ghost")->AddComponent<Ghost>());
    Destroy(ghost->gameObject());
    world.RunFrame();
    // Converting a raw pointer to a virtual base reads the object itself to find where that base
    // lies, which would be a read of freed memory here.
    const Ref<IHealth> health = ghost;  // through the virtual base, without touching the freed object
    EXPECT_FALSE(health);
    try {
        // A false Ref could be dead or empty. The message of the exception tells which, and so
        // proves that the conversion kept the handle's link to its dead target.
        health.Get();
        ADD_FAILURE() << "a dead Ref gave its target";
    } catch (const DeadReferenceError& e) {
        EXPECT_STREQ(e.what(), "Access to a destroyed object");
    }
}

TEST_F(RefTest, AnInterfaceRefRefusesWhatIsNoEngineObject) {
    NotAnObject plain;
    try {
        Ref<IHealth> r(&plain);
        ADD_FAILURE() << "a plain object was accepted";
    } catch (const std::invalid_argument& e) {
        const std::string text = e.what();
        // The message has to name both the interface asked for and the real type of the object, so
        // that the mistake can be found from the log alone.
        EXPECT_NE(text.find("IHealth"), std::string::npos) << text;
        EXPECT_NE(text.find("NotAnObject"), std::string::npos) << text;
    }
    // Null is not refused like a plain object is: it makes an ordinary empty Ref.
    const Ref<IHealth> none(static_cast<IHealth*>(nullptr));
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
}

}  // namespace
