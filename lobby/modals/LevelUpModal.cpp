/*
 * Shows the level-up dialog when the player's progress asks for it, with the old and new level in
 * the title and the cards belonging to the new level below. Check takes the request, stores the
 * level and shows the dialog; UpdateVisual then rebuilds title and grid from that stored level.
 * Each card is requested from RewardCards and joins the grid in a callback.
 */
#include "lobby/modals/LevelUpModal.h"

#include <string>

#include "data/cards/CardsTypesHelper.h"
#include "data/cards/IBaseCardData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/TextDecorator.h"
#include "progress/Progress.h"
#include "progress/models/RewardCards.h"

namespace lobby {

namespace {
constexpr double PREVIOUS_LEVEL_SCALE = 0.75;
constexpr double NEW_LEVEL_SCALE = 1.35;
// A fixed size for the gaps around the arrow; unlike the two level numbers it does not follow the
// title's font size.
constexpr float SPACE_SIZE = 40;
const engine::Vector3 CARD_SCALE{0.6f, 0.6f, 1};

// A size of the title's font, scaled in double so that 1.35 × 36 is written 48.6 and not 48.600002.
float Scaled(int fontSize, double scale) { return static_cast<float>(fontSize * scale); }
}  // namespace

void LevelUpModal::Awake() {
    framework::BaseModal::Awake();
    if (auto* button = _btnContinue.TryGet()) Own(button->OnClick().Subscribe([this] { Hide(); }));
}

// Returns true only if the dialog was shown. The flag is cleared on the way, so one request shows
// it once and the next call returns false until the flag is set again.
bool LevelUpModal::Check() {
    progress::Player& player = progress::Progress::Instance()->player;
    if (!player.isNeedShowLevelUp) return false;
    player.isNeedShowLevelUp = false;
    // Stored before UpdateVisual, since both the title and the card list read it.
    _currentLevel = player.Level();
    Show();
    UpdateVisual();
    return true;
}

void LevelUpModal::UpdateVisual() {
    UpdateTextLevelUp();
    // Cards from an earlier showing are removed first, or they would stay beside the new ones.
    framework::GameFuncs::DestroyAllChilds(_gridCards.Get());
    for (const data::IBaseCardData* card : data::CardsTypesHelper::GetAllCardsByPlayerLevel(_currentLevel))
        AddCardToGrid(card->CardType());
}

// For level 5 and a font size of 36, the title shows 4 at size 27, the arrow between two gaps of
// size 40, and a white 5 at size 48.6.
void LevelUpModal::UpdateTextLevelUp() {
    using framework::TextDecorator;
    const int fontSize = _txtLevelUp->fontSize();
    const std::string space = TextDecorator::TagSize(" ", SPACE_SIZE);
    _txtLevelUp->SetText(
        "LEVEL UP\n" +
        TextDecorator::TagSize(std::to_string(_currentLevel - 1), Scaled(fontSize, PREVIOUS_LEVEL_SCALE)) +
        space + "→" + space +
        TextDecorator::TagSize(
            TextDecorator::TagColor(std::to_string(_currentLevel), engine::Color(1, 1, 1, 1)),
            Scaled(fontSize, NEW_LEVEL_SCALE)));
}

void LevelUpModal::AddCardToGrid(const framework::EnumValue& card) {
    progress::RewardCards::CreateRewardCard(card, *this, [this](data::ICard* made) { OnCreatedCard(made); });
}

// The card arrives as an interface, so the cast finds out whether it is also a scene component
// with a transform. A null card fails the cast as well; either way it is logged and left out.
void LevelUpModal::OnCreatedCard(data::ICard* card) {
    auto* component = dynamic_cast<engine::Component*>(card);
    if (!component) {
        engine::Log::Error("LevelUpModal: a display card that is no scene object cannot join the grid");
        return;
    }
    engine::Transform* transform = component->transform();
    transform->SetParent(_gridCards.Get(), false);
    transform->SetLocalScale(CARD_SCALE);
}

}  // namespace lobby
