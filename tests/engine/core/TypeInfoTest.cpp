/*
 * Exercises the engine's type tables through small sample types declared at the top: enums with
 * registered names, records with visitable fields, and a base class whose kinds are created by
 * name. The macros beside each sample type supply what the tests look up later, so the expected
 * lists follow from those declarations. Further tests cover the random source and the resource
 * folder, which keep their state in statics; they put a source or root in place and take it out
 * again at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/core/Engine.h"

using namespace engine;

namespace typeinfo_test {
// Minus is here so that the order of a negative value shows: read as unsigned, -1 becomes the
// largest number and sorts behind Two.
enum class Signed { Minus = -1, Zero = 0, One = 1, Two = 2 };
ENGINE_ENUM(Signed, "Tests.Signed", Minus, Zero, One, Two)

struct Holder {
    // Declared with the larger value first, so value order (B = 1, A = 3) differs from declaration
    // order.
    enum class Kind { A = 3, B = 1 };
    ENGINE_ENUM_IN_CLASS(Kind, "Tests.Holder.Kind", A, B)
};

struct Base {
    int id = 0;
    ENGINE_FIELDS(id)
};
struct Item : Base {
    std::string caption = "x";
    float weight = 1.5f;
    ENGINE_FIELDS_WITH_BASE(Base, caption, weight)
};

struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};
struct Square : Shape {
    int Corners() const override { return 4; }
};
ENGINE_REGISTER_KIND(Shape, Square)

template <class T>
struct Box {};
}  // namespace typeinfo_test

using namespace typeinfo_test;

TEST(Enums, ValuesAreInUnsignedOrderSoMinusOneComesLast) {
    EXPECT_EQ(Enum<Signed>::Values(), (std::vector<Signed>{Signed::Zero, Signed::One, Signed::Two, Signed::Minus}));
    EXPECT_EQ(Enum<Signed>::Names(), (std::vector<std::string>{"Zero", "One", "Two", "Minus"}));
    EXPECT_EQ(Enum<Holder::Kind>::Values(), (std::vector<Holder::Kind>{Holder::Kind::B, Holder::Kind::A}));
}

TEST(Enums, DefinedTestParseAndLookupByFullName) {
    EXPECT_TRUE(Enum<Signed>::IsDefined(-1));
    EXPECT_FALSE(Enum<Signed>::IsDefined(3));
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // A number is accepted even when no name belongs to it, as with "7", which parses although
    // IsDefined would be false for it. Names must match in case, and trailing characters spoil a
    // number, so "two" and "1x" fail.
    for (Case c : {Case{"Two", true, 2}, Case{"-1", true, -1}, Case{"7", true, 7}, Case{"two", false, 0},
                   Case{"", false, 0}, Case{"1x", false, 0}}) {
        Signed s{};
        EXPECT_EQ(Enum<Signed>::TryParse(c.text, s), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(static_cast<int>(s), c.value) << c.text;
        }
    }
    EXPECT_THROW(Enum<Signed>::Parse("nope"), std::invalid_argument);
    const EnumType* t = EnumRegistry::Find("Tests.Holder.Kind");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ShortName(), "Kind");
    EXPECT_EQ(*t->NameOf(3), "A");
    EXPECT_EQ(EnumRegistry::Find("Tests.Missing"), nullptr);
    // A value without a name falls back to its decimal text.
    EXPECT_EQ(Enum<Signed>::Name(static_cast<Signed>(9)), "9");
}

TEST(Records, FieldsAreVisitedInDeclaredOrderWithTheBaseFirst) {
    Item item;
    std::vector<std::string> names;
    item.VisitFields([&](const char* n, auto&) { names.push_back(n); });
    EXPECT_EQ(names, (std::vector<std::string>{"id", "caption", "weight"}));
    // The visitor gets references to the real fields, so a write through f stays in the item. The
    // lambda is generic because the fields have different types, and the type test limits the
    // write to int fields.
    item.VisitFields([](const char* n, auto& f) {
        if constexpr (std::is_same_v<std::decay_t<decltype(f)>, int>) {
            if (std::string(n) == "id") f = 5;
        }
    });
    EXPECT_EQ(item.id, 5);
    static_assert(Record<Item>);
    // Shape declares no field list, which is what keeps it from being a Record.
    static_assert(!Record<Shape>);
}

TEST(Records, KindsByNameAndShortTypeNames) {
    auto s = KindFactory<Shape>::Create("Square");
    EXPECT_EQ(s->Corners(), 4);
    EXPECT_THROW(KindFactory<Shape>::Create("Circle"), std::invalid_argument);
    EXPECT_EQ(ShortTypeName<Item>(), "Item");
    EXPECT_EQ(ShortTypeName<Holder::Kind>(), "Kind");
    // Both the namespace and the template arguments are dropped from the short name.
    EXPECT_EQ(ShortTypeName<Box<Item>>(), "Box");
}

TEST(RandomSource, RangesKeepTheirEndsAndTheScriptedSourceAnswers) {
    Random::InitState(1234);
    bool sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_TRUE(v >= 0 && v < 3);
        float f = Random::Range(1.f, 2.f);
        ASSERT_TRUE(f >= 1.f && f <= 2.f);
        // The integer range leaves out its upper end, so 2 is the largest result of Range(0, 3);
        // 20000 draws make missing it practically impossible.
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 1000));
    // Seeding again with the same number must replay the same sequence.
    Random::InitState(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);

    auto scripted = std::make_shared<ScriptedRandomSource>();
    scripted->PushInt(99);
    scripted->PushFloat(1.f);
    scripted->PushInt(100);
    Random::SetSource(scripted);
    EXPECT_EQ(Random::Range(0, 100), 99);
    EXPECT_EQ(Random::value(), 1.f);
    EXPECT_THROW(Random::Range(0, 100), std::logic_error) << "an answer out of range is a test error";
    EXPECT_THROW(Random::Range(0, 100), std::logic_error) << "an empty script is a test error";
    // The scripted source would otherwise stay installed for tests that run later in the same
    // process.
    Random::ResetSource();
}

TEST(ResourcesFolder, LoadsByPathWithoutExtensionAndNamesAMissingPath) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("res_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "DataSets");
    { std::ofstream(dir / "DataSets" / "Thing.json") << "{\"a\":1}"; }
    { std::ofstream(dir / "version.txt") << "1.2.3"; }
    Resources::SetRoot(dir);
    EXPECT_EQ(Resources::LoadText("DataSets/Thing"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("version"), "1.2.3");
    try {
        Resources::LoadText("DataSets/Missing");
        FAIL();
    } catch (const ResourceNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("DataSets/Missing"), std::string::npos);
    }
    Resources::SetRoot({});
    std::filesystem::remove_all(dir);
}
