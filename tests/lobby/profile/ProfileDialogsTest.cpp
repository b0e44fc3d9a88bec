// The profile dialogs: the name and icon edits and their saves, what the profile and statistics dialogs
// show, and the clicks they announce.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "engine/ui/InputField.h"
#include "framework/ui/Panel.h"
#include "lobby/profile/EditIcoModal.h"
#include "lobby/profile/EditNameModal.h"
#include "lobby/profile/PlayerEditModal.h"
#include "lobby/profile/PlayerStatisticsModal.h"
#include "lobby/profile/ProgressPlayerStatistics.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the name, icon, profile and statistics dialogs through their widgets and checks the
// events they raise, the captions they show and what reaches the store. Events are noted in the
// transcript, so one comparison covers their content, order and number. Restarted drops the
// progress held in memory and reads it again, which tells a saved change from one that was only
// made in memory. EditName adds the parts of the name dialog, while the other tests build their
// dialog in place.
class Profile : public ScreensFixture {
protected:
    // The progress as the next start of the game reads it from the store.
    static progress::Progress& Restarted() {
        // After this, references into the earlier progress are stale; take what is needed from the
        // returned one or from P() again.
        progress::Progress::Forget();
        return P();
    }
    static std::string AllCards() {
        return std::to_string(data::HeroesCardsConfig::Instance().AllCards().Count());
    }
};

class EditName : public Profile {
protected:
    void SetUp() override {
        Profile::SetUp();
        // The builder has to work on its parameter m: the modal field is assigned from
        // MakeScreen's result and is still null while the builder runs.
        modal = MakeScreen<lobby::EditNameModal>([this](lobby::EditNameModal* m, engine::GameObject* go) {
            input = Rect("Input", go)->AddComponent<engine::InputField>();
            save = MakeButton("Save", go);
            warning = Rect("Warning", go)->AddComponent<framework::Panel>();
            m->SetInputField(input);
            m->SetButtonSave(save);
            m->SetWarning(warning);
            m->SetCaption(MakeText("Caption", go));
        });
        modal->Own(
            modal->OnChanged().Subscribe([this](const std::string& login) { Note("changed " + login); }));
    }
    // Types the name into the shown dialog and presses save.
    void Type(const std::string& name) {
        // Show comes before the typing because each showing fills the input with the saved login
        // and would overwrite the text.
        modal->Show();
        input->SetText(name);
        save->Button()->Press();
    }

    lobby::EditNameModal* modal = nullptr;
    engine::InputField* input = nullptr;
    framework::CustomButton* save = nullptr;
    framework::Panel* warning = nullptr;
};

