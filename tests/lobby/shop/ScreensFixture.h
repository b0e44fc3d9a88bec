#pragma once
// The economy's world with the shop (the game's catalogue, the grants installed, a reconciled progress)
// for the lobby's screens: a canvas to build them on, the offer widget template the shop screens clone (a
// caption, a buy and an info button), and a transcript that the screens' events write into. Every screen
// built here has its caption on a child named "Caption".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "lobby/shop/PremiumShopOfferObject.h"
#include "tests/economy/shop/ShopFixture.h"

namespace lobbytest {

class ScreensFixture : public economytest::ShopFixture {
public:
    static constexpr const char* OFFER = "LobbyTest/Offer";

    static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, float y = 0,
                                    engine::Vector2 size = {100, 100}) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetAnchoredPosition({0, y});
        rect->SetSizeDelta(size);
        return go;
    }
    static framework::CustomButton* MakeButton(const std::string& name, engine::GameObject* parent) {
        auto* go = Rect(name, parent);
        go->AddComponent<engine::Image>();
        auto* custom = go->AddComponent<framework::CustomButton>();
        custom->SetButton(go->AddComponent<engine::Button>());
        return custom;
    }
    static engine::Text* MakeText(const std::string& name, engine::GameObject* parent) {
        return Rect(name, parent)->AddComponent<engine::Text>();
    }
    static std::string CaptionOf(const engine::Component* screen) {
        return screen->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text();
    }
    // The widget of the template: a caption, a buy and an info button.
    static engine::GameObject* BuildOffer(engine::GameObject* parent) {
        auto* go = Rect("Offer", parent);
        auto* widget = go->AddComponent<lobby::PremiumShopOfferObject>();
        widget->SetCaption(MakeText("Caption", go));
        widget->SetButtonBuy(MakeButton("Buy", go));
        widget->SetButtonInfo(MakeButton("Info", go));
        return go;
    }

protected:
    void SetUp() override {
        ShopFixture::SetUp();
        engine::World::RegisterTemplate(OFFER, BuildOffer);
        canvas = Rect("Canvas", nullptr, 0, {1080, 1920});
        canvas->AddComponent<engine::Canvas>();
    }

    // A screen under the canvas, made and wired in one build (its creation calls follow the wiring).
    template <class TScreen>
    TScreen* MakeScreen(const std::function<void(TScreen*, engine::GameObject*)>& wire = {}) {
        engine::World::BuildScope scope;
        auto* go = Rect(engine::ShortTypeName<TScreen>(), canvas);
        auto* screen = go->template AddComponent<TScreen>();
        if (wire) wire(screen, go);
        return screen;
    }
    // A widget of the template under the canvas, given the offer.
    lobby::PremiumShopOfferObject* MakeOffer(const data::PremiumShopConfig::AbstractPremiumOffer& offer) {
        auto* widget = world.Instantiate(OFFER, canvas)->GetComponent<lobby::PremiumShopOfferObject>();
        widget->Init(offer);
        return widget;
    }
    // Writes "<who> buy <caption>", "<who> info <caption>" and "<who> granted <product id>" for each event.
    template <class TScreen>
    void Listen(const std::string& who, TScreen* screen) {
        screen->Own(screen->OnClickBuy().Subscribe(
            [this, who](lobby::PremiumShopOfferObject* w) { Note(who + " buy " + w->Offer().Caption()); }));
        screen->Own(
            screen->OnEnrolledToProgress().Subscribe([this, who](const data::AbstractPurchaseProduct& p) {
                Note(who + " granted " + std::to_string(p.id));
            }));
        if constexpr (requires { screen->OnClickInfo(); })
            screen->Own(screen->OnClickInfo().Subscribe([this, who](lobby::PremiumShopOfferObject* w) {
                Note(who + " info " + w->Offer().Caption());
            }));
    }
    void Note(std::string line) { transcript.push_back(std::move(line)); }
    // Grants the product as the lobby does after payment; the grant must be made.
    static void Grant(const data::AbstractPurchaseProduct& product) {
        ASSERT_TRUE(product.EnrollToProgress().IsGranted());
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> transcript;
};

}  // namespace lobbytest
