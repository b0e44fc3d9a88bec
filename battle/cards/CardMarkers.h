#pragma once
// The attention markers of a card object, all hidden when the card is made.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/AbstractPanel.h"

namespace battle {

class CardMarkers : public engine::Behaviour {
public:
    enum class Markers {
        UsedSpell = 0,  // the card used its spell this turn
    };
    ENGINE_ENUM_IN_CLASS(Markers, "CardMarkers.Markers", UsedSpell)

    void HideAll() {
        for (const auto& pair : _markersPanels.Pairs())
            if (auto* panel = pair.second.TryGet()) panel->Hide();
    }
    const framework::InspectorDictionary<Markers, engine::Ref<framework::AbstractPanel>>& MarkersPanels() const {
        return _markersPanels;
    }
    // Designer wiring.
    framework::InspectorDictionary<Markers, engine::Ref<framework::AbstractPanel>>& EditMarkersPanels() { return _markersPanels; }

protected:
    void Awake() override { HideAll(); }

private:
    framework::InspectorDictionary<Markers, engine::Ref<framework::AbstractPanel>> _markersPanels;
};

}  // namespace battle
