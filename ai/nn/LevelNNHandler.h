#pragma once
// The learning hook of the battle scene against the computer: switched on, the scene skips its opening;
// after each battle the winning team's network (when the hook holds one) is saved to the weights file in
// the player's data folder, and the next battle starts; a battle of more than 70 ended turns is given up
// and started again. It plays on a profile of its own, so the player's profile is never written by these
// battles. Switched off (as shipped) it does nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ai/nn/NN.h"
#include "battle/level/LevelController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ai {

class LevelNNHandler : public engine::Behaviour {
public:
    static constexpr int MAX_TURNS = 70;
    static constexpr int PROFILE_ID = 902;
    static constexpr const char* BATTLE_SCENE = "BattleLevelAI";

    // The weights file: the designer's file name in the player's data folder.
    std::filesystem::path PathToNN() const;
    // The networks of the teams.
    std::map<data::Teams, std::shared_ptr<NN>>& Nns() { return nns; }
    int Turns() const { return _turns; }

    // Designer data.
    void SetLevelController(battle::LevelController* levelController) { _levelController = levelController; }
    void SetIsLearn(bool isLearn) { _isLearn = isLearn; }
    void SetWeightsFile(std::string fileName) { _weightsFile = std::move(fileName); }

protected:
    void Awake() override;

private:
    void OnFinishBattle(data::Teams winner);

    engine::Ref<battle::LevelController> _levelController;
    bool _isLearn = false;
    std::string _weightsFile = "nn-weights.dat";
    std::map<data::Teams, std::shared_ptr<NN>> nns;
    int _turns = 0;
};

}  // namespace ai
