#pragma once
// Shows pooled items one after another, at least `_timeToNext` seconds apart: items taken in a burst are
// queued and shown one per interval; after a quiet period the next item shows on the next frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "framework/objects/ItemForObjectPoolVisualizer.h"
#include "framework/objects/Pool.h"

namespace framework {

template <class TItem>
class ObjectsPoolVisualizer : public engine::Behaviour {
public:
    // Takes an item (in use from now on) and queues it to be shown.
    virtual TItem* ShowNext() {
        TItem* item = _pool.Get();
        _listToShow.emplace_back(item);
        return item;
    }

    void Update() override {
        _currentTime += engine::Time::deltaTime();
        if (_listToShow.empty() || _currentTime < _timeToNext) return;
        engine::Ref<TItem> next = _listToShow.front();
        _listToShow.erase(_listToShow.begin());
        _currentTime = 0;
        if (TItem* item = next.TryGet()) item->Show();
    }

    Pool<TItem>& ItemsPool() { return _pool; }
    void SetTimeToNext(float seconds) { _timeToNext = seconds; }

private:
    float _timeToNext = 0.5f;
    Pool<TItem> _pool;
    float _currentTime = 0;
    std::vector<engine::Ref<TItem>> _listToShow;
};

}  // namespace framework
