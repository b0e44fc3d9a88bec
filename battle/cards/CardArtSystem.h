#pragma once
// The art parts of a card object: the shadow under a card on the battle area, the back shown for the
// opponent's hand, the elixir-cost badge, and the tinted pictures.
#include <vector>

#include "battle/cards/PartCardArt.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace battle {

class CardArtSystem : public engine::Behaviour {
public:
    // None where the template has no such panel.
    framework::IPanel* Shadow() const { return _shadow.TryGet(); }
    framework::IPanel* Back() const { return _back.TryGet(); }
    framework::IPanel* Elixir() const { return _elixir.TryGet(); }

    void SetColor(engine::Color color);
    // Every channel of every part's colour times m.
    void MultiplyColor(float m);
    void RestoreToDefault();

    // Designer wiring.
    void SetPanels(framework::AbstractPanel* shadow, framework::AbstractPanel* back, framework::AbstractPanel* elixir) {
        _shadow = shadow;
        _back = back;
        _elixir = elixir;
    }
    void AddPart(PartCardArt* part) { _parts.emplace_back(part); }

private:
    engine::Ref<framework::AbstractPanel> _shadow;
    engine::Ref<framework::AbstractPanel> _back;
    engine::Ref<framework::AbstractPanel> _elixir;
    std::vector<engine::Ref<PartCardArt>> _parts;
};

}  // namespace battle
