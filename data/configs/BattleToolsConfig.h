#pragma once
// The developer hooks of the battle scene against the computer, as the designer set them (asset
// "DataSets/BattleToolsConfig"): the balance hook that starts the next battle right after each one, and the
// learning hook that saves the winning team's network to its weights file in the player's data folder and
// starts the next battle. Both ship switched off.
#include <string>

#include "data/configs/AbstractConfig.h"

namespace data {

class BattleToolsConfig : public AbstractConfig<BattleToolsConfig> {
public:
    struct LevelBalanceHandlerData {
        bool _isTest = false;
        ENGINE_FIELDS(_isTest)
    };
    struct LevelNNHandlerData {
        bool _isLearn = false;
        // The weights file's name in the player's data folder.
        std::string weightsFile = "nn-weights.dat";
        ENGINE_FIELDS(_isLearn, weightsFile)
    };

    LevelBalanceHandlerData levelBalanceHandler;
    LevelNNHandlerData levelNNHandler;
    ENGINE_FIELDS(levelBalanceHandler, levelNNHandler)
};

}  // namespace data
