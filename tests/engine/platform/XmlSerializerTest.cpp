/*
 * Checks that records survive the trip to XML text and back, and that bad input is refused with a
 * reason. XmlSerializer::Serialize writes the fields declared with ENGINE_FIELDS as elements of
 * the same names, and Deserialize keeps a record's defaults for whatever the text does not supply.
 * Several tests compare a record with its copy, one pins fragments of the text itself, and others
 * expect an XmlError, whose message names the line, the member or the type at fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/XmlSerializer.h"

namespace engine {
namespace {

// Written by name, and read by name or number. The type's own name becomes the tag of an item in a
// list of these values.
enum class Element { Fire = 0, Water = 1, Earth = 2 };
ENGINE_ENUM(Element, "XmlTests.Element", Fire, Water, Earth)

struct Card {
    int id = 0;
    Element element = Element::Fire;
    int tier = 1;
    // Lets a test compare whole vectors of cards in one expectation.
    bool operator==(const Card&) const = default;
    ENGINE_FIELDS(id, element, tier)
};

struct Deck {
    std::string name = "Main";
    std::vector<Card> cards;
    std::vector<Element> elements;
    // Not empty, so that a list missing from the text can be told from one written as empty: the
    // first keeps 7 and 8, the second clears them.
    std::vector<int> favourites{7, 8};
    float weight = 0.5f;
    double ratio = 2.0;
    bool vip = false;
    std::int64_t coins = 0;
    DateTime opened;
    DateTime ends;
    ENGINE_FIELDS(name, cards, elements, favourites, weight, ratio, vip, coins, opened, ends)
};

// Gives each member but opened a value unlike its default, so a member lost on the way shows up.
// opened stays at the smallest date, which has to be written and read as well.
Deck FullDeck() {
    Deck d;
    // XML parsers turn a carriage return with a line feed into a line feed alone, so the writer
    // has to put the carriage return in a form that survives. The blanks at the end must not be
    // trimmed.
    d.name = "Тест <&> \"quoted\" 'single'\r\n  ";
    d.cards = {{1, Element::Water, 3}, {2, Element::Earth, 1}};
    d.elements = {Element::Earth, Element::Fire};
    d.favourites = {};
    d.weight = 0.1f;
    // One third has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    d.ratio = 1.0 / 3.0;
    d.vip = true;
    // Beyond the 32-bit range, so a narrower integer on the way would change it.
    d.coins = -9'000'000'000'000LL;
    d.ends = DateTime(2024, 3, 5, 17, 4, 9, 250);
    return d;
}

TEST(XmlSerializerTest, RoundTripKeepsEveryMember) {
    const Deck d = FullDeck();
    const std::string xml = XmlSerializer::Serialize(d);
    const Deck r = XmlSerializer::Deserialize<Deck>(xml);
    EXPECT_EQ(r.name, d.name);
    EXPECT_EQ(r.cards, d.cards);
    EXPECT_EQ(r.elements, d.elements);
    // The empty list must be written, and must replace the default 7 and 8 when it is read.
    EXPECT_TRUE(r.favourites.empty());
    EXPECT_EQ(r.weight, d.weight);
    EXPECT_EQ(r.ratio, d.ratio);
    EXPECT_EQ(r.vip, true);
    EXPECT_EQ(r.coins, d.coins);
    EXPECT_EQ(r.opened, DateTime::MinValue());
    EXPECT_EQ(r.ends, d.ends);
}

TEST(XmlSerializerTest, WritesTheSaveForm) {
    // A round trip would still pass if writer and reader changed together, so the text itself is
    // pinned here. The float 0.1 is written in its short form, and 250 milliseconds become .25
    // with no trailing zero.
    const std::string xml = XmlSerializer::Serialize(FullDeck());
    for (const char* fragment :
         {"<Deck>", "<cards>", "<Card>", "<element>Water</element>", "<elements>", "<Element>Earth</Element>",
          "<favourites />", "<weight>0.1</weight>", "<vip>true</vip>",
          "<opened>0001-01-01T00:00:00Z</opened>", "<ends>2024-03-05T17:04:09.25Z</ends>", "&lt;&amp;&gt;"})
        EXPECT_NE(xml.find(fragment), std::string::npos) << fragment << " in\n" << xml;
}

struct Numbers {
    float f = 0;
    double d = 0;
    ENGINE_FIELDS(f, d)
};

TEST(XmlSerializerTest, NumbersReadBackToTheSameValue) {
    // The edges of float: negative zero, the smallest positive value 1e-45 and the largest finite
    // one. 16777217 is 2^24 + 1, which a float cannot hold, so the table already has 16777216.
    const float floats[] = {0.1f,
                            -0.0f,
                            1e-45f,
                            3.4028235e38f,
                            16777217.f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // Must have as many entries as floats, since one loop walks both tables by the same index.
    const double doubles[] = {0.1,
                              5e-324,
                              1.7976931348623157e308,
                              123456789.123456789,
                              -2.5e-10,
                              std::numeric_limits<double>::infinity(),
                              1e21,
                              1e-7};
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const Numbers n{floats[i], doubles[i]};
        const auto r = XmlSerializer::Deserialize<Numbers>(XmlSerializer::Serialize(n));
        // -0.0 compares equal to 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(r.f), std::signbit(n.f));
        EXPECT_EQ(r.f, n.f) << XmlSerializer::Serialize(n);
        EXPECT_EQ(r.d, n.d) << XmlSerializer::Serialize(n);
    }
    // NaN is not equal even to itself, so it cannot go through the comparisons in the loop.
    const auto nan = XmlSerializer::Deserialize<Numbers>(XmlSerializer::Serialize(Numbers{NAN, NAN}));
    EXPECT_TRUE(std::isnan(nan.f) && std::isnan(nan.d));
}

TEST(XmlSerializerTest, UnknownElementsAreSkippedAndMissingOnesKeepDefaults) {
    // An unknown element is skipped with all its content, so the card with id 5 must not reach
    // cards. Within cards, Other is not a Card and adds no item, which leaves one. The name stands
    // after the cards although Deck declares it first, so the order of elements does not matter.
    const Deck r = XmlSerializer::Deserialize<Deck>(
        "<Deck><removedLongAgo><Card><id>5</id></Card></removedLongAgo>"
        "<cards><Card><id>4</id><unknown>1</unknown></Card><Other /></cards>"
        "<name>Side</name></Deck>");
    EXPECT_EQ(r.name, "Side");
    ASSERT_EQ(r.cards.size(), 1u);
    EXPECT_EQ(r.cards[0], (Card{4, Element::Fire, 1}));
    EXPECT_EQ(r.favourites, (std::vector<int>{7, 8}));  // the constructor's list, as the text has none
    EXPECT_EQ(r.weight, 0.5f);
    EXPECT_EQ(r.ends, DateTime::MinValue());
}

TEST(XmlSerializerTest, AListSectionHasAListRoot) {
    // A bare vector has no record name to use as its root, so the root is named after the item
    // type: ArrayOf followed by Card.
    const std::vector<Card> cards{{1, Element::Water, 2}, {9, Element::Earth, 4}};
    const std::string xml = XmlSerializer::Serialize(cards);
    EXPECT_NE(xml.find("<ArrayOfCard>"), std::string::npos) << xml;
    EXPECT_EQ(XmlSerializer::Deserialize<std::vector<Card>>(xml), cards);
}

// Malformed text is reported by its line, and a wrong value in well-formed text by its path from
// the root or by the enum's name. Several values are nearly right: yes is not a boolean here, a
// decimal comma is not a decimal point, 30 February does not exist, and the coins exceed the
// int64_t limit of 9223372036854775807.
TEST(XmlSerializerTest, BadTextsAreErrorsWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "line 1"},
        {"<Deck><name>x</Deck>", "line 1"},
        {"<Deck>\n<cards>\n<Card><id>1</Card>", "line 3"},
        {"<Player><name>x</name></Player>", "<Player> was not expected"},
        {"<Deck><cards><Card><tier>abc</tier></Card></cards></Deck>", "Deck.cards[0].tier"},
        {"<Deck><cards><Card><element>Air</element></Card></cards></Deck>", "XmlTests.Element"},
        {"<Deck><vip>yes</vip></Deck>", "Deck.vip"},
        {"<Deck><coins>99999999999999999999</coins></Deck>", "Deck.coins"},
        {"<Deck><weight>1,5</weight></Deck>", "Deck.weight"},
        {"<Deck><ends>2024-02-30T00:00:00Z</ends></Deck>", "Deck.ends"},
    };
    for (const auto& c : cases) {
        try {
            XmlSerializer::Deserialize<Deck>(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const XmlError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST(XmlSerializerTest, DocumentTypeDeclarationsAreRefused) {
    // The declaration itself is refused, whatever it declares. In the first text c is seven times
    // b, b is six times a, and a is ten characters, so one short reference would grow to 420; each
    // further level would multiply that again.
    const std::string texts[] = {
        // entity expansion ("billion laughs")
        std::string("<?xml version=\"1.0\"?><!DOCTYPE Deck [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">") +
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;\">]><Deck><name>&c;</name></Deck>",
        // an external entity
        "<!DOCTYPE Deck [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><Deck><name>&xxe;</name></Deck>",
        // an external DTD
        "<!DOCTYPE Deck SYSTEM \"http://127.0.0.1:1/deck.dtd\"><Deck><name>x</name></Deck>",
    };
    for (const auto& text : texts) EXPECT_THROW(XmlSerializer::Deserialize<Deck>(text), XmlError) << text;
}

// A record of texts, as a saved name or a list of lines.
struct Notes {
    std::string title;
    std::vector<std::string> lines;
    ENGINE_FIELDS(title, lines)
};

// Every byte but NUL (0 to 255), in order.
std::string EveryByteButNul() {
    std::string s;
    // The counter is an int, because one of type char could not reach 256 and the loop would not
    // end.
    for (int b = 1; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// XML 1.0 cannot hold most control characters, even as references, and bytes that are not valid
// UTF-8 are not legal in a UTF-8 document. The writer therefore has to carry them in some legal
// form, and a text that merely looks like markup or a reference must still come back as it was.
TEST(XmlSerializerTest, TextsComeBackByteForByte) {
    std::string controls;
    // Covers 1 to 31. NUL is left out because a text containing it is refused, as the next test
    // shows.
    for (char c = 1; c < 32; ++c) controls.push_back(c);
    controls.push_back('\x7f');
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"markup", "<size=1000><color=#ff0000>BIG</color></size>"},
        {"XML markup and references", "<Player>&amp;&#0;&lt;]]><!-- x --><![CDATA[y]]></Player>"},
        {"every control character", controls},
        {"line ends of every kind", "a\r\nb\rc\nd\n\r"},
        {"only blanks", " \t\r\n "},
        {"blanks around", "  Mira  "},
        {"a lone continuation byte", "Mi\x80ra"},
        {"a truncated sequence at the end", "Mira\xc3"},
        {"an overlong slash", "\xc0\xaf"},
        {"an encoded surrogate", "\xed\xa0\x80"},
        {"bytes that never start UTF-8", "\xfe\xff"},
        {"every byte but NUL", EveryByteButNul()},
        {"10,000 characters", std::string(10000, 'W')},
        {"10,000 two-byte characters",
         [] {
             std::string s;
             // One letter in two bytes, so the text has 10000 characters but 20000 bytes.
             for (int i = 0; i < 10000; ++i) s += "\xd0\x96";
             return s;
         }()},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Notes notes;
        notes.title = c.text;
        // Tries the same text as a list item too. The item behind it shows that a difficult text
        // does not disturb what follows.
        notes.lines = {c.text, "after"};
        const std::string xml = XmlSerializer::Serialize(notes);
        Notes back;
        // A value none of the cases uses, so even the empty text has to be read in order to pass.
        back.title = "not read";
        ASSERT_NO_THROW(back = XmlSerializer::Deserialize<Notes>(xml)) << xml;
        EXPECT_EQ(back.title, c.text);
        EXPECT_EQ(back.lines, notes.lines);
    }
}

TEST(XmlSerializerTest, ATextWithANulIsRefusedNamingTheMemberAndThePlace) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of a literal. Built from a plain one, a string would stop
    // at the first NUL and the case would test nothing.
    struct Case {
        const char* what;
        Notes notes;
        const char* member;
        // Counted from 0 within the text: 2 when the NUL follows Mi, and 4 when it follows Mira.
        std::size_t position;
    } cases[] = {
        {"in the middle of a member", {"Mi\0ra"s, {}}, "Notes.title", 2},
        {"at the start", {"\0Mira"s, {}}, "Notes.title", 0},
        {"at the end", {"Mira\0"s, {}}, "Notes.title", 4},
        {"alone", {"\0"s, {}}, "Notes.title", 0},
        {"in a list item", {"fine", {"ok", "ab\0c"s}}, "Notes.lines.string", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const std::string xml = XmlSerializer::Serialize(c.notes);
            ADD_FAILURE() << "written: " << xml;
        } catch (const XmlError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.member), std::string::npos) << message;
            EXPECT_NE(message.find("NUL character at position " + std::to_string(c.position)),
                      std::string::npos)
                << message;
        }
    }
    // The refusal leaves nothing behind: the next text is written as usual.
    EXPECT_EQ(XmlSerializer::Deserialize<Notes>(XmlSerializer::Serialize(Notes{"Mira", {}})).title, "Mira");
}

TEST(XmlSerializerTest, EnumsReadNamesAndNumbers) {
    // A number picks the enum value with that number, so 2 is Earth. Blanks around a name are
    // ignored.
    EXPECT_EQ(XmlSerializer::Deserialize<Card>("<Card><element>2</element></Card>").element, Element::Earth);
    EXPECT_EQ(XmlSerializer::Deserialize<Card>("<Card><element> Water </element></Card>").element,
              Element::Water);
}

}  // namespace
}  // namespace engine
