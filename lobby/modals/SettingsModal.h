#pragma once
// The settings dialog: the music and sound-effect volumes and the language of the texts. The saved
// settings are the truth: the sliders read them at each opening, and the list of languages shows the saved
// one from the start without changing anything.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"  // the slider's parts
#include "engine/ui/Slider.h"
#include "framework/localization/Languages.h"
#include "framework/ui/BaseModal.h"

namespace lobby {

class SettingsModal : public framework::BaseModal {
public:
    // Each slider the saved volume (run at each opening).
    void UpdateVisual();

    // The volume goes to the sound manager, which applies it at once and keeps it.
    void OnMusicsValueChanged(float value);
    void OnSFXValueChanged(float value);
    // The language of that option becomes the language of every text.
    void OnLanguageValueChanged(int index);

    // Designer wiring.
    void SetMusicsSlider(engine::Slider* slider) { _sliderMusics = slider; }
    void SetSFXsSlider(engine::Slider* slider) { _sliderSFXs = slider; }
    void SetLanguagesDropdown(engine::Dropdown* dropdown) { _dropdownLanguages = dropdown; }
    engine::Slider* MusicsSlider() const { return _sliderMusics.TryGet(); }
    engine::Slider* SFXsSlider() const { return _sliderSFXs.TryGet(); }
    engine::Dropdown* LanguagesDropdown() const { return _dropdownLanguages.TryGet(); }

protected:
    // After the dialog's own set-up: one option per language, with its own name and flag, the saved one
    // selected, and only then the three handlers.
    void Awake() override;

private:
    engine::Ref<engine::Slider> _sliderMusics;
    engine::Ref<engine::Slider> _sliderSFXs;
    engine::Ref<engine::Dropdown> _dropdownLanguages;
    std::vector<framework::Languages> _arrLanguages;  // an option's index is its index here
};

}  // namespace lobby
