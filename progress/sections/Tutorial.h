#pragma once
// Which tutorial lessons the player has completed, one record per lesson.
#include "engine/core/Record.h"
#include "progress/SavedList.h"
#include "progress/TutorialsPatterns.h"

namespace progress {

class Tutorial {
public:
    class Pattern {
    public:
        TutorialsPatterns type = TutorialsPatterns::BattleLevel_LearnBase;
        bool isCompleted = false;
        ENGINE_FIELDS(type, isCompleted)
    };

    SavedList<Pattern> patterns;

    // Start-up reconciliation: one record per tutorial lesson, in the lessons' order.
    void ModifyByConfig();

    // The first record of that lesson, or none.
    Pattern* Get(TutorialsPatterns type) {
        for (auto& pattern : patterns)
            if (pattern.type == type) return &pattern;
        return nullptr;
    }
    // Every record is completed (true for none).
    bool IsAllPatternsCompleted() const {
        for (const auto& pattern : patterns)
            if (!pattern.isCompleted) return false;
        return true;
    }

    ENGINE_FIELDS(patterns)
};

}  // namespace progress
