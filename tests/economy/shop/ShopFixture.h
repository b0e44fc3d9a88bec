#pragma once
// The economy's world with the shop: the game's catalogue, the offer grants installed, a progress
// reconciled with the data sets (one saved offer record per product), and a look at what is stored.
#include <fstream>
#include <string>
#include <vector>

#include "data/economy/IOfferGrants.h"
#include "data/economy/PremiumShopConfig.h"
#include "economy/shop/OfferGrants.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/XmlSerializer.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {

class ShopFixture : public EconomyFixture {
protected:
    using Shop = data::PremiumShopConfig;
    using Offer = progress::PremiumShop::Offers::Offer;

    void SetUp() override {
        EconomyFixture::SetUp();
        economy::OfferGrants::Install();
        P().ModifyByConfigs();
        P().Save();
    }
    void TearDown() override {
        data::IOfferGrants::Install(nullptr);
        engine::PlatformServices::SetPurchaseStore(nullptr);
        EconomyFixture::TearDown();
    }

public:
    static const Shop& TheShop() { return Shop::Instance(); }

    // Every saved section as text, from memory.
    static std::vector<std::string> InMemory() {
        std::vector<std::string> texts;
        P().VisitFields([&](const char* name, const auto& field) {
            if constexpr (!std::is_arithmetic_v<std::decay_t<decltype(field)>>)
                texts.push_back(std::string(name) + ": " + engine::XmlSerializer::Serialize(field));
        });
        return texts;
    }
    // Every saved section as text, as the store holds it.
    static std::vector<std::string> Stored() {
        std::vector<std::string> texts;
        P().VisitFields([&](const char* name, const auto& field) {
            if constexpr (!std::is_arithmetic_v<std::decay_t<decltype(field)>>)
                texts.push_back(std::string(name) + ": " +
                                engine::SettingsStore::Default().TryGetString(P().Prefix() + name).value_or(""));
        });
        return texts;
    }

    // Opens a time-limited offer for an hour, as the time-limited offers service does.
    void Open(Shop::TemporaryOffer::Offers kind) {
        Offer* record = P().premiumShop.offers.FindById(TheShop().GetTemporaryOfferByType(kind).id);
        ASSERT_NE(record, nullptr);
        record->isEnable = true;
        record->dateTimeEnd = framework::Add(serverClock->Now(), framework::TimeSpan::FromMinutes(60));
    }
    Offer& RecordOf(const data::AbstractPurchaseProduct& product) { return *P().premiumShop.offers.FindById(product.id); }
    void AdvanceServerClock(framework::TimeSpan span) { serverClock->Advance(span); }

    // Every save fails until UnblockSaves: the data folder becomes a path below a plain file, so the store
    // cannot be opened. UnblockSaves gives the folder back; the store there opens again at the next save.
    void BlockSaves() {
        std::ofstream(folder / "blocked") << "a file, not a folder";
        engine::DataFolder::SetOverride(folder / "blocked" / "data");
    }
    void UnblockSaves() { engine::DataFolder::SetOverride(folder.path()); }
};

}  // namespace economytest
