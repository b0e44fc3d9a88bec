/*
 * Keeps the stored setting object in step with the chosen kind and reports a choice that has no
 * object.
 */
#include "ai/deck/CardsSelectionSerialize.h"

#include "ai/deck/CardsSelectionFactory.h"

namespace ai {

void CardsSelectionSerialize::OnBeforeSerialize() {
    // The null test comes first because Type() is called on the object.
    if (!_cardsSelection || _cardsSelection->Type() != _type)
        _cardsSelection = CardsSelectionFactory::Create(_type);
}

void CardsSelectionSerialize::ContentProblems(const std::string& path,
                                              std::vector<std::string>& problems) const {
    if (!_cardsSelection) problems.push_back(path + ": no deck setting is chosen");
}

}  // namespace ai
