/*
 * Fills the language list once at set-up and copies the saved volumes into the sliders at each
 * visual update. After that, a change of a control runs through its handler to the sound manager
 * or the localizer; nothing here writes the settings directly. The enum values kept at set-up tie
 * an option's index to its language, so options and values must stay in the same order.
 */
#include "lobby/modals/SettingsModal.h"

#include <cstddef>

#include "data/configs/LanguagesConfig.h"
#include "engine/core/Enum.h"
#include "engine/ui/Sprite.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManager.h"
#include "progress/Progress.h"

namespace lobby {

void SettingsModal::Awake() {
    framework::BaseModal::Awake();
    engine::Dropdown& dropdown = *_dropdownLanguages;
    dropdown.ClearOptions();
    _arrLanguages = engine::Enum<framework::Languages>::Values();
    const auto& languages = data::LanguagesConfig::Instance().Datas();
    const framework::Languages saved = progress::Progress::Instance()->settings.language;
    std::vector<engine::Dropdown::OptionData> options;
    int selected = 0;
    for (std::size_t i = 0; i < _arrLanguages.size(); ++i) {
        const auto& language = languages.Item(_arrLanguages[i]);
        options.push_back({language.caption, engine::Sprite::Load(language.flagIco)});
        // A saved language that is not among the values leaves the first option selected.
        if (_arrLanguages[i] == saved) selected = static_cast<int>(i);
    }
    dropdown.SetOptions(std::move(options));
    // Selected before the subscriptions below, so that restoring the saved choice does not run the
    // language handler.
    dropdown.SetValue(selected);

    Own(_sliderMusics->OnValueChanged().Subscribe([this](float value) { OnMusicsValueChanged(value); }));
    Own(_sliderSFXs->OnValueChanged().Subscribe([this](float value) { OnSFXValueChanged(value); }));
    Own(dropdown.OnValueChanged().Subscribe([this](int index) { OnLanguageValueChanged(index); }));
}

void SettingsModal::UpdateVisual() {
    const progress::Settings& settings = progress::Progress::Instance()->settings;
    _sliderMusics->SetValue(settings.musicsVolume);
    _sliderSFXs->SetValue(settings.sfxsVolume);
}

void SettingsModal::OnMusicsValueChanged(float value) {
    framework::SoundManager::Instance()->SetMusicsVolume(value);
}

void SettingsModal::OnSFXValueChanged(float value) {
    framework::SoundManager::Instance()->SetSFXsVolume(value);
}

void SettingsModal::OnLanguageValueChanged(int index) {
    // An index outside the list throws std::out_of_range, -1 included, because the cast turns it
    // into a huge number.
    framework::Localizer::Change(_arrLanguages.at(static_cast<std::size_t>(index)));
}

}  // namespace lobby
