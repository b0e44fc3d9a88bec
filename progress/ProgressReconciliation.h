#pragma once
// Start-up reconciliation: brings a saved progress (new, old, or written by an older build) into line with
// the current data sets and build rules. The start-up sequence runs ModifyByConfigs right after the first
// access has made and loaded the progress, before the background services start. It adds and removes
// records; of the records that stay it only changes the few values named at each step. Nothing is saved
// here; the next save writes the result. Running it again changes nothing unless the data sets changed.
#include "progress/Progress.h"

namespace progress {

// Every step below, in this order.
void ModifyByConfigs(Progress& progress);

// Chest slots 0 to 3: each missing id gets a new empty slot of exactly that id. Slots are never removed.
void ModifySlotsUnlocking(Progress& progress);
// As many deck places as the deck's capacity: free places appended, or the last places removed.
void ModifyByConfig(BattleDeck& deck);
// The starting heroes: each one not owned gets one copy and the first free hero place ("Free slots battle
// deck == zero" in the log when there is none; the hero is owned all the same).
void ModifyCardsByConfig(Progress& progress);
// One record per configured season (records of seasons no longer configured are removed), each with one
// stage record per stage of its season.
void ModifySeasonsByConfig(Progress& progress);
// One record per tutorial lesson, in the lessons' order; records are never removed.
void ModifyByConfig(Tutorial& tutorial);
// One record per configured avatar icon (records of icons no longer configured are removed, and a chosen
// icon that was removed gives way to the default icon); the default icon is unlocked.
void ModifyIconsUsersByConfig(Progress& progress);
// One offer record per shop product, its type following the product (Temporary for a time-limited offer).
// Records of products that left the catalogue stay.
void ModifyPremiumShopByConfig(Progress& progress);
// Removes the missions that are no longer configured; when one was removed, the missions are drawn anew at
// the missions service's next check.
void ModifyByConfig(DailyMissions& dailyMissions);

}  // namespace progress
