#pragma once
// A participant built from a given profile and a fixed list of card models (the computer's side, tools).
#include <memory>
#include <vector>

#include "battle/level/ILevelPlayer.h"

namespace battle {

class LevelPlayer : public ILevelPlayer {
public:
    LevelPlayer(std::shared_ptr<const progress::IPlayerData> playerData,
                std::vector<std::shared_ptr<progress::AbstractCardModel>> cards)
        : _playerData(std::move(playerData)), _cards(std::move(cards)) {}

    const progress::IPlayerData& PlayerData() const override { return *_playerData; }
    // The given list, unchanged.
    framework::Sequence<std::shared_ptr<progress::AbstractCardModel>> GetCardsModels() const override {
        return framework::Sequence<std::shared_ptr<progress::AbstractCardModel>>::From(_cards);
    }

private:
    std::shared_ptr<const progress::IPlayerData> _playerData;
    std::vector<std::shared_ptr<progress::AbstractCardModel>> _cards;
};

}  // namespace battle
