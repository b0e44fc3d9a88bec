#pragma once
// The card screens' world: small card catalogues (every card with three upgrade steps of 2, 4 and 8 copies
// for 10, 50 and 100 coins, so tier 3 is the last; Grodah Epic, Vatuoka Legendary, Dionl Rare and the fire
// ball Rare, the others Common; every spell with numbers for every tier), the two texts of the
// choose button, the run's progress in a temporary data folder, and the card screens wired as a scene
// builder wires them, with their tile and place templates. Each builder returns the screen; the pieces it is
// made of are reached through the screen's own getters.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localizer.h"
#include "framework/ui/CustomButton.h"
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

class CardScreensFixture : public progresstest::SavedProgressFixture {
protected:
    static constexpr const char* TILE = "LobbyTest/CardTile";
    static constexpr const char* PLACE = "LobbyTest/CardPlace";
    static constexpr const char* IN_DECK_TEXT = "In the deck";
    static constexpr const char* CHOOSE_TEXT = "Choose";

    static void SetUpTestSuite() {
        engine::World::RegisterTemplate(TILE, [](engine::GameObject* parent) {
            auto* go = Rect("Tile", parent);
            go->AddComponent<lobby::CardInventoryWrapper>()->SetCaption(Caption(go));
            return go;
        });
        engine::World::RegisterTemplate(PLACE, [](engine::GameObject* parent) {
            auto* go = Rect("Place", parent);
            go->AddComponent<lobby::ItemCardPlaceUI>()->SetCaption(Caption(go));
            return go;
        });
    }
    void SetUp() override {
        SavedProgressFixture::SetUp();
        WriteCardCatalogues();
        framework::Localizer::Reset();
        framework::Localizer::InitFromText(std::string("key;EN;UA;PL;DE;HI\nCARD_IS_IN_BATTLE_DECK;") + IN_DECK_TEXT +
                                           ";;;;\nCHOOSE_THIS_CARD;" + CHOOSE_TEXT + ";;;;\n");
    }
    void TearDown() override {
        framework::Localizer::Reset();
        SavedProgressFixture::TearDown();
    }

    void WriteCardCatalogues() {
        const std::vector<progresstest::Step> steps{{2, 1, 10}, {4, 1, 50}, {8, 1, 100}};
        auto heroes = datatest::HeroesDoc();
        for (const auto& [field, name] : datatest::HeroFields()) heroes[field]["_upgrades"] = HeroSteps(steps);
        heroes["grodah"]["_rarity"] = "Epic";
        heroes["vatuoka"]["_rarity"] = "Legendary";
        heroes["dionl"]["_rarity"] = "Rare";
        // Every spell gets numbers for the three tiers: each card's document names the spell fields of every
        // card, and each definition reads its own.
        const nlohmann::json spellTiers = {{"_upgrades", {{{"manaCost", 1}}, {{"manaCost", 2}}, {{"manaCost", 3}}}}};
        for (const auto& [field, name] : datatest::HeroFields())
            for (const char* spell : {"_attackSpell", "_cuirassShieldSpell", "_burningBlastSpell", "_healthSteal",
                                      "_bladeBackSpell", "_healthRestoreSpell", "_manaStealSpell", "_lifeAuraSpell",
                                      "_manaLeakSpell", "_silenceSpellData", "_madnessLifeSpell", "_furyDamageSpell",
                                      "_manaRestoreSpell", "_frostBiteSpellData", "_spellData"})
                heroes[field][spell] = spellTiers;
        auto spells = datatest::SpellCardsDoc();
        for (const auto& [field, name] : datatest::SpellCardFields()) {
            spells[field]["_upgrades"] = SpellSteps(steps);
            for (const char* spell : {"_elixirRestore", "_damageIncrease", "_damageDecrease", "_burningBlast"})
                spells[field][spell] = spellTiers;
        }
        spells["_fireBall"]["_rarity"] = "Rare";
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
        Write("SpellsConfig", nlohmann::json{{"_spells", {{{"id", data::AttackSpellData::ID}, {"caption", "ATTACK"}}}}});
    }

