/*
 * Switches the scene object's active flag between VisualPanel's flag change and its event.
 */
#include "framework/ui/Panel.h"

#include "engine/core/GameObject.h"

namespace framework {

void Panel::ShowVisual() { gameObject()->SetActive(true); }

void Panel::HideVisual() { gameObject()->SetActive(false); }

}  // namespace framework
