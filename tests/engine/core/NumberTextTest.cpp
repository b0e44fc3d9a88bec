// Numbers written into texts keep a decimal point and no grouping, whatever the locale of the device.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <string>

#include "engine/core/NumberText.h"

using namespace engine;

namespace {
// The grouping string "\3" stands for groups of three digits, so a stream writes 1200.5 as
// 1.200,5.
struct CommaFacet : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The texts are made while this runs, so the caller must put its locale in force first. Halves
// that are exact in binary go to the even digit: 2.25 with one decimal gives 2.2 and 1200.5 with
// none gives 1200, while -0.04 keeps its sign.
void ExpectPlainNumbers() {
    struct Case {
        std::string written, expected;
    } cases[] = {
        {NumberText(36.5f), "36.5"},         {NumberText(1200.f), "1200"},     {NumberText(0.1f), "0.1"},
        {NumberText(-1234567.25), "-1234567.25"}, {FixedText(2.25, 1), "2.2"}, {FixedText(1200.5, 0), "1200"},
        {FixedText(-0.04, 1), "-0.0"},       {GeneralText(0.5), "0.5"},        {GeneralText(1234567.0), "1.23457e+06"},
        {GeneralText(1200.0), "1200"},       {FixedText(1e300, 2).substr(0, 4), "1000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);
}
}  // namespace

TEST(NumberText, PlainUnderACommaStreamLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaFacet));
    std::ostringstream stream;
    stream << 1200.5;
    EXPECT_EQ(stream.str(), "1.200,5") << "the locale is in force for streams";
    ExpectPlainNumbers();
    // The global locale belongs to the whole process, so later tests would inherit the comma.
    std::locale::global(previous);
}

TEST(NumberText, PlainUnderACommaCLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "uk_UA.UTF-8", "pl_PL.UTF-8"})
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            comma = true;
            break;
        }
    if (!comma) {
        // The loop may have switched to an installed locale without a decimal comma, so the skip
        // has to restore the old one too.
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no installed locale writes a decimal comma";
    }
    ExpectPlainNumbers();
    std::setlocale(LC_ALL, previous.c_str());
}
