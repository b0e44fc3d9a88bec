#pragma once
// A set of lobby tabs over an enum of its tabs, one designer-set tab button per value. A click on a button
// only announces the wish (OnClick); the owner decides whether and when to switch (SwitchTo), which is how
// the lobby refuses a main-tab change while a chest flies into its slot. A simulated click takes the same
// road as a real one.
//
// A switch, in this order: OnChanging (the concrete set shows the tab's panel), onChanging, Current becomes
// the tab, every button unselected and then the tab's button selected, onChanged. Listeners of onChanging
// therefore find the new panel visible while Current still names the tab shown before. A switch to the tab
// already shown runs every step again.
//
// A plain object, held by the lobby's frame for the life of the scene: the button clicks it listens to are
// removed when it goes.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/AbstractCategoryButton.h"
#include "framework/ui/CustomButton.h"
#include "lobby/tabs/IReadOnlyCategory.h"

namespace lobby {

template <engine::RegisteredEnum TCategories>
class AbstractCategory : public IReadOnlyCategory<TCategories> {
public:
    using CategoriesButtonsMap =
        framework::InspectorDictionary<TCategories, engine::Ref<framework::AbstractCategoryButton>>;

    engine::EventView<TCategories> OnClick() override { return engine::EventView<TCategories>(onClick); }
    engine::EventView<TCategories> OnChanging() override {
        return engine::EventView<TCategories>(onChanging);
    }
    engine::EventView<TCategories> OnChanged() override { return engine::EventView<TCategories>(onChanged); }
    TCategories Current() const override { return _current; }

    // Listens to the click of every tab's button, in the order of the enum's values. A tab without a
    // button (or a button without its CustomButton) fails with an error naming the tab.
    void Init() {
        _clickSubscriptions.clear();
        for (TCategories category : engine::Enum<TCategories>::Values())
            _clickSubscriptions.emplace_back(
                ClickOf(category).OnClick().Subscribe([this, category] { OnClick(category); }));
    }
    // What a click on the tab's button does.
    void SimulateClick(TCategories category) { OnClick(category); }
    // The switch told above; a tab without a button fails before anything changes.
    void SwitchTo(TCategories category) {
        const engine::Ref<framework::AbstractCategoryButton> selected(&ButtonOf(category));
        OnChanging(category);
        onChanging.Invoke(category);
        _current = category;
        for (const auto& entry : _categoriesButtons.Entries()) entry.Value()->SetSelectedState(false);
        selected->SetSelectedState(true);
        onChanged.Invoke(category);
    }

    const CategoriesButtonsMap& CategoriesButtons() const { return _categoriesButtons; }

    // Designer data: the button of a tab.
    void AddCategoryButton(TCategories category, framework::AbstractCategoryButton* button) {
        _categoriesButtons.AddEntry(category, engine::Ref<framework::AbstractCategoryButton>(button));
    }

protected:
    AbstractCategory() = default;

    // The first step of every switch; nothing here.
    virtual void OnChanging(TCategories /*category*/) {}

private:
    void OnClick(TCategories category) { onClick.Invoke(category); }

    framework::AbstractCategoryButton& ButtonOf(TCategories category) const {
        return *_categoriesButtons.Item(category).Get();
    }
    framework::CustomButton& ClickOf(TCategories category) const {
        framework::CustomButton* button = ButtonOf(category).Button();
        if (!button)
            throw std::logic_error("The tab button of " + engine::Enum<TCategories>::Name(category) +
                                   " has no CustomButton");
        return *button;
    }

    engine::Event<TCategories> onClick;
    engine::Event<TCategories> onChanging;
    engine::Event<TCategories> onChanged;
    TCategories _current{};
    CategoriesButtonsMap _categoriesButtons;
    std::vector<engine::ScopedSubscription> _clickSubscriptions;
};

}  // namespace lobby
