#pragma once
// The economy's world (manual clock, manual server clock, a fresh saved progress) with the lobby's top bar
// built as the scene builder wires it: a counter with its "+" per resource, the VIP badge, the player
// block with its texts, images and experience bar, and the player and settings buttons.
#include <map>
#include <string>

#include "data/enums/GameResources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SmoothBarUI.h"
#include "lobby/frame/ItemResource.h"
#include "lobby/frame/PlayerUI.h"
#include "lobby/frame/TopPanelUI.h"
#include "tests/economy/EconomyFixture.h"

namespace lobbytest {

// The two looks of the player block.
inline const engine::Color BASE_BODY{0.2f, 0.4f, 0.6f, 1}, BASE_BG{0.1f, 0.1f, 0.1f, 1},
    BASE_FILL{0, 0.8f, 0, 1};
inline const engine::Color VIP_BODY{1, 0.8f, 0, 1}, VIP_BG{0.5f, 0.3f, 0, 1}, VIP_FILL{1, 0.9f, 0.2f, 1};

class FrameFixture : public economytest::EconomyFixture {
protected:
    static engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    template <class T>
    static T* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
        return Ui(name, parent)->AddComponent<T>();
    }

    // A player block; the bar glides at once and fast, so that one frame shows where it goes.
    lobby::PlayerUI* MakePlayerUI(engine::GameObject* parent = nullptr) {
        auto* go = Ui("PlayerUI", parent);
        auto* block = go->AddComponent<lobby::PlayerUI>();
        txtLevel = Ui<engine::Text>("Level", go);
        txtName = Ui<engine::Text>("Name", go);
        barFill = Ui<engine::Image>("Fill", go);
        bar = go->AddComponent<framework::SmoothBarUI>();
        bar->Configure(barFill, 0, 1000);
        levelBody = Ui<engine::Image>("LevelBody", go);
        levelBG = Ui<engine::Image>("LevelBG", go);
        ico = Ui<engine::Image>("Ico", go);
        block->SetLevelText(txtLevel);
        block->SetNameText(txtName);
        block->SetExperienceBar(bar);
        block->SetLevelBodyImage(levelBody);
        block->SetLevelBGImage(levelBG);
        block->SetIcoImage(ico);
        block->StatesData().AddEntry(lobby::PlayerUI::States::Base, {BASE_BODY, BASE_BG, BASE_FILL});
        block->StatesData().AddEntry(lobby::PlayerUI::States::VIP, {VIP_BODY, VIP_BG, VIP_FILL});
        return block;
    }

    lobby::TopPanelUI* MakeTopPanel() {
        engine::World::BuildScope scope;
        auto* go = Ui("TopPanel");
        auto* top = go->AddComponent<lobby::TopPanelUI>();
        for (auto resource : engine::Enum<data::GameResources>::Values()) {
            auto* item = Ui<lobby::ItemResource>(engine::Enum<data::GameResources>::Name(resource), go);
            values[resource] = Ui<engine::Text>("Value", item->gameObject());
            adds[resource] = Ui<engine::Button>("Add", item->gameObject());
            item->SetValueText(values[resource]);
            item->SetButton(adds[resource]);
            top->AddResource(resource, item);
        }
        vip = Ui<framework::Panel>("VIP", go);
        btnPlayer = Ui<engine::Button>("Player", go);
        btnSettings = Ui<engine::Button>("Settings", go);
        top->SetVipPanel(vip);
        top->SetPlayerUI(playerUI = MakePlayerUI(go));
        top->SetPlayerButton(btnPlayer);
        top->SetSettingsButton(btnSettings);
        return top;
    }

    std::map<data::GameResources, engine::Text*> values;
    std::map<data::GameResources, engine::Button*> adds;
    framework::Panel* vip = nullptr;
    engine::Button* btnPlayer = nullptr;
    engine::Button* btnSettings = nullptr;
    lobby::PlayerUI* playerUI = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Text* txtName = nullptr;
    engine::Image* barFill = nullptr;
    framework::SmoothBarUI* bar = nullptr;
    engine::Image* levelBody = nullptr;
    engine::Image* levelBG = nullptr;
    engine::Image* ico = nullptr;
};

}  // namespace lobbytest
