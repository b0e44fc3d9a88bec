// The settings dialog: the saved volumes on the sliders at each opening, a slider moved reaching the sound
// manager, every language with its own name and flag with the saved one selected without a language change,
// and a language chosen switching every text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/configs/LanguagesConfig.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "lobby/modals/SettingsModal.h"
#include "tests/lobby/frame/FrameFixture.h"

namespace lobbytest {
namespace {

using framework::Languages;
using framework::Localizer;

// Builds the settings dialog from bare widgets and checks it in both directions: stored settings
// reaching the sliders and the dropdown, and widget changes reaching the sound manager and the
// localizer. SetUp puts the silent audio, the sound manager and the texts in place before a test
// calls MakeSettings, because the widgets act on them as soon as they are changed. The vector of
// changes records each language the localizer announces, which separates a real switch from merely
// showing a selection.
class Settings : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        engine::Audio::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        // The volumes are static state that outlives one fixture, so they are cleared here and
        // again in TearDown to keep one test's sliders out of the next.
        framework::SoundManager::SetVolumes(nullptr);
        framework::SoundManagerTemplate::Register();
        framework::SoundManager::Instance()->Init();  // as at start-up
        Localizer::Reset();
        Localizer::InitFromText(
            "key;EN;UA;PL;DE;HI\nsettings;Settings;Налаштування;Ustawienia;Einstellungen;सेटिंग्स\n");
        // Subscribed only after the texts are loaded, so the vector holds just the changes made by
        // the test itself.
        _languages = Localizer::OnChanged().Subscribe([this](Languages l) { changes.push_back(l); });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is released before the fixture goes, and
        // before the reset so that nothing more is recorded.
        _languages.Reset();
        Localizer::Reset();
        framework::SoundManager::SetVolumes(nullptr);
        FrameFixture::TearDown();
    }
    lobby::SettingsModal* MakeSettings() {
        engine::World::BuildScope scope;
        auto* modal = Ui<lobby::SettingsModal>("SettingsModal");
        music = Ui<engine::Slider>("Musics", modal->gameObject());
        sfx = Ui<engine::Slider>("SFXs", modal->gameObject());
        languages = Ui<engine::Dropdown>("Languages", modal->gameObject());
        modal->SetMusicsSlider(music);
        modal->SetSFXsSlider(sfx);
        modal->SetLanguagesDropdown(languages);
        return modal;
    }

    engine::Slider* music = nullptr;
    engine::Slider* sfx = nullptr;
    engine::Dropdown* languages = nullptr;
    std::vector<Languages> changes;

private:
    engine::ScopedSubscription _languages;
};

TEST_F(Settings, EveryOpeningShowsTheSavedVolumes) {
    struct Opening {
        float musics;
        float sfxs;
    };
    auto* modal = MakeSettings();
    // The values differ from one opening to the next, so a dialog that read the volumes only once
    // would fail at the second; 0 and 1 cover both ends.
    for (const Opening& o : {Opening{0.3f, 0.6f}, Opening{0.8f, 0.f}, Opening{1.f, 1.f}}) {
        P().settings.musicsVolume = o.musics;
        P().settings.sfxsVolume = o.sfxs;
        modal->Show();
        modal->UpdateVisual();
        EXPECT_FLOAT_EQ(music->value(), o.musics);
        EXPECT_FLOAT_EQ(sfx->value(), o.sfxs);
        modal->Hide();
    }
}

TEST_F(Settings, AMovedSliderSetsTheSoundManagersVolume) {
    MakeSettings();
    music->SetValue(0.25f);
    sfx->SetValue(0.75f);
    EXPECT_FLOAT_EQ(framework::SoundManager::Volumes().MusicsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(framework::SoundManager::Volumes().SFXsVolume(), 0.75f);
    // The moved slider must also reach the audio source that plays the music, not just the stored
    // volume.
    EXPECT_FLOAT_EQ(framework::SoundManager::Instance()->MusicSystem().audioSource()->volume(), 0.25f);
}

TEST_F(Settings, EveryLanguageIsListedAndTheSavedOneIsSelectedWithoutALanguageChange) {
    // Saved before the dialog is built, because the dropdown's selection is checked without any
    // call to Show.
    P().settings.language = Languages::PL;
    MakeSettings();
    const auto& configured = data::LanguagesConfig::Instance().Datas();
    const auto& options = languages->options();
    ASSERT_EQ(options.size(), 5u);
    const Languages order[] = {Languages::EN, Languages::UA, Languages::PL, Languages::DE, Languages::HI};
    for (std::size_t i = 0; i < options.size(); ++i) {
        SCOPED_TRACE(engine::Enum<Languages>::Name(order[i]));
        EXPECT_EQ(options[i].text, configured.Item(order[i]).caption);
        ASSERT_TRUE(options[i].image);
        EXPECT_EQ(options[i].image->name(), configured.Item(order[i]).flagIco);
    }
    // Options count from 0 in the order above, so PL is option 2.
    EXPECT_EQ(languages->value(), 2);
    EXPECT_TRUE(changes.empty()) << "showing the saved language changes none";
    EXPECT_EQ(Localizer::Current(), Languages::EN);
}

TEST_F(Settings, ChoosingALanguageSwitchesEveryText) {
    MakeSettings();
    EXPECT_EQ(languages->value(), 0) << "English, saved in a new progress";
    // Option 3 is DE; the single entry expected in the vector also proves that the switch is
    // announced once.
    languages->SetValue(3);
    EXPECT_EQ(changes, std::vector<Languages>{Languages::DE});
    EXPECT_EQ(Localizer::Current(), Languages::DE);
    EXPECT_EQ(Localizer::Localize("settings"), "Einstellungen");
}

}  // namespace
}  // namespace lobbytest
