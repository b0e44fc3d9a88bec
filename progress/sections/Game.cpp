/*
 * Reads and writes the three resource amounts through one lookup from resource to field, so that
 * reader and writer agree on it; a changed amount is stored first and then announced with its
 * kind.
 */
#include "progress/sections/Game.h"

#include <stdexcept>
#include <string>

namespace progress {

int& Game::Resource(data::GameResources resource) {
    switch (resource) {
        case data::GameResources::Energy: return energy;
        case data::GameResources::Coins: return coins;
        case data::GameResources::Crystals: return crystals;
    }
    throw std::logic_error("Not implemented resource: " + std::to_string(static_cast<int>(resource)));
}

// The cast only lets the const reader share the lookup; the reference it gets is read, not
// written.
int Game::GetResource(data::GameResources resource) const { return const_cast<Game*>(this)->Resource(resource); }

void Game::SetResource(data::GameResources resource, int value) {
    int& amount = Resource(resource);
    // A delta of 0 ends here too, without an event.
    if (amount == value) return;
    amount = value;
    onChangeResources.Raise(resource);
}

int Game::ChangeResource(data::GameResources resource, int delta) {
    SetResource(resource, GetResource(resource) + delta);
    return GetResource(resource);
}

void Game::ActiveVIP() {
    isActiveVip = true;
    onActiveVIP.Raise();
}

}  // namespace progress
