#pragma once
// The game state: the three resources, the energy timer, VIP, the adaptive difficulty and first-run flags.
#include "data/enums/GameResources.h"
#include "engine/core/Record.h"
#include "framework/utils/DateTime.h"
#include "progress/RecordEvent.h"

namespace progress {

class Game {
public:
    float complexity = 0.2f;  // the adaptive difficulty
    framework::DateTime dateTimeToIncreaseEnergy;
    int energy = 0;
    int coins = 0;
    int crystals = 0;
    bool isActiveVip = false;
    framework::DateTime dateTimeEndVip;
    bool isFirstRun = true;
    bool isShowedAppReview = false;

    // The amount of Energy, Coins or Crystals; any other value is a not-implemented error.
    int GetResource(data::GameResources resource) const;
    // Stores the amount and raises onChangeResources, unless it is the current one. Amounts are not clamped.
    void SetResource(data::GameResources resource, int value);
    // Adds delta (which may be negative) and returns the new amount.
    int ChangeResource(data::GameResources resource, int delta);
    bool IsEnoughtResource(data::GameResources resource, int value) const { return GetResource(resource) >= value; }
    // Turns VIP on (its end time is the VIP service's business), then raises onActiveVIP.
    void ActiveVIP();

    engine::EventView<> OnActiveVIP() { return onActiveVIP.View(); }
    engine::EventView<data::GameResources> OnChangeResources() { return onChangeResources.View(); }

    ENGINE_FIELDS(complexity, dateTimeToIncreaseEnergy, energy, coins, crystals, isActiveVip, dateTimeEndVip,
                  isFirstRun, isShowedAppReview)

private:
    int& Resource(data::GameResources resource);
    RecordEvent<> onActiveVIP;
    RecordEvent<data::GameResources> onChangeResources;
};

}  // namespace progress
