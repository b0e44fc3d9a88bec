#pragma once
// The seasons: each a list of stages that unlock with season points, with a free and a VIP reward per stage.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonStagePlaces.h"
#include "data/enums/SpellsCards.h"
#include "framework/containers/EnumElementPair.h"

namespace data {

class SeasonsConfig : public AbstractConfig<SeasonsConfig> {
public:
    struct SeasonData {
        struct Stage {
            struct Reward {
                int quantity = 0;
                ENGINE_FIELDS(quantity)
            };
            // The kinds a stage reward may be: GameResources, Chests, Cards, SpellsCards.
            static framework::EnumTypes TYPES_REWARDS() {
                return framework::EnumTypesOf<GameResources, Chests, Cards, SpellsCards>();
            }

            Stage() : _baseReward(TYPES_REWARDS()), _vipReward(TYPES_REWARDS()) {}

            int NeedPointsToUnlock() const { return _needPointsToUnlock; }
            const framework::EnumElementPair<Reward>& BaseReward() const { return _baseReward; }
            const framework::EnumElementPair<Reward>& VipReward() const { return _vipReward; }
            // The reward of a place; a place other than Base or VIP is a not-implemented error.
            const framework::EnumElementPair<Reward>& GetReward(SeasonStagePlaces place) const {
                switch (place) {
                    case SeasonStagePlaces::Base:
                        return _baseReward;
                    case SeasonStagePlaces::VIP:
                        return _vipReward;
                }
                throw std::logic_error(engine::Enum<SeasonStagePlaces>::Name(place));
            }

            int _needPointsToUnlock = 100;
            framework::EnumElementPair<Reward> _baseReward;
            framework::EnumElementPair<Reward> _vipReward;
            ENGINE_FIELDS(_needPointsToUnlock, _baseReward, _vipReward)
        };

        int Id() const { return _id; }
        const std::string& Caption() const { return _caption; }
        const std::vector<Stage>& Stages() const { return _stages; }

        int _id = 0;
        std::string _caption;
        std::vector<Stage> _stages;
        ENGINE_FIELDS(_id, _caption, _stages)
    };

    const std::vector<SeasonData>& Seasons() const { return _seasons; }
    // The first season with the id, or nullptr.
    const SeasonData* GetSeasonDataById(int id) const {
        for (const auto& s : _seasons)
            if (s._id == id) return &s;
        return nullptr;
    }

    std::string tokenIco;  // sprite path of the season points
    ENGINE_FIELDS(tokenIco, _seasons)

private:
    std::vector<SeasonData> _seasons;
};

}  // namespace data
