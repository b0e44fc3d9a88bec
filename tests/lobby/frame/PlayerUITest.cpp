// The player block: "LVL " and the level, the name as typed, the experience bar's share of the way to the
// next level (full at the top level, where no experience is needed any more), and the error without a
// player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/lobby/frame/FrameFixture.h"

namespace lobbytest {
namespace {

// Each test starts with a block that has no player yet: SetModel is left to the test, which the
// case without a player relies on.
class PlayerBlock : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        block = MakePlayerUI();
    }
    lobby::PlayerUI* block = nullptr;
};

TEST_F(PlayerBlock, ShowsTheLevelTheNameAndTheWayToTheNextLevel) {
    struct Case {
        const char* name;
        int level;
        int experience;
        const char* txtLevel;
        float fill;
    };
    const int top = progress::BasePlayerData::MaxLevel();
    // Read before the loop below overwrites the level, so it is the need of the fresh save. It
    // must exceed 10 for the second case's 10 points to be a partial fill.
    const int needAt1 = P().player.NeedExperienceToNextLevel();
    ASSERT_GT(needAt1, 10);
    // A null level text means it is worked out from the top level, which comes from the
    // configuration.
    const Case cases[] = {
        {"a new player", 1, 0, "LVL 1", 0.f},
        {"on the way to level 2", 1, 10, "LVL 1", 10.f / static_cast<float>(needAt1)},
        {"at the top level, which needs no more experience", top, 0, nullptr, 1.f},
        {"at the top level with experience left over", top, 35, nullptr, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P().player.level = c.level;
        P().player.experience = c.experience;
        // Markup in the login shows that the tags stay in the text and are not interpreted.
        P().player.SetLogin("<b>Rowan</b>");
        block->SetModel(P().player);
        block->UpdateVisual();
        // The bar glides to its value instead of jumping, so it gets two frames before its fill is
        // read.
        RunFrames(2);
        EXPECT_EQ(txtLevel->text(), c.txtLevel ? std::string(c.txtLevel) : "LVL " + std::to_string(top));
        EXPECT_EQ(txtName->text(), "<b>Rowan</b>");
        EXPECT_FALSE(txtName->supportRichText()) << "a name is shown as typed";
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill);
        EXPECT_EQ(ico->sprite()->name(), P().player.Ico());
        EXPECT_EQ(log.CountErrors(), 0);
    }
}

TEST_F(PlayerBlock, WithoutAPlayerItLogsAndLeavesItsTexts) {
    // A text set beforehand makes an overwrite visible: the level must still read 3 after the
    // failed redraw, and the name must stay empty.
    txtLevel->SetText("LVL 3");
    block->UpdateVisual();
    EXPECT_TRUE(log.ContainsError("_playerData == null"));
    EXPECT_EQ(txtLevel->text(), "LVL 3");
    EXPECT_EQ(txtName->text(), "");
}

TEST_F(PlayerBlock, TellsWhereTheNameIsAndHowLargeItIsWritten) {
    txtName->rectTransform()->SetAnchoredPosition({120, -14});
    txtName->SetFontSize(36);
    EXPECT_EQ(block->TxtNameAnchoredPos(), engine::Vector2(120, -14));
    EXPECT_FLOAT_EQ(block->TxtNameFontSize(), 36.f);
}

}  // namespace
}  // namespace lobbytest
