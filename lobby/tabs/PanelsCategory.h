#pragma once
// A set of lobby tabs of which each tab has its own panel: a switch shows the tab's panel and hides the
// others, before anyone hears of the switch.
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ViewsManager.h"
#include "lobby/tabs/AbstractCategory.h"

namespace lobby {

template <engine::RegisteredEnum TCategories>
class PanelsCategory : public AbstractCategory<TCategories> {
public:
    using AbstractCategory<TCategories>::OnChanging;

    const framework::ViewsManager<TCategories, framework::AbstractPanel>& CategoriesPanels() const {
        return _categoriesPanels;
    }
    // Designer data: the panel of a tab.
    void AddCategoryPanel(TCategories category, framework::AbstractPanel* panel) {
        _categoriesPanels.AddView(category, panel);
    }

protected:
    // A tab without a panel fails before any panel changes.
    void OnChanging(TCategories category) override {
        AbstractCategory<TCategories>::OnChanging(category);
        _categoriesPanels.SwitchTo(category);
    }

private:
    framework::ViewsManager<TCategories, framework::AbstractPanel> _categoriesPanels;
};

}  // namespace lobby
