/*
 * Turns a reward, given as an enum value and a quantity, into a change of the matching section of
 * the progress. CheckReward is the gate for both forms of EnrollToProgress, and the enum type then
 * selects the section. The list form checks everything first and feeds its rewards one by one
 * through the single form while record events are held.
 */
#include "progress/ProgressRewards.h"

#include <stdexcept>
#include <string>

#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonPoints.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/Log.h"
#include "progress/RecordEvent.h"

namespace progress {

namespace {
// A value without a type has no name to ask for, so the message then ends after the colon.
[[noreturn]] void Undefined(const framework::EnumValue& value) {
    throw std::invalid_argument("Undefined type: " + (value.type ? value.Name() : std::string()));
}
}  // namespace

void CheckReward(const framework::EnumValue& typeEnum, int quantity) {
    if (quantity < 1)
        throw std::out_of_range("quantity must be 1 or more, was " + std::to_string(quantity));
    if (!typeEnum.type || !typeEnum.type->IsDefined(typeEnum.value)) Undefined(typeEnum);
    // This list must match the branches in EnrollToProgress: a kind accepted here but without a
    // branch there would be dropped silently.
    if (!typeEnum.Is<data::GameResources>() && !typeEnum.Is<data::Cards>() && !typeEnum.Is<data::SpellsCards>() &&
        !typeEnum.Is<data::Chests>() && !typeEnum.Is<data::SeasonPoints>())
        Undefined(typeEnum);
}

void EnrollToProgress(Progress& progress, const framework::EnumValue& typeEnum, int quantity) {
    CheckReward(typeEnum, quantity);
    if (typeEnum.Is<data::GameResources>()) {
        progress.game.ChangeResource(typeEnum.As<data::GameResources>(), quantity);
    } else if (typeEnum.Is<data::Cards>()) {
        progress.cards.Add(typeEnum.As<data::Cards>(), quantity);
    } else if (typeEnum.Is<data::SpellsCards>()) {
        progress.spellsCards.Add(typeEnum.As<data::SpellsCards>(), quantity);
    } else if (typeEnum.Is<data::Chests>()) {
        // Chests carry no count, so a quantity of 3 makes three separate records.
        for (int i = 0; i < quantity; ++i) progress.chests.Create(typeEnum.As<data::Chests>());
    } else if (typeEnum.Is<data::SeasonPoints>()) {
        // Calling front() on an empty list is undefined, hence the test.
        if (progress.seasons.empty()) {
            engine::Log::Error("Season points without a season: " + std::to_string(quantity) + " points not entered");
            return;
        }
        progress.seasons.front().points += quantity;
    }
}

void EnrollToProgress(Progress& progress, const std::vector<Reward>& rewards, int experience) {
    for (const Reward& reward : rewards) CheckReward(reward.kind, reward.quantity);
    // Declared after the checks and before the first change; its destructor releases the events
    // when the function returns, after the experience is added.
    RecordEventsHold step;
    for (const Reward& reward : rewards) EnrollToProgress(progress, reward.kind, reward.quantity);
    if (experience != 0) progress.player.AddExperience(experience);
}

void Progress::EnrollToProgress(const framework::EnumValue& typeEnum, int quantity) {
    progress::EnrollToProgress(*this, typeEnum, quantity);
}

}  // namespace progress
