#pragma once
// Makes a fresh mission record of a kind with its count 1, as the designer's tool adds one to the pool.
// The game does not call it while running.
#include <memory>

#include "data/economy/AbstractMissionData.h"
#include "framework/containers/EnumValue.h"

namespace data {

class DailyMissionDataFactory {
public:
    DailyMissionDataFactory() = delete;

    // A value that is not a Missions value fails with "Undefined type: " and the value's name.
    static std::unique_ptr<AbstractMissionData> Create(const framework::EnumValue& type);
    // A value outside Missions fails with "Undefined type: " and the value's name.
    static std::unique_ptr<AbstractMissionData> Create(Missions mission);
};

}  // namespace data
