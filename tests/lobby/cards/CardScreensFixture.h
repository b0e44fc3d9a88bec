/*
 * Gives the card tests a complete small world and builds the screens they work on. Templates are
 * registered once per test suite under fixed names; each test then writes its config files and
 * texts before any screen is made. Saved cards come from Hero and Spell, screens from the Make
 * functions, which nest the smaller part builders and hand over template names for whatever a
 * screen creates later. The child names given while building are the ones TextOf, ImageOf and
 * CardCaption search for, so a renamed child breaks the tests that read it.
 */
#pragma once
// The card screens' world: small card catalogues (every card with three upgrade steps of 2, 4 and 8 copies
// for 10, 50 and 100 coins, so tier 3 is the last, Tiada's first step needing 10 copies; Grodah Epic, Vatuoka Legendary, Dionl Rare and the fire
// ball Rare, the others Common; every spell with numbers for every tier, Aldero's attack costing 2.5 mana
// for 10 damage at tier 1), the rarity colours, the resource icons, the shown spells, the texts the screens
// look up, the run's progress in a temporary data folder, and the card screens wired as a scene builder
// wires them, with small templates of their own: bare card objects, tiles, deck places, spell panels and
// their number lines, price items. Each builder returns the screen; its parts are reached through the
// screen's own getters or by their object names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "battle/visuals/CardStat.h"
#include "data/enums/GameResources.h"
#include "data/spells/AttackSpellData.h"
#include "data/spells/CuirassShieldSpellData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localizer.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SmoothBarUI.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/ChooseCardModalUI.h"
#include "lobby/cards/CollectedCardsUI.h"
#include "lobby/cards/MergeCardsUI.h"
#include "lobby/cards/SpellInfoAdvancedModal.h"
#include "progress/Progress.h"
#include "tests/progress/SavedProgressFixture.h"

namespace lobbytest {

// Derived fixtures call this SetUp first and then build the screen they need, since screens,
// models and prices read the config files written here. Nearly all helpers are static, because
// they work on the global progress and world.
class CardScreensFixture : public progresstest::SavedProgressFixture {
protected:
    // The names tie two places together: SetUpTestSuite registers a builder under each, and the
    // screens get the same name as the template to create from.
    static constexpr const char* HERO_CARD = "LobbyTest/HeroCard";
    static constexpr const char* SPELL_CARD = "LobbyTest/SpellCard";
    static constexpr const char* TILE = "LobbyTest/CardTile";
    static constexpr const char* DECK_PLACE = "LobbyTest/DeckPlace";
    static constexpr const char* SPELL_PANEL = "LobbyTest/SpellPanel";
    static constexpr const char* SPELL_STAT = "LobbyTest/SpellStat";
    static constexpr const char* PRICE_ITEM = "LobbyTest/PriceItem";
    static constexpr const char* IN_DECK_TEXT = "In the deck";
    static constexpr const char* CHOOSE_TEXT = "Choose";
    static constexpr const char* ATTACK_INFO_TEXT = "Hits one enemy";
    static constexpr const char* COINS_ICO = "Icons/Coins";
    static constexpr const char* CRYSTALS_ICO = "Icons/Crystals";
    // The background's own alpha, which the rarity colour keeps.
    static constexpr float BACKGROUND_ALPHA = 0.7f;

