// The shipped text table: every key in all five languages, in the right script, with nothing left over.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "framework/localization/Localizer.h"

using framework::Languages;

namespace {
// Binary mode keeps each '\r' as stored, so the line end check below can see it on platforms that
// translate text files. A file that can't be opened gives an empty string, which the first test
// reports as missing.
std::string ReadTable() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/Localize.csv", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps empty parts, so "K;a;;c" gives four fields and a gap stays visible as an empty text. An
// empty input gives no parts, not one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) out.push_back(part);
    // getline yields nothing after a final separator, so the last empty part is added by hand:
    // "K;a;" becomes "K", "a" and "". Without it a missing last text would show up as a wrong
    // field count.
    if (!text.empty() && text.back() == separator) out.emplace_back();
    return out;
}

// Decodes UTF-8 into code points; false on a malformed sequence.
bool Decode(const std::string& s, std::vector<char32_t>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the lead byte: 0x41 gives 0, 0xD0 gives 1, 0xE0
        // gives 2, 0xF0 gives 3. A stray continuation byte such as 0x9F gives -1.
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last continuation byte sits at i + n, so that index must still lie inside the
        // string.
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) return false;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3.
        // For 0xD0 0x9F, 0x10 shifted by six is 0x400, and the 0x1F of the second byte makes
        // 0x41F.
        char32_t cp = n == 0 ? c : (c & (0x3F >> n));
        for (int k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

bool HasLetterIn(const std::vector<char32_t>& cps, char32_t from, char32_t to) {
    for (auto cp : cps)
        if (cp >= from && cp <= to) return true;
    return false;
}
}  // namespace

TEST(LocalizeTable, EveryKeyHasATextInEveryLanguage) {
    const auto text = ReadTable();
    ASSERT_FALSE(text.empty()) << "assets/Localize.csv is missing";
    const auto lines = Split(text, '\n');
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0], "key;EN;UA;PL;DE;HI");
    std::set<std::string> keys;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // Split turns the closing '\n' into one empty last part. An empty line elsewhere splits
        // into no fields and fails the count below.
        if (line.empty() && i + 1 == lines.size()) continue;  // the final line feed
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        EXPECT_EQ(line.find('\r'), std::string::npos) << "Windows line end";
        const auto fields = Split(line, ';');
        ASSERT_EQ(fields.size(), 6u) << "a key and five texts";
        EXPECT_FALSE(fields[0].empty());
        EXPECT_TRUE(keys.insert(fields[0]).second) << "key defined twice: " << fields[0];
        for (std::size_t f = 1; f < fields.size(); ++f) {
            // Field 0 is the key, so column f holds language f - 1. The enum order must therefore
            // match the header checked above.
            const auto language = engine::Enum<Languages>::Name(static_cast<Languages>(f - 1));
            std::vector<char32_t> cps;
            EXPECT_TRUE(Decode(fields[f], cps)) << language << " is not UTF-8";
            EXPECT_FALSE(fields[f].empty()) << fields[0] << " lacks " << language;
            EXPECT_EQ(fields[f].find_first_not_of(" \t") == std::string::npos, false) << language << " is blank";
            if (fields[0].back() == '*') {
                EXPECT_NE(fields[f].find('*'), std::string::npos) << language << " lost the '*' of the time left";
            }
            const bool cyrillic = HasLetterIn(cps, 0x0400, 0x04FF);
            const bool devanagari = HasLetterIn(cps, 0x0900, 0x097F);
            const auto lang = static_cast<Languages>(f - 1);
            // Comparing two booleans checks both directions: a UA text without Cyrillic fails, and
            // so does a text of another language with one Cyrillic letter.
            EXPECT_EQ(cyrillic, lang == Languages::UA) << fields[0] << ": only UA is in Cyrillic, and always";
            EXPECT_EQ(devanagari, lang == Languages::HI) << fields[0] << ": only HI is in Devanagari, and always";
        }
    }
}

TEST(LocalizeTable, ParsesWithTheGameRulesAndCoversTheKeysTheFrameworkUses) {
    const auto table = framework::Localizer::Parse(ReadTable());
    // at() throws on an absent key, so a missing unit letter fails the test as surely as an empty
    // one.
    for (const char* key : {"D", "H", "M", "S"})
        for (auto language : engine::Enum<Languages>::Values())
            EXPECT_FALSE(table.at(language).at(key).empty()) << key << " in " << engine::Enum<Languages>::Name(language);
    // Equal sizes catch a key that reached some languages but not others.
    const auto& english = table.at(Languages::EN);
    for (auto language : engine::Enum<Languages>::Values())
        EXPECT_EQ(table.at(language).size(), english.size()) << engine::Enum<Languages>::Name(language);
}