    // A saved card record with its tier and copies.
    static progress::Card& Hero(data::Cards type, int tier = 1, int quantity = 0) {
        progress::Card& card = P().cards.Create();
        card.type = type;
        card.tier = tier;
        card.quantity = quantity;
        return card;
    }
    static progress::SpellCard& Spell(data::SpellsCards type, int tier = 1, int quantity = 0) {
        progress::SpellCard& card = P().spellsCards.Create();
        card.type = type;
        card.tier = tier;
        card.quantity = quantity;
        return card;
    }

    // --- the screens, as a scene builder wires them
    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    static engine::Text* Caption(engine::GameObject* parent) {
        return Rect("Caption", parent)->AddComponent<engine::Text>();
    }
    // Grey when DeActive, white when Active.
    static framework::CustomButton* MakeButton(const std::string& name, engine::GameObject* parent) {
        engine::World::BuildScope scope;
        auto* go = Rect(name, parent);
        auto* button = go->AddComponent<framework::CustomButton>();
        button->SetStateImage(go->AddComponent<engine::Image>());
        button->SetButton(go->AddComponent<engine::Button>());
        button->SetCaption(Caption(go));
        button->StatesColor().AddEntry(framework::CustomButton::States::Active, engine::Color::White());
        button->StatesColor().AddEntry(framework::CustomButton::States::DeActive, engine::Color(0.5f, 0.5f, 0.5f, 1));
        return button;
    }
    static lobby::CardInfoUI* MakeCardInfo(engine::GameObject* parent = nullptr) {
        engine::World::BuildScope scope;
        auto* go = Rect("CardInfo", parent);
        auto* info = go->AddComponent<lobby::CardInfoUI>();
        info->SetCaption(Caption(go));
        return info;
    }
    static lobby::CardsInventoryUI* MakeInventory(engine::GameObject* parent = nullptr) {
        engine::World::BuildScope scope;
        auto* go = Rect("Inventory", parent);
        auto* inventory = go->AddComponent<lobby::CardsInventoryUI>();
        inventory->SetCaption(Caption(go));
        inventory->Cards().Configure(Rect("Tiles", go)->transform(), TILE);
        return inventory;
    }
    static lobby::ChooseCardModalUI* MakeChooseModal() {
        engine::World::BuildScope scope;
        auto* go = Rect("ChooseCardModal");
        auto* modal = go->AddComponent<lobby::ChooseCardModalUI>();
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
        modal->SetCaption(Caption(go));
        return modal;
    }
    static lobby::BattleDeckAllUI* MakeDeckPage() {
        engine::World::BuildScope scope;
        auto* go = Rect("BattleDeckAll");
        auto* page = go->AddComponent<lobby::BattleDeckAllUI>();
        page->SetCaption(Caption(go));
        auto row = [go](const std::string& name) {
            auto* rowGo = Rect(name, go);
            auto* r = rowGo->AddComponent<lobby::BattleDeckUI>();
            r->PlacesForCard().Configure(rowGo->transform(), PLACE);
            return r;
        };
        page->SetBattleDeckCards(row("Heroes"));
        page->SetBattleDeckSpellsCards(row("Spells"));
        return page;
    }
    static lobby::MergeCardsUI* MakeMergePanel() {
        engine::World::BuildScope scope;
        auto* go = Rect("MergeCards");
        auto* panel = go->AddComponent<lobby::MergeCardsUI>();
        panel->SetCaption(Caption(go));
        for (int i = 0; i < lobby::MergeCardsUI::MERGE_PLACES; ++i) {
            auto* placeGo = Rect("Place " + std::to_string(i), go);
            auto* place = placeGo->AddComponent<lobby::ItemCardPlaceUI>();
            place->SetCaption(Caption(placeGo));
            panel->AddItemPlace(place);
        }
        panel->SetButtonMerge(MakeButton("Merge", go));
        return panel;
    }
    static lobby::CollectedCardsUI* MakeCollectedCards() {
        engine::World::BuildScope scope;
        auto* go = Rect("CollectedCards");
        auto* counter = go->AddComponent<lobby::CollectedCardsUI>();
        counter->SetCaption(Caption(go));
        return counter;
    }

    // The text a screen wrote into its caption.
    static std::string CaptionOf(engine::Behaviour* screen) {
        return screen->gameObject()->FindChild("Caption")->GetComponent<engine::Text>()->text();
    }
};

}  // namespace lobbytest
