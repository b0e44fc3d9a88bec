/*
 * Holds the one shared clock source in a static slot and falls back to the system's UTC time
 * whenever the slot is empty, also after Set with null.
 */
#include "framework/services/ServerClock.h"

namespace framework {
namespace {
std::shared_ptr<IServerClock>& Slot() {
    static std::shared_ptr<IServerClock> source;
    return source;
}
}  // namespace

DateTime ServerClock::Now() {
    auto& s = Slot();
    return s ? s->Now() : DateTime::UtcNow();
}

void ServerClock::Set(std::shared_ptr<IServerClock> source) { Slot() = std::move(source); }
void ServerClock::Reset() { Slot().reset(); }
bool ServerClock::HasSource() { return static_cast<bool>(Slot()); }

}  // namespace framework
