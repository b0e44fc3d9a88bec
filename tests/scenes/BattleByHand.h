#pragma once
// A player's battle played through the screen as a finger would: turn after turn, every hand card the
// elixir pays for dragged onto the player's half, every card that may still cast sent at the last living
// enemy card, and the turn ended; until the battle is over or `turns` of the player's turns are played.
#include <functional>
#include <string>
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "battle/level/LevelController.h"
#include "battle/table/BattleCardsManager.h"
#include "engine/automation/UIDriver.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"

namespace scenetest {

// Where a card on the board is on the screen.
inline engine::Vector2 OnScreen(battle::AbstractCard* card) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(card->transform()->position());
    return {p.x, p.y};
}

// Answers how many attacks were cast; `afterAttacks` hears the number of each of the player's turns (from 0)
// once its attacks are sent.
inline int PlayByHand(engine::UIDriver& driver, battle::LevelController& levelRef, int turns = 60,
                      const std::function<void(int turn)>& afterAttacks = {}) {
    using engine::Ref;
    auto* level = &levelRef;
    auto& area = level->BattleCardsManager();
    auto isPlayersTurn = [&] {
        return level->PlayersTurnsController().CurrentTurn() == battle::Teams::Team_1 &&
               level->GetLevelTeamData(battle::Teams::Team_1).TurnHandler().IsActiveTurn();
    };
    int attacks = 0;
    for (int turn = 0; turn < turns && !level->IsEndGame(); ++turn) {
        if (!driver.WaitUntil([&] { return isPlayersTurn() || level->IsEndGame(); }, 40)) break;
        if (level->IsEndGame()) break;
        auto& hand = level->GetLevelTeamData(battle::Teams::Team_1).PlacedCardsInHand();
        const auto handCards = hand.GetCards();
        std::vector<Ref<battle::AbstractCard>> inHand(handCards.begin(), handCards.end());
        for (const auto& ref : inHand) {
            battle::AbstractCard* card = ref.TryGet();
            if (card && area.IsCanAddCard(card) &&
                level->GetElixir(battle::Teams::Team_1).Current() >= static_cast<float>(card->ElixirCost()))
                driver.Drag(OnScreen(card), driver.ScreenPointOf("Board/PlayerHalf"));  // hand cards share a name
        }
        // Frames run during each drag, and a card may die meanwhile: the cards are held by weak reference.
        const auto onArea = area.GetCards();
        std::vector<Ref<battle::AbstractCard>> cards(onArea.begin(), onArea.end());
        for (const auto& ref : cards) {
            battle::AbstractCard* mine = ref.TryGet();
            if (!mine || mine->CurrentTeam() != battle::Teams::Team_1 || !level->IsCanUseCardSpell(mine)) continue;
            battle::AbstractCard* target = nullptr;
            for (auto* c : area.GetCards())
                if (c->CurrentTeam() == battle::Teams::Team_2 && c->Status() == battle::CardAliveStates::Alive) target = c;
            if (!target || level->IsEndGame()) break;
            const std::string button = mine->gameObject()->Path() + "/Spells/Active/ActiveToTargetSpellButton";
            if (!driver.TryFind(button)) continue;
            driver.Drag(button, target->gameObject()->Path());
            driver.WaitFrames(2);
            if (battle::AbstractCard* still = ref.TryGet()) attacks += level->IsCanUseCardSpell(still) ? 0 : 1;
        }
        if (afterAttacks) afterAttacks(turn);
        if (isPlayersTurn()) driver.Tap("LevelUI/Turns/EndTurn");
        driver.WaitFrames(2);
    }
    return attacks;
}

}  // namespace scenetest
