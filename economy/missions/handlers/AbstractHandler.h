#pragma once
// The listener of one daily mission: Run starts listening to the game event its mission counts, Stop ends
// it. A running handler adds 1 to its mission at every event. Its subscription is its own, so a destroyed
// handler is never called.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "economy/missions/AbstractDailyMissionModel.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace economy {

class AbstractHandler {
public:
    virtual ~AbstractHandler() = default;

    // Keeps the mission's model.
    virtual void Init(std::shared_ptr<AbstractDailyMissionModel> model) { _model = std::move(model); }
    // Starts listening; a second Run listens once all the same.
    virtual void Run() = 0;
    // Stops listening; nothing when not listening.
    virtual void Stop() { _subscription.Reset(); }

protected:
    // Adds 1 to the mission. The events counted are the game's own (a battle's end, a chest opening): a
    // mission that cannot count, or a listener of the mission that throws, is logged and never stops them.
    void AddOne() {
        try {
            _model->Add(1);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("DailyMissions: a mission was not counted: ") + e.what());
        }
    }

    std::shared_ptr<AbstractDailyMissionModel> _model;
    engine::ScopedSubscription _subscription;  // the game event's, held while running
};

}  // namespace economy
