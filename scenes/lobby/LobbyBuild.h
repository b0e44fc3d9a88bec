#pragma once
// The pieces of the lobby scene's builder, one per part of the screen. Each builds its objects under the
// given parent and hands every reference it made to the frame holder (LobbyUI) or to the returned parts.
// Coordinates are in the reference units of a portrait phone screen (1080 x 1920); the column is 1080
// wide and as tall as the window allows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StateCategoryButton.h"
#include "lobby/hub/LobbyUI.h"

namespace scenes::lobbyscene {

inline constexpr float COLUMN_WIDTH = 1080;
inline constexpr float TOP_BAR_HEIGHT = 250;
inline constexpr float BOTTOM_BAR_HEIGHT = 200;

// The templates the pieces register: a card tile of the inventories, a card place of the hero deck and one
// of the spell deck, one of the merge bench, a spell panel of the card info and its number line, an item of a price list, and an offer
// widget of the shop (its VIP and time-limited offers too).
inline constexpr const char* CARD_TILE = "Lobby/CardTile";
inline constexpr const char* CARD_PLACE = "Lobby/CardPlace";
inline constexpr const char* SPELL_CARD_PLACE = "Lobby/SpellCardPlace";
inline constexpr const char* MERGE_PLACE = "Lobby/MergePlace";
inline constexpr const char* SPELL_MINI = "Lobby/SpellInfoMini";
inline constexpr const char* SPELL_STAT = "Lobby/SpellStat";
inline constexpr const char* PRICE_ITEM = "Lobby/PriceItem";
inline constexpr const char* OFFER = "Lobby/Offer";
inline constexpr const char* MINI_REWARD_UNBOXING = "Lobby/MiniRewardUnboxing";  // an icon of the unboxing's summary
// A stage item of the season ladder.
inline constexpr const char* SEASON_STAGE = "Lobby/SeasonStage";
void RegisterTemplates();
void RegisterRewardTemplates();
void RegisterCardTemplates();
void RegisterChestTemplates();
void RegisterSeasonTemplates();

// A strip of two sub-tabs on a recess, across the top of a page, and one button of it (gold while its tab
// is shown): an icon (a lobby icon's name, or a path) and the key's text.
engine::GameObject* Strip(const std::string& name, engine::GameObject* parent, float y);
framework::StateCategoryButton* StripButton(engine::GameObject* strip, const std::string& name, float x, float width,
                                            const std::string& key, const std::string& icon);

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
// The chest slot bar at the foot of the Battle page, the "slots are full" warning over it and the flying
// chest over both.
void BuildChestSlots(engine::GameObject* page, lobby::LobbyUI& ui, BattlePage& out);
// The pages of the other main tabs, with their sub-tab strips and sub-pages.
framework::Panel* BuildSeasonsPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildCardsPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildShopPage(engine::GameObject* pages, lobby::LobbyUI& ui);
framework::Panel* BuildBonusesPage(engine::GameObject* pages, lobby::LobbyUI& ui);

// A card info panel (with its upgrade button) and a scrolling card inventory of `columns` tiles a row, as the
// cards page and the choose-card dialog both have them. The info panel is laid out for this height.
inline constexpr float CARD_INFO_HEIGHT = 770;
lobby::CardInfoUI* BuildCardInfo(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size);
lobby::CardsInventoryUI* BuildInventory(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size, int columns);

// A dialog's frame: an object spanning the window with the shade first (a press on it closes the dialog) and
// the body over it, a titled plate in the middle with its close button at the upper right. The shade is a
// sibling of the body, so that a press on the body never reaches it.
struct DialogFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    engine::Button* shade = nullptr;
    framework::CustomButton* back = nullptr;
};
DialogFrame MakeDialogFrame(const std::string& name, engine::GameObject* layer, engine::Vector2 size,
                            const std::string& titleKey, const std::string& icon = {});
template <class TModal>
struct Dialog {
    TModal* modal = nullptr;
    engine::GameObject* body = nullptr;
};
// The frame with the modal on its object, its shade and close buttons wired.
template <class TModal>
Dialog<TModal> MakeDialog(const std::string& name, engine::GameObject* layer, engine::Vector2 size,
                          const std::string& titleKey, const std::string& icon = {}) {
    const DialogFrame frame = MakeDialogFrame(name, layer, size, titleKey, icon);
    auto* modal = frame.root->template AddComponent<TModal>();
    modal->SetShadeButton(frame.shade);
    modal->SetBackButton(frame.back);
    return {modal, frame.body};
}

// Every dialog of the lobby, each over a shade that spans the window, hidden.
void BuildDialogs(engine::GameObject* layer, lobby::LobbyUI& ui);
// The dialog that unlocks a chest at once, with what the chest can hold.
void BuildUnlockBox(engine::GameObject* layer, lobby::LobbyUI& ui);
// The spell details and the choose-card dialogs.
void BuildCardDialogs(engine::GameObject* layer, lobby::LobbyUI& ui);
// The merge panel, hidden, over the pages like a dialog: only its back button hides it.
void BuildMergePanel(engine::GameObject* layer, lobby::LobbyUI& ui);
// The full-screen reward reveal and the chest unboxing, hidden.
void BuildRewardViews(engine::GameObject* layer, lobby::LobbyUI& ui);

}  // namespace scenes::lobbyscene
