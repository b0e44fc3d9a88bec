#pragma once
// A designer action: a scene behaviour that does one thing when asked. Other behaviours list actions in
// their designer fields and run them at moments of their own (the card dragger's start and end hooks, the
// tutorial's steps).
#include "engine/core/Behaviour.h"

namespace framework {

class AbstractAction : public engine::Behaviour {
public:
    virtual void Do() = 0;
};

}  // namespace framework
