/*
 * Replaces the random source of ChestRewardHandler, so that a test settles each chance and
 * quantity beforehand. The constructor installs a shared Source and the destructor sets the
 * handler's source to null, so two of these must not overlap: the first to go would remove the
 * other's. Chances and Quantities append to separate queues, and the handler's calls take from the
 * front. A call tells `onDraw` first, then records the draw, then answers or throws, so even a
 * failed draw leaves its trace.
 */
#pragma once
// The chest roll's own generator answered from queues a test fills, put in for one test and taken out
// after. Every draw is written to `draws` ("chance", "quantity 5..10"); an empty queue or an answer outside
// the asked range is a test error.
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/chests/ChestRewardHandler.h"

namespace economytest {

class ScriptedChestRoll {
public:
    class Source final : public economy::ChestRewardHandler::IRandom {
    public:
        double NextDouble() override {
            if (onDraw) onDraw("chance");
            draws.push_back("chance");
            if (doubles.empty()) throw std::logic_error("Scripted chest roll has no chance left");
            const double v = doubles.front();
            doubles.pop_front();
            // The range is half open: 0.0 is accepted, 1.0 throws.
            if (v < 0 || v >= 1)
                throw std::logic_error("Scripted chance " + std::to_string(v) + " is outside [0, 1)");
            return v;
        }
        int Next(int minInclusive, int maxExclusive) override {
            // The upper bound arrives exclusive and is written inclusive: Next(5, 11) becomes
            // "quantity 5..10".
            const std::string draw =
                "quantity " + std::to_string(minInclusive) + ".." + std::to_string(maxExclusive - 1);
            if (onDraw) onDraw(draw);
            draws.push_back(draw);
            if (ints.empty()) throw std::logic_error("Scripted chest roll has no quantity left");
            const int v = ints.front();
            ints.pop_front();
            if (v < minInclusive || v >= maxExclusive)
                throw std::logic_error("Scripted quantity " + std::to_string(v) + " is outside " + draw);
            return v;
        }

        std::deque<double> doubles;
        std::deque<int> ints;
        std::vector<std::string> draws;
        std::function<void(const std::string&)> onDraw;
    };

    ScriptedChestRoll() : source(std::make_shared<Source>()) {
        economy::ChestRewardHandler::SetRandom(source);
    }
    ~ScriptedChestRoll() { economy::ChestRewardHandler::SetRandom(nullptr); }
    // A copy's destructor would take the source out while the first object was still in use.
    ScriptedChestRoll(const ScriptedChestRoll&) = delete;
    ScriptedChestRoll& operator=(const ScriptedChestRoll&) = delete;

    ScriptedChestRoll& Chances(std::initializer_list<double> v) {
        source->doubles.insert(source->doubles.end(), v);
        return *this;
    }
    ScriptedChestRoll& Quantities(std::initializer_list<int> v) {
        source->ints.insert(source->ints.end(), v);
        return *this;
    }
    // Counts unused answers of both kinds together.
    std::size_t Pending() const { return source->doubles.size() + source->ints.size(); }

    std::shared_ptr<Source> source;
};

}  // namespace economytest
