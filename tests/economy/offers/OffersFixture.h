#pragma once
// The economy world with the saved progress reconciled with the data sets as at start-up (a record per shop
// product, the four chest slots), the global random answered from a script, and data sets that a test may
// rewrite in a copy of the game's own. The three offer services are stopped after each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/economy/PremiumShopConfig.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "engine/core/Random.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/EditedDataSets.h"

namespace economytest {

class OffersFixture : public EconomyFixture {
public:
    using Kinds = data::PremiumShopConfig::TemporaryOffer::Offers;

    void SetUp() override {
        EconomyFixture::SetUp();
        engine::Random::SetSource(script);
        economy::ChestsHandler::Install();  // the unlock length the saved slots ask, as at start-up
        P().ModifyByConfigs();
    }
    void TearDown() override {
        economy::PremiumShopHandler::Stop();
        economy::TemporaryOffersHandler::Stop();
        economy::VipHandler::Stop();
        engine::Random::ResetSource();
        _dataSets.reset();
        EconomyFixture::TearDown();
    }

    // Rewrites a data set in a copy of the game's data sets, which the game reads from then on.
    template <class TConfig>
    void EditDataSet(const std::function<void(nlohmann::json&)>& edit) {
        if (!_dataSets) _dataSets = std::make_unique<EditedDataSets>();
        _dataSets->Edit<TConfig>(edit);
    }

    static const data::PremiumShopConfig& Catalogue() { return data::PremiumShopConfig::Instance(); }
    static int IdOf(Kinds kind) { return Catalogue().GetTemporaryOfferByType(kind).id; }
    static progress::PremiumShop::Offers::Offer& Record(Kinds kind) {
        return *P().premiumShop.offers.FindById(IdOf(kind));
    }
    static std::string KindOf(int id) {
        for (auto kind : engine::Enum<Kinds>::Values())
            if (IdOf(kind) == id) return engine::Enum<Kinds>::Name(kind);
        return "product " + std::to_string(id);
    }
    framework::DateTime Now() const { return serverClock->Now(); }
    // Drops what is left of the script and answers from a new one.
    void NewScript() {
        script = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(script);
    }

    std::shared_ptr<engine::ScriptedRandomSource> script = std::make_shared<engine::ScriptedRandomSource>();

private:
    std::unique_ptr<EditedDataSets> _dataSets;
};

}  // namespace economytest