TEST_F(EditName, ANameOfFourToNineteenUtf16UnitsIsSavedAtOnceAndAnyOtherShowsTheWarning) {
    struct Case {
        const char* name;
        std::string typed;
        bool saved;
    };
    // The limits are tested on both sides, 3 against 4 and 19 against 20. Length is neither bytes
    // nor characters: the four Cyrillic letters take 8 bytes but count 4, so they pass. The last
    // character of the next case counts 2, so with one letter the name has 3 units and is refused,
    // and with two letters it has 4 and is saved.
    const std::vector<Case> cases{
        {"3 characters", "Abc", false},
        {"4 characters", "Abcd", true},
        {"19 characters", std::string(19, 'n'), true},
        {"20 characters", std::string(20, 'n'), false},
        {"empty", "", false},
        {"spaces count", "  a ", true},
        {"Cyrillic letters are one unit each", "\xD0\x86\xD0\xB2\xD0\xB0\xD0\xBD", true},
        {"a character beyond U+FFFF is two units", "a\xF0\x9F\x98\x80", false},
        {"two letters and one beyond U+FFFF make four", "ab\xF0\x9F\x98\x80", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transcript.clear();
        // Set anew for each case, since a saved case replaces both the login and the progress
        // object; a refused name must leave exactly this value.
        P().player.SetLogin("Before");
        Type(c.typed);
        if (c.saved) {
            EXPECT_THAT(transcript, ElementsAre("changed " + c.typed));
            EXPECT_FALSE(modal->IsShowed());
            // A case that follows a refused one starts with the warning still up, so a good name
            // also has to take it down.
            EXPECT_FALSE(warning->IsShowed());
            EXPECT_EQ(Restarted().player.Login(), c.typed) << "saved at once";
        } else {
            EXPECT_THAT(transcript, IsEmpty());
            EXPECT_TRUE(modal->IsShowed());
            EXPECT_TRUE(warning->IsShowed());
            EXPECT_EQ(P().player.Login(), "Before");
        }
    }
}

TEST_F(EditName, EachShowingStartsFromTheSavedLoginAndAFailedSaveKeepsTheNewName) {
    P().player.SetLogin("Saved name");
    modal->Show();
    EXPECT_EQ(input->text(), "Saved name");
    input->SetText("Cancelled");
    modal->Hide();
    // The second showing must read the login again, otherwise the abandoned text would still be in
    // the input.
    modal->Show();
    EXPECT_EQ(input->text(), "Saved name") << "a cancelled edit leaves no trace";

    // With saving blocked the name still changes in memory and is still announced; only the write
    // fails, and it is logged as an error.
    BlockSaves();
    Type("New name");
    EXPECT_THAT(transcript, ElementsAre("changed New name"));
    EXPECT_EQ(P().player.Login(), "New name");
    EXPECT_TRUE(log.ContainsError("The new name is not saved yet"));
    UnblockSaves();
    // Nothing but this explicit save writes the name, so the earlier failure must have left it in
    // memory.
    P().Save();
    EXPECT_EQ(Restarted().player.Login(), "New name") << "the next save writes it";
    // Restarted has just replaced the progress, so the caption must come from the new one rather
    // than from anything the dialog kept.
    modal->UpdateVisual();
    EXPECT_EQ(CaptionOf(modal), "Name: New name (4 to 19 characters)");
}

TEST_F(Profile, AnUnlockedIconBecomesThePlayersAndIsSavedALockedOneDoesNothing) {
    auto* modal = MakeScreen<lobby::EditIcoModal>(
        [](lobby::EditIcoModal* m, engine::GameObject* go) { m->SetCaption(MakeText("Caption", go)); });
    modal->Own(modal->OnChanged().Subscribe([this](int id) { Note("changed " + std::to_string(id)); }));
    const int icons = static_cast<int>(P().iconUsers.size());
    // The test uses ids 1 and 2, so at least three icons have to be configured.
    ASSERT_GE(icons, 3);
    P().GetIconUserById(2)->isUnlocked = true;

    modal->ClickIcon(1);  // locked
    modal->ClickIcon(2);
    // Choosing the icon that is already chosen is announced again, hence two equal notes, while
    // the locked icon leaves none.
    modal->ClickIcon(2);
    modal->UpdateVisual();

    EXPECT_THAT(transcript, ElementsAre("changed 2", "changed 2"));
    // Two are unlocked: icon 2, unlocked above, and one that a new progress already has.
    EXPECT_EQ(CaptionOf(modal), "Icons: 2 of " + std::to_string(icons) + " unlocked, icon 2 chosen");
    // The test never calls Save, so finding the icon here means the click itself saved it.
    EXPECT_EQ(Restarted().player.IcoId(), 2);
}

TEST_F(Profile, TheProfileDialogAnnouncesItsButtonsWithThePlayerShown) {
    framework::CustomButton *editIco = nullptr, *editName = nullptr, *statistics = nullptr;
    auto* modal = MakeScreen<lobby::PlayerEditModal>([&](lobby::PlayerEditModal* m, engine::GameObject* go) {
        m->SetCaption(MakeText("Caption", go));
        editIco = MakeButton("EditIco", go);
        editName = MakeButton("EditName", go);
        statistics = MakeButton("Statistics", go);
        m->SetButtons(editIco, editName, statistics);
    });
    // Kept as an address, so the callbacks can check that the event hands over the very player
    // given to SetModel; any other pointer is noted as a question mark.
    const progress::IPlayerData* shown = &P().player;
    modal->Own(modal->OnClickEditIco().Subscribe(
        [&](const progress::IPlayerData* p) { Note(p == shown ? "ico" : "?"); }));
    modal->Own(modal->OnClickEditName().Subscribe(
        [&](const progress::IPlayerData* p) { Note(p == shown ? "name" : "?"); }));
    modal->Own(modal->OnClickStatisticks().Subscribe([&] { Note("statistics"); }));
    P().player.SetLogin("Hero");
    P().player.SetLevel(3);

    modal->SetModel(shown);
    modal->UpdateVisual();
    statistics->Button()->Press();
    editName->Button()->Press();
    editIco->Button()->Press();

    EXPECT_THAT(transcript, ElementsAre("statistics", "name", "ico"));
    EXPECT_EQ(CaptionOf(modal), "Hero, level 3, " + std::to_string(P().player.MMR()) + " MMR");
}

TEST_F(Profile, TheStatisticsShowTheShareOfWinsToOneDecimalAndFollowALoad) {
    auto* modal =
        MakeScreen<lobby::PlayerStatisticsModal>([](lobby::PlayerStatisticsModal* m, engine::GameObject* go) {
            m->SetCaption(MakeText("Caption", go));
        });
    // The expected texts are built from the progress before any wins are set, so the test does not
    // depend on the starting rank, MMR or number of cards.
    const std::string start = engine::Enum<data::Ranks>::Name(P().player.Rank()) + ", " +
                              std::to_string(P().player.MMR()) + " MMR, ";
    const std::string cards = std::to_string(P().player.CardsCollected()) + "/" + AllCards() + " cards";

    // The model is set only once; after the load further down, the same model has to show the
    // loaded numbers.
    modal->SetModel({std::make_shared<lobby::ProgressPlayerStatistics>(P()), &P().player});
    modal->UpdateVisual();
    // With no battles the total is 0, and the share must read 0% instead of the result of a
    // division by zero.
    EXPECT_EQ(CaptionOf(modal), start + "0% victories, " + cards) << "no battle played";

    auto& level = P().player.statistics.defaultBattleLevel;
    level.wins = 2;
    level.looses = 1;
    P().Save();
    // Two wins are in the store and none in memory, so only a caption that follows the load can
    // show a share above 0%.
    level.wins = 0;
    P().Load();
    modal->UpdateVisual();
    // 2 wins of 3 battles are 66.67%, rounded to 66.7.
    EXPECT_EQ(CaptionOf(modal), start + "66.7% victories, " + cards);
}

}  // namespace
}  // namespace lobbytest
