#pragma once
// A choice of one option from a list. A click opens the list ("Dropdown List" under the dropdown, drawn
// above everything on its own canvas, one "Item N: text" button per option) with a screen-wide
// "Blocker" behind it; choosing an item sets the value and closes the list, a click on the blocker
// closes it without a change. onValueChanged is raised whenever the value changes, also from code.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    static constexpr int LIST_SORTING_ORDER = 30000;

    EventView<int> OnValueChanged() { return EventView<int>(onValueChanged); }

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int value() const { return _value; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    Text* captionText() const { return _caption.TryGet(); }
    void SetCaptionText(Text* t) {
        _caption = t;
        RefreshShownValue();
    }
    Image* captionImage() const { return _captionImage.TryGet(); }
    void SetCaptionImage(Image* i) {
        _captionImage = i;
        RefreshShownValue();
    }
    // Height of one item of the open list, in UI units (0: the dropdown's own height).
    float itemHeight() const { return _itemHeight; }
    void SetItemHeight(float h) { _itemHeight = h; }

    bool isExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData&) override;
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    Event<int> onValueChanged;
    int Clamp(int v) const;
    std::vector<OptionData> _options;
    int _value = 0;
    float _itemHeight = 0;
    Ref<Text> _caption;
    Ref<Image> _captionImage;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

}  // namespace engine
