#pragma once
// Small card catalogues for the enemy-deck tests, written into a temporary asset folder: every hero and
// spell card has the number of tiers a test gives it (10 unless said otherwise), so the tier mapping
// between a player card and a drawn card of another range can be stated exactly.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/Log.h"
#include "progress/models/CardsModelFactory.h"
#include "tests/data/CatalogueDocs.h"
#include "tests/progress/ModelsFixture.h"

namespace aitest {

using CardModel = std::shared_ptr<progress::AbstractCardModel>;

class DeckFixture : public progresstest::ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        WriteTiers({});
    }

    // The catalogues with the given number of tiers per hero (by class name, "Dionl"); every other card
    // has 10 tiers, every spell card spellTiers.
    void WriteTiers(const std::map<std::string, int>& heroTiers, int spellTiers = 4) {
        auto heroes = datatest::HeroesDoc();
        for (const auto& [field, name] : datatest::HeroFields()) {
            const auto it = heroTiers.find(name);
            heroes[field]["_upgrades"] = HeroSteps(Steps(it == heroTiers.end() ? 10 : it->second));
        }
        auto spells = datatest::SpellCardsDoc();
        for (const auto& [field, name] : datatest::SpellCardFields())
            spells[field]["_upgrades"] = SpellSteps(Steps(spellTiers));
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
        data::HeroesCardsConfig::Unload();
        data::SpellCardsConfig::Unload();
    }

    static CardModel Hero(data::Cards hero, int tier) {
        return progress::CardsModelFactory::Create(framework::EnumValue::Of(hero), tier);
    }
    static CardModel Spell(data::SpellsCards card, int tier) {
        return progress::CardsModelFactory::Create(framework::EnumValue::Of(card), tier);
    }
    static std::vector<const data::IBaseCardData*> Heroes(const std::vector<data::Cards>& heroes) {
        std::vector<const data::IBaseCardData*> out;
        for (data::Cards h : heroes) out.push_back(&data::HeroesCardsConfig::Instance().Get(h));
        return out;
    }
    static std::vector<int> Tiers(const std::vector<CardModel>& cards) {
        std::vector<int> out;
        for (const auto& c : cards) out.push_back(c->Tier());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<CardModel>& cards) {
        std::vector<std::string> out;
        for (const auto& c : cards) out.push_back(c->Data().CardType().ToString());
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    engine::LogCapture log;

private:
    static std::vector<progresstest::Step> Steps(int tiers) {
        return std::vector<progresstest::Step>(static_cast<std::size_t>(tiers), progresstest::Step{1, 1, 10});
    }
};

}  // namespace aitest
