#pragma once
// Makes an object from an asset reference (a registered template name) on a later frame, without waiting:
// onCreated gets the clone's T part (none when it has none). A failure (an unknown name, a template that
// throws) is logged and answered with none, once, on a later frame as a success would be; never inside the
// call. Bind the call to an owner so that a callback never reaches an owner that is gone by then: a clone
// made for a gone owner is destroyed.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/utils/OwnerGuard.h"

namespace framework {

class AddressablesUtility {
public:
    template <class T>
    static void CreateInstanceAsync(engine::Object* owner, const std::string& assetReference,
                                    std::function<void(T*)> onCreated) {
        StartAsync(owner, assetReference, [onCreated](engine::GameObject* clone) {
            if (onCreated) onCreated(clone ? clone->GetComponent<T>() : nullptr);
        });
    }

private:
    // onMade gets the clone, or nullptr for a failure.
    static void StartAsync(engine::Object* owner, const std::string& assetReference,
                           std::function<void(engine::GameObject*)> onMade);
};

}  // namespace framework
