#include <gtest/gtest.h>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonReader.h"

namespace engine {
namespace {

enum class OfferKind { Default = 0, TimeLimited = 1 };
ENGINE_ENUM(OfferKind, "JsonTests.OfferKind", Default, TimeLimited)

struct Offer {
    int id = 0;
    OfferKind type = OfferKind::Default;
    bool isDiscount = false;
    bool isPopular = false;
    float price = 1.5f;
    std::uint8_t slots = 2;
    DateTime dateTimeEnd;
    ENGINE_FIELDS(id, type, isDiscount, isPopular, price, slots, dateTimeEnd)
};

struct Data {
    std::vector<Offer> offers;
    std::string title = "none";
    ENGINE_FIELDS(offers, title)
};

TEST(JsonReaderTest, MapsByNameKeepingDefaultsAndIgnoringUnknownFields) {
    const auto d = JsonReader::Read<Data>(R"({
        "offers": [
            {"id": 3, "isDiscount": true, "somethingNew": {"deep": [1, 2]}},
            {"id": 4, "type": 1, "isPopular": true, "price": 2, "dateTimeEnd": "2025-01-02T03:04:05Z"},
            {"id": 5, "type": "TimeLimited", "slots": 7.0, "price": null}
        ],
        "version": 2
    })");
    ASSERT_EQ(d.offers.size(), 3u);
    EXPECT_EQ(d.offers[0].id, 3);
    EXPECT_TRUE(d.offers[0].isDiscount);
    EXPECT_FALSE(d.offers[0].isPopular);
    EXPECT_EQ(d.offers[0].price, 1.5f);
    EXPECT_EQ(d.offers[1].type, OfferKind::TimeLimited);
    EXPECT_EQ(d.offers[1].price, 2.f);
    EXPECT_EQ(d.offers[1].dateTimeEnd, DateTime(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(d.offers[2].type, OfferKind::TimeLimited);
    EXPECT_EQ(d.offers[2].slots, 7);
    EXPECT_EQ(d.offers[2].price, 1.5f);
    EXPECT_EQ(d.title, "none");
}

TEST(JsonReaderTest, WrongTypesNameTheField) {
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
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << " -> " << e.what();
        }
    }
}

TEST(JsonReaderTest, DamagedOversizedAndTooDeepTextsAreRefused) {
    EXPECT_THROW(JsonReader::Read<Data>(R"({"offers": [)"), JsonError);
    EXPECT_THROW(JsonReader::Read<Data>(""), JsonError);
    const std::string big = R"({"title": ")" + std::string(2000, 'x') + R"("})";
    EXPECT_NO_THROW(JsonReader::Read<Data>(big, 4000));
    EXPECT_THROW(JsonReader::Read<Data>(big, 1000), JsonError);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(JsonReader::Parse(deep), JsonError);
}

TEST(JsonReaderTest, DocumentAnswersItsShape) {
    const auto doc = JsonDocument::Parse(R"({"offers": [{"id": 1}], "name": "x", "off": null})");
    EXPECT_TRUE(doc.IsObject());
    EXPECT_EQ(doc.KindOf("offers"), JsonKind::Array);
    EXPECT_EQ(doc.KindOf("name"), JsonKind::String);
    EXPECT_EQ(doc.KindOf("off"), JsonKind::Null);
    EXPECT_EQ(doc.KindOf("missing"), JsonKind::Missing);
    EXPECT_EQ(doc.As<Data>().offers.at(0).id, 1);
    EXPECT_EQ(doc.Get<std::string>("name"), "x");
    EXPECT_THROW(doc.Get<int>("name"), JsonError);
    EXPECT_EQ(JsonDocument::Parse("[1]").KindOf("offers"), JsonKind::Missing);
}

}  // namespace
}  // namespace engine
