#pragma once
// A one-line text entry. Pressing it focuses it; while focused, typed text is appended (line breaks and
// control characters dropped, at most characterLimit characters when the limit is above 0), Backspace
// removes the last character, Return or Escape ends the edit (onEndEdit). Pressing elsewhere ends it too.
// The text component shows the text as typed (its rich text is turned off); the placeholder shows while
// the text is empty.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    EventView<const std::string&> OnValueChanged() { return EventView<const std::string&>(onValueChanged); }
    EventView<const std::string&> OnEndEdit() { return EventView<const std::string&>(onEndEdit); }

    const std::string& text() const { return _text; }
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    int characterLimit() const { return _limit; }
    void SetCharacterLimit(int n);
    Text* textComponent() const { return _textComponent.TryGet(); }
    void SetTextComponent(Text* t) {
        _textComponent = t;
        Show();
    }
    Graphic* placeholder() const { return _placeholder.TryGet(); }
    void SetPlaceholder(Graphic* g) {
        _placeholder = g;
        Show();
    }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData&) override {}
    void OnSelect() override;
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override;

    // The number of characters (code points) of a UTF-8 text.
    static int Length(const std::string& utf8);

private:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    std::string Clean(std::string t) const;
    void Show();

    std::string _text;
    int _limit = 0;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
};

}  // namespace engine
