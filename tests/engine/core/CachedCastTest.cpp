// A remembered cast answers exactly as dynamic_cast does, for every complete class and every position of
// the source inside it, asked once or many times: shared (virtual) interface bases, a base met twice,
// cross casts, failed casts and null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CachedCast.h"

namespace {

struct Root {
    virtual ~Root() = default;
};
struct IHealth : virtual Root {};
struct IMana : virtual Root {};
struct Tagged {  // a plain base met twice in Twice
    virtual ~Tagged() = default;
    int tag = 0;
};
struct Card : virtual Root {};
struct Hero : Card, IHealth, IMana {};
struct Spell : Card {};
struct Left : Tagged {};
struct Right : Tagged {};
struct Twice : Left, Right, IMana {};

// Casts itself while it is being built: as a whole of its own, and as a part of a larger whole, where its
// shared bases lie elsewhere.
struct Part : virtual Root, IHealth {
    Part() {
        Root* root = this;
        IHealth* health = this;
        agreed = engine::CachedCast<IHealth*>(root) == dynamic_cast<IHealth*>(root) &&
                 engine::CachedCast<IMana*>(health) == dynamic_cast<IMana*>(health) &&
                 engine::CachedCast<Card*>(root) == dynamic_cast<Card*>(root);
    }
    bool agreed = false;
};
struct Whole : Card, IMana, Part {};

template <class T, class U>
void Same(U* p, const std::string& what) {
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(engine::CachedCast<T*>(p), dynamic_cast<T*>(p)) << what << ", round " << round;
}

TEST(CachedCast, AnswersAsDynamicCastForEveryClassAndSourcePosition) {
    Hero hero;
    Spell spell;
    Twice twice;
    twice.Left::tag = 1;
    twice.Right::tag = 2;
    const std::vector<Root*> roots{&hero, &spell, &twice};
    for (Root* root : roots) {
        Same<Hero>(root, "root to hero");
        Same<Spell>(root, "root to spell");
        Same<IHealth>(root, "root to health");
        Same<IMana>(root, "root to mana");
        Same<Card>(root, "root to card");
        Same<Twice>(root, "root to twice");
    }
    Same<IMana>(static_cast<IHealth*>(&hero), "health to mana, a cross cast");
    Same<IHealth>(static_cast<IMana*>(&hero), "mana to health");
    Same<Hero>(static_cast<Card*>(&hero), "card to hero");
    Same<Hero>(static_cast<Card*>(&spell), "card to hero, failing");
    // The same complete class, the source at two positions: each answer belongs to its own position.
    Tagged* left = static_cast<Left*>(&twice);
    Tagged* right = static_cast<Right*>(&twice);
    Same<Left>(left, "left to left");
    Same<Left>(right, "right to left");
    Same<Right>(right, "right to right");
    Same<IMana>(left, "left to mana");
    Same<IMana>(right, "right to mana");
    EXPECT_EQ(engine::CachedCast<Left*>(left)->tag, 1);
    EXPECT_EQ(engine::CachedCast<Right*>(right)->tag, 2);
    // Const sources, null and upcasts.
    const Root* constRoot = &hero;
    EXPECT_EQ(engine::CachedCast<const IMana*>(constRoot), dynamic_cast<const IMana*>(constRoot));
    EXPECT_EQ(engine::CachedCast<IMana*>(static_cast<Root*>(nullptr)), nullptr);
    EXPECT_EQ(engine::CachedCast<Root*>(&hero), static_cast<Root*>(&hero));
}

TEST(CachedCast, AnObjectUnderConstructionGetsTheAnswersOfItsStage) {
    for (int round = 0; round < 2; ++round) {
        Part alone;
        Whole whole;
        EXPECT_TRUE(alone.agreed) << round;
        EXPECT_TRUE(whole.agreed) << round;
        Root* root = &whole;
        Same<IMana>(static_cast<IHealth*>(&whole), "the built whole, health to mana");
        Same<Card>(root, "the built whole, root to card");
        Same<IMana>(static_cast<IHealth*>(&alone), "the part alone, health to mana");
    }
}

}  // namespace
