/*
 * Edits a UTF-8 string while focused and mirrors it into the text component and placeholder.
 * Update builds the frame's edit in a copy and hands it to SetText, which filters it through
 * Clean, refreshes the display through Show and notifies only when the stored text really changed.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

int InputField::Length(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string InputField::Clean(std::string t) const {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < t.size();) {
        // Whole code points are taken, so the limit cannot cut one in half.
        std::size_t len = 1;
        while (i + len < t.size() && IsContinuation(static_cast<unsigned char>(t[i + len]))) ++len;
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // Dropped characters do not count towards the limit.
        if (c >= 0x20 && c != 0x7f) {
            if (_limit > 0 && count >= _limit) break;
            out.append(t, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

void InputField::Show() {
    // What the player typed is shown as typed: a tag in it is not markup.
    if (auto* t = _textComponent.TryGet()) {
        t->SetSupportRichText(false);
        t->SetText(_text);
    }
    if (auto* p = _placeholder.TryGet()) p->SetEnabled(_text.empty());
}

void InputField::SetTextWithoutNotify(std::string t) {
    _text = Clean(std::move(t));
    Show();
}

void InputField::SetText(std::string t) {
    const std::string before = _text;
    SetTextWithoutNotify(std::move(t));
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int n) {
    _limit = n < 0 ? 0 : n;
    // Runs the current text through Clean again, so a lower limit shortens it at once and
    // notifies.
    SetText(_text);
}

void InputField::OnSelect() {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() { _focused = IsInteractable(); }

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before deselecting, since that can lead back here through OnDeselect; the early
    // return then keeps onEndEdit from firing twice.
    _focused = false;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    _focused = false;
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string next = _text;
    if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
        // Steps back to the lead byte: for bytes 61 C3 A9, cut goes from 2 to 1 and leaves 61.
        std::size_t cut = next.size() - 1;
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(next[cut]))) --cut;
        next.erase(cut);
    }
    next += Input::inputString();
    if (next != _text) SetText(next);
    // Checked after the text is stored, so onEndEdit includes characters typed in the same frame.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
}

}  // namespace engine
