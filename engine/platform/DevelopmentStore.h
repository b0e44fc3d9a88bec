#pragma once
// The store of a build without a real one: every purchase is confirmed locally on the next frame and no
// payment is taken. It says so every time: the log line "Development store: <productId> confirmed locally,
// no payment taken" and onNotice with the product id, on which the shop shows the text NOTICE_TEXT_KEY.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/platform/IPurchaseStore.h"

namespace engine {

class DevelopmentStore : public IPurchaseStore {
public:
    // The text-table key of the notice the shop shows.
    static constexpr const char* NOTICE_TEXT_KEY = "DEVELOPMENT_STORE_NOTICE";

    DevelopmentStore();
    ~DevelopmentStore() override;

    // Confirms on the next frame of the current world; a store destroyed before then answers nothing.
    void Buy(const std::string& productId, Answer onAnswered) override;

    // Raised with the product id of every confirmation, just before the answer.
    EventView<const std::string&> OnNotice() { return EventView<const std::string&>(onNotice); }

private:
    void Confirm(const std::string& productId, const Answer& onAnswered);

    Event<const std::string&> onNotice;
    std::shared_ptr<bool> _alive;
};

}  // namespace engine
