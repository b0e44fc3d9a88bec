/*
 * Checks the components that write localized texts into UI labels, and the letter case conversion
 * for the five languages. A filler is given a list of keys and labels, writes the texts when the
 * world runs its first frame, and writes them again each time the localizer announces a language.
 * The fixture loads a two-key table before any label exists, so the tests don't depend on the
 * shipped one. The case conversion is tested apart, without a world or a table.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localizer.h"
#include "framework/localization/TextCase.h"
#include "framework/localization/TextUILocalizer.h"
#include "framework/localization/TextUILocalizerWithReplace.h"

using namespace framework;

namespace {
// The constructor body runs once the log and the world exist. The destructor resets the localizer
// while the world and its labels are still alive.
class LabelFillers : public ::testing::Test {
protected:
    LabelFillers() {
        Localizer::Reset();
        Localizer::InitFromText("h\nVICTORY;Victory;Перемога;Zwycięstwo;Sieg;विजय\nRESET AFTER *;Resets in *;Оновлення через *;"
                                "Odnowienie za *;Zurückgesetzt in *;* में रीसेट होगा\n");
    }
    ~LabelFillers() override { Localizer::Reset(); }
    engine::Text* MakeText(const char* name) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name)->AddComponent<engine::Text>();
    }
    engine::LogCapture log;
    engine::World world;
};
}  // namespace

TEST_F(LabelFillers, LabelsFillAtStartAndFollowTheLanguage) {
    auto* plain = MakeText("Plain");
    auto* upper = MakeText("Upper");
    auto* lower = MakeText("Lower");
    auto* keep = MakeText("Keep");
    keep->SetText("as designed");
    auto* host = engine::GameObject::Create("Screen");
    auto* localizer = host->AddComponent<TextUILocalizer>();
    // The entry with the empty key is deliberate: it must log an error naming the host object and
    // leave its label as designed, without stopping the other entries.
    localizer->SetDatas({{"VICTORY", plain, TextUILocalizer::Cases::Default},
                         {"VICTORY", upper, TextUILocalizer::Cases::Upper},
                         {"VICTORY", lower, TextUILocalizer::Cases::Lower},
                         {"", keep, TextUILocalizer::Cases::Default}});
    EXPECT_EQ(plain->text(), "") << "filled when the screen starts";
    world.RunFrame();
    EXPECT_EQ(plain->text(), "Victory");
    EXPECT_EQ(upper->text(), "VICTORY");
    EXPECT_EQ(lower->text(), "victory");
    EXPECT_EQ(keep->text(), "as designed");
    EXPECT_TRUE(log.ContainsError("TextUILocalizer Undefined Key in gameObject: Screen"));

    struct Case {
        Languages language;
        const char* plain;
        const char* upper;
    };
    // Devanagari has no upper and lower case, so the HI row expects the same word twice.
    const Case cases[] = {{Languages::UA, "Перемога", "ПЕРЕМОГА"},
                          {Languages::PL, "Zwycięstwo", "ZWYCIĘSTWO"},
                          {Languages::DE, "Sieg", "SIEG"},
                          {Languages::HI, "विजय", "विजय"}};
    for (const auto& c : cases) {
        Localizer::Change(c.language);
        EXPECT_EQ(plain->text(), c.plain);
        EXPECT_EQ(upper->text(), c.upper);
    }
    // HI is already current here, so the text set by hand is replaced only if the filler reacts to
    // each announcement and not just to a new language.
    plain->SetText("changed by hand");
    Localizer::Change(Languages::HI);
    EXPECT_EQ(plain->text(), "विजय") << "a change to the current language refills too";

    engine::Destroy(host);
    // The frame lets the destruction take effect. The labels are separate objects and live on, so
    // the plain one keeps its Hindi text after the change to EN.
    world.RunFrame();
    EXPECT_NO_THROW(Localizer::Change(Languages::EN)) << "a destroyed filler is not called";
    EXPECT_EQ(plain->text(), "विजय");
}

TEST_F(LabelFillers, ReplaceFillsThePlaceholder) {
    auto* countdown = MakeText("Countdown");
    auto* raw = MakeText("Raw");
    auto* host = engine::GameObject::Create("Shop");
    // The first entry swaps the star for the time left. The second has an empty placeholder, so
    // its replacement is ignored and the star stays in the text.
    host->AddComponent<TextUILocalizerWithReplace>()->SetDatas(
        {{"RESET AFTER *", "*", "5h 3m", countdown}, {"RESET AFTER *", "", "ignored", raw}});
    world.RunFrame();
    EXPECT_EQ(countdown->text(), "Resets in 5h 3m");
    EXPECT_EQ(raw->text(), "Resets in *");
    Localizer::Change(Languages::HI);
    // The star opens the Hindi text but closes the English one, so the time has to follow the
    // placeholder and not be appended.
    EXPECT_EQ(countdown->text(), "5h 3m में रीसेट होगा");
}

TEST(TextCaseTest, LettersOfTheFiveLanguages) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // Each pair is checked in both directions. The ß stays as it is in upper case, which lets
    // "GRÖßE" turn back into "größe"; an "SS" could not.
    const Case cases[] = {
        {"victory", "VICTORY"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"größe über", "GRÖßE ÜBER"},
        {"ґанок їжак єнот і все", "ҐАНОК ЇЖАК ЄНОТ І ВСЕ"},
        {"क्षति 5", "क्षति 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextCase::ToUpper(c.lower), c.upper);
        EXPECT_EQ(TextCase::ToLower(c.upper), std::string(c.lower)) << c.upper;
    }
    // The literal is split because a hex escape takes as many hex digits as follow, and the "a"
    // would be read as one of them.
    EXPECT_EQ(TextCase::ToUpper("\xff" "a"), "\xff" "A") << "bytes that are not UTF-8 pass through";
}
