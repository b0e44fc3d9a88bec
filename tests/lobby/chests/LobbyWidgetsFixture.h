#pragma once
// A world for the lobby's chest, reward and season screens: the economy's world (the manual clock at frames
// of 0.02 s, a manual server clock, a fresh saved progress), silent sound through the game's sound manager,
// the chest unlock rule plugged into the saved slots and the progress reconciled with the data sets as at
// start-up (the four chest slots among them). Helpers make the objects a scene builder would: captions and
// buttons on UI objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/chests/ChestsHandler.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "tests/economy/EconomyFixture.h"

namespace lobbytest {

class LobbyWidgetsFixture : public economytest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Audio::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        framework::SoundManagerTemplate::Register();
        economy::ChestsHandler::Install();
        P().ModifyByConfigs();
    }
    void TearDown() override {
        progress::SlotBoxUnlocking::SetCalcSecondsToUnlock({});
        EconomyFixture::TearDown();
    }

public:
    static engine::GameObject* MakeObject(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    // A component on an object of its own.
    template <class T>
    static T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return MakeObject(name, parent)->AddComponent<T>();
    }
    static engine::Text* MakeCaption(engine::GameObject* parent) {
        return Make<engine::Text>("Caption", parent);
    }
    static framework::CustomButton* MakeCustomButton(const std::string& name, engine::GameObject* parent) {
        auto* go = MakeObject(name, parent);
        auto* custom = go->AddComponent<framework::CustomButton>();
        custom->SetButton(go->AddComponent<engine::Button>());
        return custom;
    }
    // An icon ("Ico") and a value text ("Value") under one object, shown.
    static framework::ItemIcoValueUI* MakeIcoValue(const std::string& name, engine::GameObject* parent) {
        auto* go = MakeObject(name, parent);
        auto* item = go->AddComponent<framework::ItemIcoValueUI>();
        item->Configure(Make<engine::Image>("Ico", go), Make<engine::Text>("Value", go));
        item->Show();
        return item;
    }
    // "18 Crystals": the value and the icon's sprite name of an item made by MakeIcoValue.
    static std::string IcoValueText(framework::ItemIcoValueUI* item) {
        auto* t = item->transform();
        return t->Find("Value")->gameObject()->GetComponent<engine::Text>()->text() + " " +
               SpriteName(t->Find("Ico")->gameObject()->GetComponent<engine::Image>());
    }
    // The file name of the image's sprite ("Golden" for Sprites/Icons/Chests/Golden), "none" without one.
    static std::string SpriteName(const engine::Image* image) {
        const auto& sprite = image->sprite();
        return sprite ? std::filesystem::path(sprite->name()).filename().string() : "none";
    }
    // The effects played so far, by clip name ("nothing" for none).
    static std::string Played() {
        std::string played;
        for (const auto& play : engine::Audio::Silent()->Plays()) {
            if (play.clip.find("SFXs") == std::string::npos) continue;
            if (!played.empty()) played += ", ";
            played += std::filesystem::path(play.clip).stem().string();
        }
        return played.empty() ? "nothing" : played;
    }
};

}  // namespace lobbytest
