#pragma once
// Developer aid on the battle scene (it ships in every build): two buttons that end the running battle as
// won or lost by Team_1. The two complexity texts are left for the designer; no code fills them.
#include "battle/level/AIBattleLevel.h"
#include "battle/level/LevelController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"

namespace battle {

class LevelDebug : public engine::Behaviour {
public:
    // Designer wiring.
    void SetAIBattleLevel(AIBattleLevel* aiBattleLevel) { _aiBattleLevel = aiBattleLevel; }
    void SetLevelController(LevelController* levelController) { _levelController = levelController; }
    void SetButtons(framework::CustomButton* btnVictory, framework::CustomButton* btnDefeat) {
        _btnVictory = btnVictory;
        _btnDefeat = btnDefeat;
    }
    void SetTexts(engine::Text* txtComplexity, engine::Text* txtComplexityAI) {
        _txtComplexity = txtComplexity;
        _txtComplexityAI = txtComplexityAI;
    }

protected:
    // Binds the victory button to Victory and the defeat button to Defeat.
    void Start() override;

private:
    engine::Ref<AIBattleLevel> _aiBattleLevel;
    engine::Ref<LevelController> _levelController;
    engine::Ref<framework::CustomButton> _btnVictory;
    engine::Ref<framework::CustomButton> _btnDefeat;
    engine::Ref<engine::Text> _txtComplexity;
    engine::Ref<engine::Text> _txtComplexityAI;
};

}  // namespace battle
