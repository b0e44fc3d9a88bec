#include "battle/ui/LevelItemTeam.h"

#include "data/configs/RanksConfig.h"
#include "engine/ui/Sprite.h"
#include "framework/utils/ColorUtility.h"
#include "framework/utils/TextDecorator.h"

namespace battle {

namespace {
std::shared_ptr<engine::Sprite> SpriteOf(const std::string& path) {
    return path.empty() ? nullptr : engine::Sprite::Load(path);
}
}  // namespace

LevelItemTeam::Model::Model(const progress::IPlayerData& playerData)
    : ico(playerData.Ico()),
      mmr(playerData.MMR()),
      login(playerData.Login()),
      icoRank(data::RanksConfig::Instance().Ranks().Item(playerData.Rank()).Ico()) {}

void LevelItemTeam::SetModel(const Model& model) {
    SetIco(model.ico);
    SetName(model.login);
    SetMMR(model.mmr);
    SetIcoRank(model.icoRank);
}

void LevelItemTeam::SetIco(const std::string& ico) { _ico->SetSprite(SpriteOf(ico)); }

void LevelItemTeam::SetName(const std::string& login) {
    // A login is what a player typed (or a made-up opponent's name): shown as typed, never as markup, on one
    // line cut to the plate's width.
    _txtName->SetSupportRichText(false);
    _txtName->SetHorizontalOverflow(engine::HorizontalWrapMode::Ellipsis);
    _txtName->SetText(login);
}

void LevelItemTeam::SetMMR(int mmr) {
    _txtMMR->SetText(framework::TextDecorator::TagColor(std::to_string(mmr), framework::ColorUtility::ToColor("#7AE2FF")) +
                     " MMR");
}

void LevelItemTeam::SetIcoRank(const std::string& icoRank) { _icoRank->SetSprite(SpriteOf(icoRank)); }

}  // namespace battle
