/*
 * Exercises how JSON text becomes typed records. Small records declare their fields with
 * ENGINE_FIELDS, JsonReader::Read or ReadInto fills them, and the tests compare the fields, the
 * error texts or the collected unknown keys. JsonDocument is covered through its shape queries and
 * its Get, which ReadNumber uses to try the integer widths. Refusals arrive as JsonError and many
 * tests match the message, so its wording and the path in it are part of what is checked. The
 * collector works by scope: a JsonUnknownKeys gathers keys from its construction to its
 * destruction.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonReader.h"

namespace engine {
namespace {

// The numbers matter as well as the names: one offer below gives its type as 1 and another as
// "TimeLimited", and both have to become the same value.
enum class OfferKind { Default = 0, TimeLimited = 1 };
// The quoted name is the one a failed conversion shows, as in 'Weekly' is not a
// JsonTests.OfferKind.
ENGINE_ENUM(OfferKind, "JsonTests.OfferKind", Default, TimeLimited)

struct Offer {
    // The initialisers are what a record keeps when its JSON lacks a field or gives null for it.
    // Price and slots start at 1.5 and 2, which a record filled with zeros would not match.
    int id = 0;
    OfferKind type = OfferKind::Default;
    bool isDiscount = false;
    bool isPopular = false;
    float price = 1.5f;
    // An eight-bit field, so the reader has to check the width: 7.0 is read as 7, while -1 is out
    // of range.
    std::uint8_t slots = 2;
    DateTime dateTimeEnd;
    // These names are the JSON keys, and they also appear in error paths such as offers[0].slots.
    ENGINE_FIELDS(id, type, isDiscount, isPopular, price, slots, dateTimeEnd)
};

// The root record. Its title starts as a visible word, so a test can tell a title that was absent
// from one that was read.
struct Data {
    std::vector<Offer> offers;
    std::string title = "none";
    ENGINE_FIELDS(offers, title)
};

// Three offers cover the ways a field can be absent or unusual. The first carries an unknown
// nested object that must be skipped whole. The second gives the enum by number and the price as
// an integer. The third gives the enum by name, a whole number written as 7.0 and a null price,
// which leaves the default of 1.5 in place.
TEST(JsonReaderTest, MapsByNameKeepingDefaultsAndIgnoringUnknownFields) {
    const auto d = JsonReader::Read<Data>(R"({
        "offers": [
            {"id": 3, "isDiscount": true, "somethingNew": {"deep": [1, 2]}},
            {"id": 4, "type": 1, "isPopular": true, "price": 2, "dateTimeEnd": "2025-01-02T03:04:05Z"},
            {"id": 5, "type": "TimeLimited", "slots": 7.0, "price": null}
        ],
        "version": 2
    })");
    // An ASSERT, since the lines below index up to offers[2] and would run past the end of a
    // shorter vector.
    ASSERT_EQ(d.offers.size(), 3u);
    EXPECT_EQ(d.offers[0].id, 3);
    EXPECT_TRUE(d.offers[0].isDiscount);
    EXPECT_FALSE(d.offers[0].isPopular);
    EXPECT_EQ(d.offers[0].price, 1.5f);
    EXPECT_EQ(d.offers[1].type, OfferKind::TimeLimited);
    EXPECT_EQ(d.offers[1].price, 2.f);
    // The text ending in Z equals a DateTime built from the same parts, so no shift to local time
    // takes place.
    EXPECT_EQ(d.offers[1].dateTimeEnd, DateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(d.offers[2].type, OfferKind::TimeLimited);
    EXPECT_EQ(d.offers[2].slots, 7);
    EXPECT_EQ(d.offers[2].price, 1.5f);
    EXPECT_EQ(d.title, "none");
}

// The reader ignores a key its record does not have; while a collector lives, every such key is noted with
// its path, the record that lacks it and the nearest field, and what is read stays the same.
TEST(JsonReaderTest, UnknownKeysAreCollectedWithTheirPathWhileACollectorLives) {
    // Five keys here have no field: isDicsount and titel are near misses, "price " differs only by
    // its trailing blank, and somethingNew and version resemble no field.
    const std::string text = R"({
        "offers": [
            {"id": 3},
            {"id": 4, "isDicsount": true, "somethingNew": {"deep": [1, 2]}},
            {"id": 5, "price ": 2}
        ],
        "titel": "misspelt",
        "version": 2
    })";
    // Read first with no collector alive, as the baseline for the collected read below.
    const auto plain = JsonReader::Read<Data>(text);
    EXPECT_FALSE(plain.offers[1].isDiscount) << "the misspelt field is ignored";
    EXPECT_EQ(JsonUnknownKeys::Current(), nullptr);

    // Declared outside the block so that the values and the copied keys outlive the collector.
    Data collected;
    std::vector<std::string> keys;
    {
        // Constructing it is enough to make it current. ReadInto is not handed the collector and
        // has to find the one that is alive.
        JsonUnknownKeys unknown;
        EXPECT_EQ(JsonUnknownKeys::Current(), &unknown);
        JsonReader::ReadInto(text, collected);
        // One text per key, so a mismatch prints all four parts. A key without a near field leaves
        // a trailing blank, and "price " brings a blank of its own, hence the double blanks in the
        // expected list.
        for (const auto& k : unknown.Keys())
            keys.push_back(k.path + " " + k.key + " " + k.record + " " + k.closest);
    }
    EXPECT_EQ(JsonUnknownKeys::Current(), nullptr) << "the collector stops with its scope";
    // The keys come in the order of the text. The unknown object somethingNew counts once: its
    // inner key deep is not listed, as nothing below an unknown key is looked at.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "offers[1].isDicsount isDicsount Offer isDiscount",
                        "offers[1].somethingNew somethingNew Offer ",
                        "offers[2].price  price  Offer price",
                        "titel titel Data title",
                        "version version Data ",
                    }));
    EXPECT_EQ(collected.offers.size(), plain.offers.size());
    EXPECT_EQ(collected.title, plain.title);
    EXPECT_FALSE(collected.offers[1].isDiscount) << "collecting changes nothing that is read";

    // Nested collectors: the innermost one collects, the outer one gets nothing of it.
    JsonUnknownKeys outer;
    {
        JsonUnknownKeys inner;
        JsonReader::Read<Data>(R"({"x": 1})");
        EXPECT_EQ(inner.Keys().size(), 1u);
    }
    // With inner destroyed, outer is current again. The title is a known field, so y is the single
    // key noted, and the x read inside the block is not among outer's keys.
    JsonReader::Read<Data>(R"({"y": 1, "title": "t"})");
    ASSERT_EQ(outer.Keys().size(), 1u);
    EXPECT_EQ(outer.Keys()[0].path, "y");
}

// Each message carries the path to the value: names joined by dots, list positions in brackets
// counted from 0, and the word document for the root. In the third case the empty first offer
// moves the wrong value to index 1, hence offers[1].isDiscount.
TEST(JsonReaderTest, WrongTypesNameTheField) {
    // Type and range are separate errors. 1.5 is not a whole number, so an integer was expected;
    // 3000000000 is whole but above the int limit of 2147483647, so it is out of range.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"offers": {}})", "offers: expected an array, found an object"},
        {R"({"offers": [{"id": "3"}]})", "offers[0].id: expected an integer, found a string"},
        {R"({"offers": [{}, {"isDiscount": 1}]})",
         "offers[1].isDiscount: expected a boolean, found a number"},
        {R"({"offers": [{"id": 1.5}]})", "offers[0].id: expected an integer"},
        {R"({"offers": [{"id": 3000000000}]})", "offers[0].id: the number is out of range"},
        {R"({"offers": [{"slots": -1}]})", "offers[0].slots: the number is out of range"},
        {R"({"offers": [{"type": "Weekly"}]})", "offers[0].type: 'Weekly' is not a JsonTests.OfferKind"},
        {R"({"offers": [{"dateTimeEnd": "yesterday"}]})",
         "offers[0].dateTimeEnd: 'yesterday' is not a date-time"},
        {R"({"title": ["a"]})", "title: expected a string, found an array"},
        {R"([1, 2])", "document: expected an object, found an array"},
    };
    for (const auto& c : cases) {
        try {
            JsonReader::Read<Data>(c.json);
            // Reached only if Read did not throw. Without it, a text that was wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const JsonError& e) {
            // Looks for a part of the message, so the full text may say more around the path and
            // the reason.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << " -> " << e.what();
        }
    }
}

TEST(JsonReaderTest, DamagedOversizedAndTooDeepTextsAreRefused) {
    EXPECT_THROW(JsonReader::Read<Data>(R"({"offers": [)"), JsonError);
    EXPECT_THROW(JsonReader::Read<Data>(""), JsonError);
    // The text has 2013 characters, 2000 of them x and 13 around them. It fits the limit of 4000
    // and exceeds that of 1000, so the second argument alone decides the outcome.
    const std::string big = R"({"title": ")" + std::string(2000, 'x') + R"("})";
    EXPECT_NO_THROW(JsonReader::Read<Data>(big, 4000));
    EXPECT_THROW(JsonReader::Read<Data>(big, 1000), JsonError);
    // Deep enough that a parser which recursed once per level without a cap could exhaust the
    // stack, so the refusal has to come early.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(JsonReader::Parse(deep), JsonError);
}

// The cap applies to brackets that are open at the same time, not to their total. A refusal must
// give the exact message, so a case cannot pass by failing with some other parse error.
TEST(JsonReaderTest, NestingIsCappedAtItsDepthAndBracketsInStringsDoNotCount) {
    // Builds depth levels that alternate arrays and objects, beginning with an array, around inner
    // or the number 1. A depth of 3 gives [{"k":[1]}].
    const auto nested = [](int depth, const std::string& inner = {}) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += i % 2 ? R"({"k":)" : "[";
        text += inner.empty() ? "1" : inner;
        // Runs backwards so that the parity of i picks the bracket matching the one opened at that
        // level.
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
        return text;
    };
    std::string siblings;
    // Each sibling opens two levels and closes them again. Inside the outer array the depth stays
    // at 3, although 601 containers are opened in all.
    for (int i = 0; i < 300; ++i) siblings += i ? ",[{}]" : "[{}]";
    const std::string tooDeep = "The JSON text is nested deeper than " + std::to_string(JsonReader::MAX_DEPTH);
    struct Case {
        const char* name;
        std::string json;
        bool accepted;
    } cases[] = {
        {"at the cap", nested(JsonReader::MAX_DEPTH), true},
        {"one past the cap", nested(JsonReader::MAX_DEPTH + 1), false},
        {"empty containers one past the cap", std::string(JsonReader::MAX_DEPTH + 1, '[') +
                                                  std::string(JsonReader::MAX_DEPTH + 1, ']'), false},
        {"brackets in a string", R"({"title": ")" + std::string(1000, '[') + std::string(500, '{') + R"("})", true},
        {"an escaped quote keeps the string open", nested(2, R"("\"]]{)" + std::string(1000, '[') + R"(")"), true},
        {"an escaped backslash ends the string", R"(["\\", )" + nested(JsonReader::MAX_DEPTH) + "]", false},
        {"siblings do not add up", "[" + siblings + "]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            EXPECT_NO_THROW(JsonReader::Parse(c.json));
            continue;
        }
        try {
            JsonReader::Parse(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()), tooDeep);
        }
    }
}

// Reads {"v": number} as a T: the value's decimal text, or the error.
template <class T>
std::string ReadNumber(const std::string& number) {
    // The number is pasted in as text, so 127, 127.0 and exponent forms reach the parser as they
    // are written.
    try {
        // std::to_string promotes the eight-bit types to int, so 127 comes back as digits and not
        // as a character.
        return std::to_string(JsonDocument::Parse(R"({"v": )" + number + "}").Get<T>("v"));
    } catch (const JsonError& e) {
        // Returning the message lets one expected text describe either a value or a refusal.
        return e.what();
    }
}

// The widths are tried at their limits and one step beyond, some also written with a decimal point
// or an exponent. A double tells neighbouring whole numbers apart only up to 2^53, so for the
// 64-bit types 9007199254740991.0 is read, while 9007199254740993.0 is refused, as it would
// silently become 9007199254740992.
TEST(JsonReaderTest, IntegersOutsideTheirWidthAreRefusedWithThePath) {
    const std::string out = "v: the number is out of range";
    // 2^63 and 2^64, the first values past int64_t and uint64_t. The digits of p63 still fit
    // uint64_t, so the same text is refused for one type and read for the other; with .0 appended
    // both refuse it, as it lies beyond 2^53.
    const std::string p63 = "9223372036854775808", p64 = "18446744073709551616";
    struct Case {
        const char* width;
        // A plain function pointer, so that ReadNumber instantiated for different widths fits in
        // one table.
        std::string (*read)(const std::string&);
        std::string text, expected;
    };
    const std::vector<Case> cases = {
        {"int8", &ReadNumber<std::int8_t>, "127", "127"},
        {"int8", &ReadNumber<std::int8_t>, "128", out},
        {"int8", &ReadNumber<std::int8_t>, "-128", "-128"},
        {"int8", &ReadNumber<std::int8_t>, "-129", out},
        {"int8", &ReadNumber<std::int8_t>, "127.0", "127"},
        {"int8", &ReadNumber<std::int8_t>, "128.0", out},
        {"uint8", &ReadNumber<std::uint8_t>, "255", "255"},
        {"uint8", &ReadNumber<std::uint8_t>, "256", out},
        {"uint8", &ReadNumber<std::uint8_t>, "0", "0"},
        {"uint8", &ReadNumber<std::uint8_t>, "-1", out},
        {"int16", &ReadNumber<std::int16_t>, "32767", "32767"},
        {"int16", &ReadNumber<std::int16_t>, "32768", out},
        {"int16", &ReadNumber<std::int16_t>, "-32768", "-32768"},
        {"int16", &ReadNumber<std::int16_t>, "-32769", out},
        {"uint16", &ReadNumber<std::uint16_t>, "65535", "65535"},
        {"uint16", &ReadNumber<std::uint16_t>, "65536", out},
        {"uint16", &ReadNumber<std::uint16_t>, "-1", out},
        {"int32", &ReadNumber<std::int32_t>, "2147483647", "2147483647"},
        {"int32", &ReadNumber<std::int32_t>, "2147483648", out},
        {"int32", &ReadNumber<std::int32_t>, "-2147483648", "-2147483648"},
        {"int32", &ReadNumber<std::int32_t>, "-2147483649", out},
        {"int32", &ReadNumber<std::int32_t>, "2147483648.0", out},
        {"int32", &ReadNumber<std::int32_t>, "-2147483648.0", "-2147483648"},
        {"uint32", &ReadNumber<std::uint32_t>, "4294967295", "4294967295"},
        {"uint32", &ReadNumber<std::uint32_t>, "4294967296", out},
        {"uint32", &ReadNumber<std::uint32_t>, "-1", out},
        {"uint32", &ReadNumber<std::uint32_t>, "4294967296.0", out},
        {"int64", &ReadNumber<std::int64_t>, "9223372036854775807", "9223372036854775807"},
        {"int64", &ReadNumber<std::int64_t>, p63, out},
        {"int64", &ReadNumber<std::int64_t>, "-9223372036854775808", "-9223372036854775808"},
        {"int64", &ReadNumber<std::int64_t>, "-9223372036854775809", out},
        {"int64", &ReadNumber<std::int64_t>, "-9223372036854775808.0", out},  // also what -2^63 - 1 reads as
        {"int64", &ReadNumber<std::int64_t>, p63 + ".0", out},
        {"int64", &ReadNumber<std::int64_t>, "9.223372036854775808e18", out},
        {"int64", &ReadNumber<std::int64_t>, "9007199254740991.0", "9007199254740991"},  // 2^53 - 1: still exact
        {"int64", &ReadNumber<std::int64_t>, "-9007199254740991.0", "-9007199254740991"},
        {"int64", &ReadNumber<std::int64_t>, "9007199254740993.0", out},  // reads as 2^53
        {"int64", &ReadNumber<std::int64_t>, p64, out},
        {"uint64", &ReadNumber<std::uint64_t>, "18446744073709551615", "18446744073709551615"},
        {"uint64", &ReadNumber<std::uint64_t>, p64, out},
        {"uint64", &ReadNumber<std::uint64_t>, p64 + ".0", out},
        {"uint64", &ReadNumber<std::uint64_t>, "1.8446744073709551616e19", out},
        {"uint64", &ReadNumber<std::uint64_t>, p63, p63},
        {"uint64", &ReadNumber<std::uint64_t>, p63 + ".0", out},
        {"uint64", &ReadNumber<std::uint64_t>, "9.007199254740991e15", "9007199254740991"},
        {"uint64", &ReadNumber<std::uint64_t>, "0", "0"},
        {"uint64", &ReadNumber<std::uint64_t>, "-1", out},
        {"uint64", &ReadNumber<std::uint64_t>, "-1.0", out},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.expected) << c.width << " from " << c.text;
}

TEST(JsonReaderTest, DocumentAnswersItsShape) {
    // A null value and an absent key are different answers: off is Null, missing is Missing.
    // Asking an array for a key also gives Missing and does not throw, whereas Get with the wrong
    // type does.
    const auto doc = JsonDocument::Parse(R"({"offers": [{"id": 1}], "name": "x", "off": null})");
    EXPECT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.KindOf("offers"), JsonKind::Array);
    EXPECT_EQ(doc.KindOf("name"), JsonKind::String);
    EXPECT_EQ(doc.KindOf("off"), JsonKind::Null);
    EXPECT_EQ(doc.KindOf("missing"), JsonKind::Missing);
    // Data has no field for name or off, so converting the whole document ignores unknown keys
    // too. at(0) throws on an empty list instead of reading past its end.
    EXPECT_EQ(doc.As<Data>().offers.at(0).id, 1);
    EXPECT_EQ(doc.Get<std::string>("name"), "x");
    EXPECT_THROW(doc.Get<int>("name"), JsonError);
    EXPECT_EQ(JsonDocument::Parse("[1]").KindOf("offers"), JsonKind::Missing);
}

}  // namespace
}  // namespace engine
