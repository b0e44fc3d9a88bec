#include "framework/objects/AddressablesUtility.h"

#include <exception>

namespace framework {

void AddressablesUtility::StartAsync(engine::Object* owner, const std::string& assetReference,
                                     std::function<void(engine::GameObject*)> onMade) {
    const OwnerGuard guard(owner);
    try {
        engine::World::Current().InstantiateAsync(
            assetReference, nullptr, [guard, assetReference, onMade](engine::GameObject* clone) {
                if (!clone) engine::Log::Error("AddressablesUtility: " + assetReference + " could not be made");
                if (guard.Alive()) onMade(clone);
                else if (clone) engine::Destroy(clone);  // nobody is left to take it
            });
        return;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AddressablesUtility: ") + e.what());
    }
    // Refused at once (an unknown name): the caller still gets its answer on the next frame, as it would
    // have got the clone.
    if (!engine::World::HasCurrent()) return;
    engine::World::Current().InvokeDelayed(nullptr, 0, [guard, onMade] {
        if (guard.Alive()) onMade(nullptr);
    });
}

}  // namespace framework
