#pragma once
// The base of the controls (Button, Toggle, Slider, Dropdown, InputField): interactability and the state
// colours of the target graphic. A control reacts to the pointer only while it is interactable, its
// object is active, the behaviour enabled, and no CanvasGroup above turns interaction off.
// The state colour (normal, highlighted while the pointer is over it, pressed, disabled) times the
// colour multiplier is the target graphic's tint.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Interactable, active, enabled, and allowed by the CanvasGroups above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return _target.TryGet(); }
    void SetTargetGraphic(Graphic* g) {
        _target = g;
        RefreshState();
    }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& c) {
        _colors = c;
        RefreshState();
    }
    State currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void Start() override {
        Awake();
        RefreshState();
    }
    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    void Update() override { RefreshState(); }

protected:
    void RefreshState();
    bool _pointerDown = false;
    bool _pointerInside = false;

private:
    bool _interactable = true;
    Ref<Graphic> _target;
    ColorBlock _colors;
};

}  // namespace engine
