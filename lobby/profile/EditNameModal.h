#pragma once
// The name dialog: the player's login, 4 to 19 characters long (counted as UTF-16 code units, spaces
// included, nothing trimmed or filtered). A name of the right length becomes the saved login at once and is
// saved; any other shows the warning and changes nothing. Each showing starts from the saved login, so a
// cancelled edit leaves no trace.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"

namespace lobby {

class EditNameModal : public framework::BaseModal {
public:
    static constexpr int MIN_LENGTH = 4;
    static constexpr int MAX_LENGTH = 19;

    engine::EventView<const std::string&> OnChanged() {
        return engine::EventView<const std::string&>(onChanged);
    }

    // Designer wiring.
    void SetInputField(engine::InputField* input) { _inputField = input; }
    void SetButtonSave(framework::CustomButton* button) { _btnSave = button; }
    void SetWarning(framework::AbstractPanel* warning) { _pnlWarning = warning; }
    void SetCaption(engine::Text* text) { _caption = text; }

    // Shows the dialog, then puts the saved login into the input.
    void Show() override;
    // Writes the saved login and the rule.
    void UpdateVisual();
    // The save button: a name of the wrong length shows the warning; otherwise the warning hides, the name
    // becomes the saved login, the progress is saved (a failed save is logged; the name stays for the next
    // save), the dialog hides and onChanged is raised with the new login.
    void ClickSave();

    // The length the rule counts: UTF-16 code units of the UTF-8 text.
    static int Utf16Length(const std::string& utf8);

protected:
    void Awake() override;

private:
    engine::Event<const std::string&> onChanged;

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<framework::CustomButton> _btnSave;
    engine::Ref<framework::AbstractPanel> _pnlWarning;
    engine::Ref<engine::Text> _caption;
};

}  // namespace lobby
