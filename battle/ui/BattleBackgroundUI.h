#pragma once
// The picture behind the battle board: kept at its own proportions and always large enough to cover what
// the main camera sees, whatever the window's shape (a tall phone, a wide desktop window), so that no bare
// edge shows beside the board. It stays centred where it was placed.
#include "engine/core/Behaviour.h"

namespace battle {

class BattleBackgroundUI : public engine::Behaviour {
public:
    // Designer wiring: the picture's width over its height.
    void SetAspect(float widthOverHeight) {
        if (widthOverHeight > 0) _aspect = widthOverHeight;
    }

    // Sizes the picture to the camera's view now (also done every frame, after the frame's changes).
    void Fit();

protected:
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float _aspect = 1;
};

}  // namespace battle