    // GoogleTest calls this once before the first test of each suite, so every fixture derived
    // from this class gets the templates registered without doing it per test.
    static void SetUpTestSuite() {
        engine::World::RegisterTemplate(HERO_CARD, [](engine::GameObject* parent) { return BareCard<battle::HeroCard>(parent); });
        engine::World::RegisterTemplate(SPELL_CARD, [](engine::GameObject* parent) { return BareCard<battle::SpellCard>(parent); });
        engine::World::RegisterTemplate(TILE, &BuildTile);
        engine::World::RegisterTemplate(DECK_PLACE, &BuildDeckPlace);
        // Panels made from the template have an info button, unlike the one in the spell dialog,
        // which is built directly.
        engine::World::RegisterTemplate(SPELL_PANEL, [](engine::GameObject* parent) {
            return BuildSpellPanel("SpellPanel", parent, true)->gameObject();
        });
        engine::World::RegisterTemplate(SPELL_STAT, [](engine::GameObject* parent) {
            auto* go = Rect("SpellStat", parent);
            go->AddComponent<lobby::SpellInfoStatUI>()->Configure(Label("Caption", go), Label("Value", go));
            return go;
        });
        engine::World::RegisterTemplate(PRICE_ITEM, [](engine::GameObject* parent) { return IcoValue("PriceItem", parent)->gameObject(); });
    }
    // The base fixture goes first, as the files are written through its Write.
    void SetUp() override {
        SavedProgressFixture::SetUp();
        WriteCardCatalogues();
        WriteLooks();
        // Clears any texts loaded by an earlier test before the new table goes in.
        framework::Localizer::Reset();
        // One heading row and three text rows separated by semicolons. Each row fills its key and
        // the EN column; the four semicolons after the text stand for the empty UA, PL, DE and HI
        // columns, so a new language needs one more in every row.
        framework::Localizer::InitFromText(std::string("key;EN;UA;PL;DE;HI\nCARD_IS_IN_BATTLE_DECK;") + IN_DECK_TEXT +
                                           ";;;;\nCHOOSE_THIS_CARD;" + CHOOSE_TEXT + ";;;;\nATTACK_INFO;" +
                                           ATTACK_INFO_TEXT + ";;;;\n");
    }
    // Undoes SetUp in reverse: the texts go first, then the base fixture's world and progress.
    void TearDown() override {
        framework::Localizer::Reset();
        SavedProgressFixture::TearDown();
    }

    void WriteCardCatalogues() {
        // In each step the first number is the copies needed and the last one the coins: 2 copies
        // for 10, 4 for 50, 8 for 100.
        const std::vector<progresstest::Step> steps{{2, 1, 10}, {4, 1, 50}, {8, 1, 100}};
        auto heroes = datatest::HeroesDoc();
        // Gives every hero the same whole list of steps, so the single exceptions below have to
        // come after this loop or they would be overwritten.
        for (const auto& [field, name] : datatest::HeroFields()) heroes[field]["_upgrades"] = HeroSteps(steps);
        heroes["grodah"]["_rarity"] = "Epic";
        heroes["vatuoka"]["_rarity"] = "Legendary";
        heroes["dionl"]["_rarity"] = "Rare";
        // Changes the first step alone: Tiada needs 10 copies there, but still 4 and 8 for the
        // later steps.
        heroes["tiada"]["_upgrades"][0]["_needCardsToUpgrade"] = 10;
        // Every spell gets numbers for the three tiers: each card's document names the spell fields of every
        // card, and each definition reads its own.
        const nlohmann::json spellTiers = {{"_upgrades", {{{"manaCost", 1}}, {{"manaCost", 2}}, {{"manaCost", 3}}}}};
        for (const auto& [field, name] : datatest::HeroFields())
            for (const char* spell : {"_attackSpell", "_cuirassShieldSpell", "_burningBlastSpell", "_healthSteal",
                                      "_bladeBackSpell", "_healthRestoreSpell", "_manaStealSpell", "_lifeAuraSpell",
                                      "_manaLeakSpell", "_silenceSpellData", "_madnessLifeSpell", "_furyDamageSpell",
                                      "_manaRestoreSpell", "_frostBiteSpellData", "_spellData"})
                heroes[field][spell] = spellTiers;
        // Replaces tier 1 of this one spell, after the loop has given it the common table. Tiers 2
        // and 3 keep their costs of 2 and 3, so the attack costs 2.5, then 2, then 3.
        heroes["aldero"]["_attackSpell"]["_upgrades"][0] = {{"manaCost", 2.5}, {"damage", 10}};
        auto spells = datatest::SpellCardsDoc();
        for (const auto& [field, name] : datatest::SpellCardFields()) {
            spells[field]["_upgrades"] = SpellSteps(steps);
            for (const char* spell : {"_elixirRestore", "_damageIncrease", "_damageDecrease", "_burningBlast"})
                spells[field][spell] = spellTiers;
        }
        spells["_fireBall"]["_rarity"] = "Rare";
        // Written last, when all changes to both documents are made; later edits to the local
        // objects would not reach the files.
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
    }
    // The rarity colours, the coin and crystal icons (with their sprite files) and the two shown spells.
    void WriteLooks() {
        nlohmann::json rarities = nlohmann::json::array();
        // The green part grows by 0.1 for each rarity, 0.1 for the first and 0.2 for the second,
        // so no two rarities share a colour and a mixed-up one is noticed.
        float shade = 0.1f;
        // Walks the enum's own names, so a rarity added there gets an entry here without a change.
        for (const auto& name : engine::Enum<data::Rarity>::Names()) {
            rarities.push_back({{"_key", name}, {"_value", {{"caption", name}, {"color", {{"r", 1}, {"g", shade}, {"b", 0.5}, {"a", 1}}}}}});
            shade += 0.1f;
        }
        Write("RarityConfig", nlohmann::json{{"_rarities", {{"_keyValuePairs", rarities}}}});
        Write("GameResourcesConfig",
              nlohmann::json{{"_datas", Map({{"Coins", {{"ico", COINS_ICO}}}, {"Crystals", {{"ico", CRYSTALS_ICO}}}})}});
        // The icon configs name these paths, so a file has to stand behind each. Its content is
        // just the text "png", enough for tests that look at the sprite's name.
        for (const char* ico : {COINS_ICO, CRYSTALS_ICO}) {
            const auto file = engine::Resources::Root() / (std::string(ico) + ".png");
            // The icon paths contain a folder, and std::ofstream does not create missing folders.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "png";
        }
        // The attack's description is a text key that the Localizer turns into ATTACK_INFO_TEXT;
        // the cuirass has no description.
        Write("SpellsConfig",
              nlohmann::json{{"_spells",
                              {{{"id", data::AttackSpellData::ID}, {"caption", "ATTACK"}, {"description", "ATTACK_INFO"}},
                               {{"id", data::CuirassShieldSpellData::ID}, {"caption", "CUIRASS"}}}}});
    }

