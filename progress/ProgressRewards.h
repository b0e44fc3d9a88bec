#pragma once
// The one entry through which every reward enters the saved progress: resources, hero cards, spell cards,
// chests and season points. The battle result, the lobby's rewards and chest openings, the shop grants and
// the debug panel all come through here. Nothing is saved here; the next save writes the result.
#include <vector>

#include "framework/containers/EnumValue.h"
#include "progress/Progress.h"

namespace progress {

// Enters quantity of the reward value:
//  - GameResources: the resource grows by quantity (onChangeResources);
//  - Cards, SpellsCards: the card's record gets quantity more copies, made first (next id, tier 1) when the
//    card was not owned; a new record is not placed in a deck;
//  - Chests: quantity new chest records of that kind, each with the next id;
//  - SeasonPoints: the first season record gains the points; with no season record (no season is
//    configured) there is nowhere to put them: an error line, and nothing changes.
// A quantity below 1 is an out-of-range error. Any other value, a value its enum does not define, or no value
// fails with "Undefined type: <name>". A failure changes nothing.
void EnrollToProgress(Progress& progress, const framework::EnumValue& typeEnum, int quantity = 1);
// Throws what EnrollToProgress would throw for that reward, and changes nothing.
void CheckReward(const framework::EnumValue& typeEnum, int quantity);

// One reward of a step.
struct Reward {
    framework::EnumValue kind;
    int quantity = 1;
};
// Enters the rewards, in order, and then the experience (Player::AddExperience; none when 0) as one step:
// every reward is checked first, and a refused one (as CheckReward refuses it) throws before anything is
// entered. Then all of it enters with the record events held (RecordEventsHold), so that the listeners hear
// the step only once it is whole; a listener that fails is logged and the step stays entered.
void EnrollToProgress(Progress& progress, const std::vector<Reward>& rewards, int experience = 0);

}  // namespace progress
