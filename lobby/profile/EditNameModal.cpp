/*
 * Edits the player's login: showing copies the saved name into the input, and the save button
 * checks its length before anything changes. An accepted name goes into the progress, then to
 * storage, and only then do the dialog close and the listeners hear of it.
 */
#include "lobby/profile/EditNameModal.h"

#include <exception>
#include <string>

#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace lobby {

void EditNameModal::Awake() {
    BaseModal::Awake();
    if (auto* save = _btnSave.TryGet()) Own(save->OnClick().Subscribe([this] { ClickSave(); }));
}

void EditNameModal::Show() {
    BaseModal::Show();
    _inputField->SetText(progress::Progress::Instance()->player.Login());
}

void EditNameModal::UpdateVisual() {
    if (auto* caption = _caption.TryGet())
        caption->SetText("Name: " + progress::Progress::Instance()->player.Login() + " (" +
                         std::to_string(MIN_LENGTH) + " to " + std::to_string(MAX_LENGTH) + " characters)");
}

void EditNameModal::ClickSave() {
    const std::string name = _inputField->text();
    const int length = Utf16Length(name);
    if (length < MIN_LENGTH || length > MAX_LENGTH) {
        if (auto* warning = _pnlWarning.TryGet()) warning->Show();
        return;
    }
    if (auto* warning = _pnlWarning.TryGet()) warning->Hide();
    progress::Progress& saved = *progress::Progress::Instance();
    saved.player.SetLogin(name);
    try {
        saved.Save();
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(std::string("The new name is not saved yet: ") + e.what());
    }
    // Closed before the event, so that listeners run after the dialog's own work is done.
    Hide();
    onChanged.Invoke(saved.player.Login());
}

// Counts the first byte of each character and adds one more for a four-byte one. "Zoë" is 4 bytes
// but 3 units, too short for a name; two emoji of four bytes each make 4 units and pass. The text
// is taken to be valid UTF-8.
int EditNameModal::Utf16Length(const std::string& utf8) {
    int units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // a code point above U+FFFF takes a surrogate pair
    }
    return units;
}

}  // namespace lobby
