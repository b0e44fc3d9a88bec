#pragma once
// Floating pooled texts shown one after another over their owner: each item taken is moved under this
// object (keeping its local values) and centred on it.
#include "engine/core/GameObject.h"
#include "framework/objects/ObjectsPoolVisualizer.h"
#include "framework/ui/ItemTextPoolVisualize.h"

namespace framework {

class TextPoolsVisualizer : public ObjectsPoolVisualizer<ItemTextPoolVisualize> {
public:
    ItemTextPoolVisualize* ShowNext() override {
        ItemTextPoolVisualize* item = ObjectsPoolVisualizer<ItemTextPoolVisualize>::ShowNext();
        item->gameObject()->SetParent(gameObject(), false);
        if (auto* rt = item->RectTransform()) rt->SetAnchoredPosition({0, 0});
        return item;
    }
};

}  // namespace framework
