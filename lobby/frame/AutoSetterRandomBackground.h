#pragma once
// A lobby background that, when created, shows a picture drawn uniformly from the backgrounds data set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace lobby {

class AutoSetterRandomBackground : public engine::Behaviour {
public:
    // Designer wiring.
    void SetImage(engine::Image* image) { _img = image; }

protected:
    // An empty list of backgrounds fails here.
    void Awake() override;

private:
    engine::Ref<engine::Image> _img;
};

}  // namespace lobby
