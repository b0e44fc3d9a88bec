#pragma once
// The chests the player owns and has not opened yet, and how many were opened so far.
#include "data/enums/Chests.h"
#include "engine/core/Record.h"
#include "progress/IIdentifiedItem.h"
#include "progress/IdentifiedItems.h"

namespace progress {

class Chest : public IIdentifiedItem {
public:
    static constexpr int UNDEFINED_ID = -1;

    int _id = UNDEFINED_ID;
    data::Chests type = data::Chests::Silver;

    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

    ENGINE_FIELDS(_id, type)
};

class ChestIdentifiedItems : public IdentifiedItems<Chest> {
public:
    int countOpens = 0;  // chests opened so far

    // A new chest record of that kind, with the next id.
    Chest& Create(data::Chests type) {
        Chest& chest = IdentifiedItems<Chest>::Create();
        chest.type = type;
        return chest;
    }
    using IdentifiedItems<Chest>::Create;

    ENGINE_FIELDS_WITH_BASE(IdentifiedItems<Chest>, countOpens)
};

}  // namespace progress
