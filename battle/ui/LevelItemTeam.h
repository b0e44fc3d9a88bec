#pragma once
// One player's plate in the battle's opening visual: the avatar, the login, the rank icon and the rating.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/sections/IPlayerData.h"

namespace battle {

class LevelItemTeam : public engine::Behaviour {
public:
    // What a plate shows of one player; the icons are sprite paths.
    struct Model {
        Model() = default;
        // The profile's icon, rating and login, and the icon of its rank in the ranks data set.
        explicit Model(const progress::IPlayerData& playerData);

        std::string ico;
        int mmr = 0;
        std::string login;
        std::string icoRank;
    };

    // Icon, name = login, rating, rank icon.
    void SetModel(const Model& model);
    void SetIco(const std::string& ico);
    // The login as typed: rich text off (a tag in it is shown, not applied), one line ended with "…" where
    // it is wider than the name's rectangle.
    void SetName(const std::string& login);
    // The rating coloured #7AE2FF followed by " MMR".
    void SetMMR(int mmr);
    void SetIcoRank(const std::string& icoRank);

    // Designer wiring.
    void Configure(engine::Image* ico, engine::Text* txtName, engine::Image* icoRank, engine::Text* txtMMR) {
        _ico = ico;
        _txtName = txtName;
        _icoRank = icoRank;
        _txtMMR = txtMMR;
    }

private:
    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Text> _txtName;
    engine::Ref<engine::Image> _icoRank;
    engine::Ref<engine::Text> _txtMMR;
};

}  // namespace battle
