#pragma once
// The pieces of the lobby scene's builder, one per part of the screen. Each builds its objects under the
// given parent and hands every reference it made to the frame holder (LobbyUI) or to the returned parts.
// Coordinates are in the reference units of a portrait phone screen (1080 x 1920); the column is 1080
// wide and as tall as the window allows.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/Panel.h"
#include "lobby/hub/LobbyUI.h"

namespace scenes::lobbyscene {

inline constexpr float COLUMN_WIDTH = 1080;
inline constexpr float TOP_BAR_HEIGHT = 250;
inline constexpr float BOTTOM_BAR_HEIGHT = 200;

// The templates the pieces register: a card tile of the inventories, a card place of the deck and the
// merge bench, an offer widget of the shop (its VIP and time-limited offers too).
inline constexpr const char* CARD_TILE = "Lobby/CardTile";
inline constexpr const char* CARD_PLACE = "Lobby/CardPlace";
inline constexpr const char* OFFER = "Lobby/Offer";
void RegisterTemplates();

// The top bar along the column's top edge: the player block, the VIP badge, the settings button and the
// three resource counters.
void BuildTopBar(engine::GameObject* column, lobby::LobbyUI& ui);
// The five icon tabs along the column's bottom edge, each with its attention marker; the tab buttons go to
// the main tab controller.
void BuildBottomBar(engine::GameObject* column, lobby::LobbyUI& ui);

// The Battle page: the online counter, the statistics button, the battle button and the chest slot bar.
struct BattlePage {
    framework::Panel* page = nullptr;
    // The flying chest of the chest placement, its image, and the "slots are full" warning.
    framework::Panel* flyingChest = nullptr;
    engine::Image* flyingChestImage = nullptr;
    framework::Panel* slotsFullWarning = nullptr;
};
BattlePage BuildBattlePage(engine::GameObject* pages, lobby::LobbyUI& ui);
// The pages of the other main tabs, with their sub-tab strips and sub-pages.
framework::Panel* BuildSeasonsPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildCardsPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildShopPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildBonusesPage(engine::GameObject* pages, lobby::LobbyUI& ui);

// A card info panel (with its upgrade button) and a scrolling card inventory of `columns` tiles a row, as the
// cards page and the choose-card dialog both have them.
lobby::CardInfoUI* BuildCardInfo(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size);
lobby::CardsInventoryUI* BuildInventory(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size, int columns);

// Every dialog of the lobby, each over a shade that spans the window, hidden.
void BuildDialogs(engine::GameObject* layer, lobby::LobbyUI& ui);
// The full-screen reward reveal and the chest unboxing, hidden.
void BuildRewardViews(engine::GameObject* layer, lobby::LobbyUI& ui);

}  // namespace scenes::lobbyscene