    // A saved card record with its tier and copies.
    static progress::Card& Hero(data::Cards type, int tier = 1, int quantity = 0) {
        // Create puts the record into the saved progress, and the reference returned points to it.
        // Writing through it changes what the models read, as the CardInfo tests do with the tier.
        progress::Card& card = P().cards.Create();
        card.type = type;
        card.tier = tier;
        card.quantity = quantity;
        return card;
    }
    // The same for spell cards, which are kept in a collection of their own; a deck of spell cards
    // must be filled with ids from here.
    static progress::SpellCard& Spell(data::SpellsCards type, int tier = 1, int quantity = 0) {
        progress::SpellCard& card = P().spellsCards.Create();
        card.type = type;
        card.tier = tier;
        card.quantity = quantity;
        return card;
    }

    // --- the parts, as a scene builder makes them
    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    static engine::Text* Label(const std::string& name, engine::GameObject* parent) {
        return Rect(name, parent)->AddComponent<engine::Text>();
    }
    static engine::Image* Picture(const std::string& name, engine::GameObject* parent) {
        return Rect(name, parent)->AddComponent<engine::Image>();
    }
    static framework::Panel* PanelOf(const std::string& name, engine::GameObject* parent) {
        return Rect(name, parent)->AddComponent<framework::Panel>();
    }
    // The text of the child of that name.
    static std::string TextOf(const engine::Component* part, const std::string& child) {
        return part->gameObject()->FindChild(child)->GetComponent<engine::Text>()->text();
    }
    static engine::Image* ImageOf(const engine::Component* part, const std::string& child) {
        return part->gameObject()->FindChild(child)->GetComponent<engine::Image>();
    }
    // A bare card object: the card behaviour with its caption and tier texts, nothing that needs art.
    template <class TCard>
    static engine::GameObject* BareCard(engine::GameObject* parent) {
        // Works for either card kind because both take a caption and a tier text. The two labels
        // are named "Caption" and "Tier", which is how tests read a card without knowing its type.
        auto* go = Rect("Card", parent);
        auto* card = go->AddComponent<TCard>();
        card->SetCaption(Label("Caption", go));
        card->SetTxtTier(Label("Tier", go));
        return go;
    }
    // Grey when DeActive, white when Active.
    static framework::CustomButton* MakeButton(const std::string& name, engine::GameObject* parent) {
        auto* go = Rect(name, parent);
        auto* button = go->AddComponent<framework::CustomButton>();
        button->SetStateImage(go->AddComponent<engine::Image>());
        button->SetButton(go->AddComponent<engine::Button>());
        button->SetCaption(Label("Caption", go));
        button->StatesColor().AddEntry(framework::CustomButton::States::Active, engine::Color::White());
        button->StatesColor().AddEntry(framework::CustomButton::States::DeActive, engine::Color(0.5f, 0.5f, 0.5f, 1));
        return button;
    }
    static framework::ItemIcoValueUI* IcoValue(const std::string& name, engine::GameObject* parent) {
        auto* go = Rect(name, parent);
        auto* item = go->AddComponent<framework::ItemIcoValueUI>();
        // Prices are checked through these two child names: the icon's sprite under "Ico" and the
        // amount under "Value".
        item->Configure(Picture("Ico", go), Label("Value", go));
        return item;
    }
    // A tile: the card place-holder, the outline and a view for every selection state and every mark.
    static engine::GameObject* BuildTile(engine::GameObject* parent) {
        using Selected = lobby::CardInventoryWrapperSelectedStates::SelectedStates;
        using Used = lobby::CardInventoryWrapperUsedStates::UsedStates;
        auto* go = Rect("Tile", parent);
        auto* tile = go->AddComponent<lobby::CardInventoryWrapper>();
        // The tile gets both card templates by name, so one kind of tile can show a hero or a
        // spell card.
        tile->Configure(Rect("Card", go), HERO_CARD, SPELL_CARD);
        tile->ViewSelectedStates().SetOutline(PanelOf("Outline", go));
        // Each state has a panel of its own, so a test can tell the state by which of them is
        // shown.
        tile->ViewSelectedStates().Views().AddView(Selected::UnSelected, PanelOf("UnSelected", go));
        tile->ViewSelectedStates().Views().AddView(Selected::Selected, PanelOf("Selected", go));
        tile->ViewUsedStates().Views().AddView(Used::Used, PanelOf("Used", go));
        tile->ViewUsedStates().Views().AddView(Used::UnUsed, PanelOf("UnUsed", go));
        return go;
    }
    // The parts common to a deck place and a merge place. It adds the button and the card holder
    // to the object it is given, so it must be called once for each place.
    static lobby::ItemCardPlaceUI::Parts PlaceParts(engine::GameObject* go) {
        lobby::ItemCardPlaceUI::Parts parts;
        parts.btn = go->AddComponent<engine::Button>();
        parts.cardPlaceHolder = Rect("Card", go);
        parts.heroCardTemplate = HERO_CARD;
        parts.spellCardTemplate = SPELL_CARD;
        return parts;
    }
    static engine::GameObject* BuildDeckPlace(engine::GameObject* parent) {
        auto* go = Rect("DeckPlace", parent);
        auto* place = go->AddComponent<lobby::ItemCardPlaceBattleDeckUI>();
        place->Configure(PlaceParts(go));
        // The remove button is what sets a deck place apart from the plain place used in the merge
        // panel.
        place->SetButtonRemove(MakeButton("Remove", go));
        return go;
    }
    // A spell panel; the large one of the details dialog has no info button.
    static lobby::SpellInfoMiniUI* BuildSpellPanel(const std::string& name, engine::GameObject* parent, bool withInfo) {
        auto* go = Rect(name, parent);
        auto* panel = go->AddComponent<lobby::SpellInfoMiniUI>();
        lobby::SpellInfoMiniUI::Parts parts;
        parts.ico = Picture("Ico", go);
        parts.caption = Label("Caption", go);
        parts.description = Label("Description", go);
        parts.pnlPassive = PanelOf("Passive", go);
        parts.statsPlaceHolder = Rect("Stats", go)->transform();
        parts.statTemplate = SPELL_STAT;
        // Without the button btnInfo keeps the default of Parts, so the panel has to manage with
        // none.
        if (withInfo) parts.btnInfo = Rect("Info", go)->AddComponent<engine::Button>();
        panel->Configure(parts);
        return panel;
    }
    static battle::CardStatsVisualizerUI* BuildStats(engine::GameObject* parent) {
        using Stats = battle::CardStatsVisualizerUI::Stats;
        auto* go = Rect("Stats", parent);
        auto* stats = go->AddComponent<battle::CardStatsVisualizerUI>();
        // Each stat gets an object with its name and a "Value" text inside, so the health shown is
        // found by looking up "Health" and then "Value".
        for (const auto& [stat, name] : {std::pair{Stats::Health, "Health"}, std::pair{Stats::Mana, "Mana"},
                                         std::pair{Stats::Damage, "Damage"}}) {
            auto* statGo = Rect(name, go);
            auto* cardStat = statGo->AddComponent<battle::CardStat>();
            cardStat->SetText(Label("Value", statGo));
            stats->SetCardStat(stat, cardStat);
        }
        return stats;
    }

