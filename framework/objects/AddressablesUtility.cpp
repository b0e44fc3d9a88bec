#include "framework/objects/AddressablesUtility.h"

#include <exception>

namespace framework {

void AddressablesUtility::StartAsync(engine::Object* owner, const std::string& assetReference,
                                     std::function<void(engine::GameObject*)> onMade) {
    try {
        OwnerGuard guard(owner);
        engine::World::Current().InstantiateAsync(
            assetReference, nullptr, [guard, assetReference, onMade](engine::GameObject* clone) {
                if (!clone) {
                    engine::Log::Error("AddressablesUtility: " + assetReference + " could not be made");
                    return;
                }
                if (guard.Alive()) onMade(clone);
                else engine::Destroy(clone);  // nobody is left to take it
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AddressablesUtility: ") + e.what());
    }
}

}  // namespace framework
