/*
 * Turns a mission kind into a new record owned by the caller; the overload for a type-erased enum
 * value checks its type, then forwards to the typed one, which picks the record class.
 */
#include "data/economy/DailyMissionDataFactory.h"

#include <stdexcept>
#include <string>

namespace data {

std::unique_ptr<AbstractMissionData> DailyMissionDataFactory::Create(const framework::EnumValue& type) {
    if (!type.Is<Missions>()) throw std::invalid_argument("Undefined type: " + type.Name());
    return Create(type.As<Missions>());
}

std::unique_ptr<AbstractMissionData> DailyMissionDataFactory::Create(Missions mission) {
    switch (mission) {
        case Missions::LaunchGame:
            return std::make_unique<LaunchGameHandlerData>();
        case Missions::OpenChest:
            return std::make_unique<OpenChestHandlerData>();
        case Missions::PlayBattles:
            return std::make_unique<PlayBattlesHandlerData>();
        case Missions::WinBattles:
            return std::make_unique<WinBattlesHandlerData>();
        case Missions::KillHeroCard:
            return std::make_unique<KillHeroCardHandlerData>();
    }
    // Reached when no case matches; with no default label, a compiler can warn about an enumerator
    // left out of the switch.
    throw std::invalid_argument("Undefined type: " + engine::Enum<Missions>::Name(mission));
}

}  // namespace data