    // --- the screens
    static lobby::CardInfoUI* MakeCardInfo(engine::GameObject* parent = nullptr) {
        // Opened before the first object and kept until the function returns, so every part is
        // added and configured inside the scope. The other Make functions follow the same pattern;
        // keep it as their first line.
        engine::World::BuildScope scope;
        auto* go = Rect("CardInfo", parent);
        auto* info = go->AddComponent<lobby::CardInfoUI>();
        lobby::CardInfoUI::Parts parts;
        parts.imgBackground = Picture("Background", go);
        // Sets the alpha to 0.7 on purpose: a colour copied whole from the rarity would bring an
        // alpha of 1 and be noticed.
        parts.imgBackground->SetColor({1, 1, 1, BACKGROUND_ALPHA});
        parts.txtCaption = Label("Caption", go);
        parts.cardStatsVisualizerUI = BuildStats(go);
        auto* rarityGo = Rect("Rarity", go);
        parts.rarityVisualizerUI = rarityGo->AddComponent<battle::RarityVisualizerUI>();
        parts.rarityVisualizerUI->Configure(Label("Caption", rarityGo), Picture("Fill", rarityGo), Picture("Body", rarityGo));
        parts.btnUpgrade = MakeButton("Upgrade", go);
        parts.cardPlaceHolder = Rect("Card", go);
        parts.heroCardTemplate = HERO_CARD;
        parts.spellCardTemplate = SPELL_CARD;
        parts.pnlCardsToUpgrade = PanelOf("CardsToUpgrade", go);
        // The bar and the text hang under this panel, so they appear and disappear together with
        // it, while the price stays directly under the screen.
        auto* copies = parts.pnlCardsToUpgrade->gameObject();
        parts.barCardsToUpgrade = Rect("Bar", copies)->AddComponent<framework::SmoothBarUI>();
        parts.barCardsToUpgrade->Configure(Picture("Fill", parts.barCardsToUpgrade->gameObject()));
        parts.txtCardsToUpgrade = Label("Text", copies);
        parts.icoValuePriceUpgrade = IcoValue("Price", go);
        parts.pnlMaxUpgraded = PanelOf("MaxUpgraded", go);
        parts.additionsSpellsPlaceHolder = Rect("Spells", go)->transform();
        // The spell panels are created by the screen for each card, so only their holder and the
        // template name are given.
        parts.spellInfoMiniTemplate = SPELL_PANEL;
        // Comes after all parts are filled in, since it hands over the whole set at once.
        info->Configure(parts);
        return info;
    }
    static lobby::CardsInventoryUI* MakeInventory(engine::GameObject* parent = nullptr) {
        engine::World::BuildScope scope;
        auto* go = Rect("Inventory", parent);
        auto* inventory = go->AddComponent<lobby::CardsInventoryUI>();
        // The tiles get a child of their own as parent, which keeps them apart from whatever else
        // belongs to the inventory.
        inventory->Cards().Configure(Rect("Tiles", go)->transform(), TILE);
        return inventory;
    }
    static lobby::ChooseCardModalUI* MakeChooseModal() {
        engine::World::BuildScope scope;
        auto* go = Rect("ChooseCardModal");
        auto* modal = go->AddComponent<lobby::ChooseCardModalUI>();
        // The nested builders open their own scope inside this one, and with go as parent they
        // become children of the modal and not separate screens.
        modal->SetCardInfo(MakeCardInfo(go));
        modal->SetCardsInventory(MakeInventory(go));
        modal->SetButtonChoose(MakeButton("Choose", go));
        modal->SetBackButton(MakeButton("Back", go));
        return modal;
    }
    static lobby::SpellInfoAdvancedModal* MakeSpellModal() {
        engine::World::BuildScope scope;
        auto* go = Rect("SpellInfoAdvancedModal");
        auto* modal = go->AddComponent<lobby::SpellInfoAdvancedModal>();
        // Built directly and without an info button, as this dialog is what such a button opens.
        modal->SetSpellInfoMiniUI(BuildSpellPanel("SpellPanel", go, false));
        // Views exist for two kinds of action, which are the ones that Aldero's attack and cuirass
        // need; a test with a spell of another kind has to add its view here.
        modal->SpellAction().AddView(data::SpellActions::ActiveToTarget, PanelOf("ActiveToTarget", go));
        modal->SpellAction().AddView(data::SpellActions::Passive, PanelOf("Passive", go));
        modal->SetBackButton(MakeButton("Back", go));
        return modal;
    }
    static lobby::BattleDeckAllUI* MakeDeckPage() {
        engine::World::BuildScope scope;
        auto* go = Rect("BattleDeckAll");
        auto* page = go->AddComponent<lobby::BattleDeckAllUI>();
        // Both rows are built alike, with the row object itself as the parent of its places. What
        // makes them differ is the model that a test sets, not the building.
        auto row = [go](const std::string& name) {
            auto* rowGo = Rect(name, go);
            auto* r = rowGo->AddComponent<lobby::BattleDeckUI>();
            r->PlacesForCard().Configure(rowGo->transform(), DECK_PLACE);
            return r;
        };
        page->SetBattleDeckCards(row("Heroes"));
        page->SetBattleDeckSpellsCards(row("Spells"));
        return page;
    }
    static lobby::PricesVisualizerUI* MakePrices(engine::GameObject* parent = nullptr) {
        engine::World::BuildScope scope;
        auto* go = Rect("Prices", parent);
        auto* prices = go->AddComponent<lobby::PricesVisualizerUI>();
        // The price items are created from PRICE_ITEM straight under this object, so its children
        // are the prices.
        prices->Items().Configure(go->transform(), PRICE_ITEM);
        return prices;
    }
    static lobby::MergeCardsUI* MakeMergePanel() {
        engine::World::BuildScope scope;
        auto* go = Rect("MergeCards");
        auto* panel = go->AddComponent<lobby::MergeCardsUI>();
        // The number of places comes from the panel's own constant, and they are added in the
        // order of their names, from "Place 0" on.
        for (int i = 0; i < lobby::MergeCardsUI::MERGE_PLACES; ++i) {
            auto* placeGo = Rect("Place " + std::to_string(i), go);
            auto* place = placeGo->AddComponent<lobby::ItemCardPlaceUI>();
            place->Configure(PlaceParts(placeGo));
            panel->AddItemPlace(place);
        }
        panel->SetButtonBack(MakeButton("Back", go));
        panel->SetButtonMerge(MakeButton("Merge", go));
        // Two separate notes, so a test can tell missing cards from missing resources by which
        // panel is shown.
        panel->SetNotes(PanelOf("NeedCardsToUpgrade", go), PanelOf("NotEnoghResources", go));
        panel->SetPricesVisualizer(MakePrices(go));
        return panel;
    }
    static lobby::CollectedCardsUI* MakeCollectedCards() {
        engine::World::BuildScope scope;
        auto* go = Rect("CollectedCards");
        auto* counter = go->AddComponent<lobby::CollectedCardsUI>();
        counter->SetTextCollected(Label("Collected", go));
        return counter;
    }

    // The caption a card object wrote (none for no card object).
    static std::string CardCaption(const battle::AbstractCard* card) {
        return card ? TextOf(card, "Caption") : std::string("(no card)");
    }
    // Reads the "Caption" child that MakeButton creates, so it fits buttons built by that
    // function.
    static std::string ButtonText(const framework::CustomButton* button) { return TextOf(button, "Caption"); }
};

}  // namespace lobbytest
