#pragma once
// A design-time check of an upgrade list: every number marked to grow from step to step (or to shrink) must
// not go the other way. A record lists its marked numbers with
//   template <class V> void VisitUpgradeValues(V&& v) const { v("_hp", _hp,
//   ValueUpgradeTypeAttribute::Types::Increase); }
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Record.h"

namespace data {

// Whether an upgrade number grows or shrinks from one upgrade step to the next.
struct ValueUpgradeTypeAttribute {
    enum class Types { Increase = 0, Decrease = 1 };
};

class TestUpgrades {
public:
    TestUpgrades() = delete;

    class UpgradeValueException : public std::runtime_error {
    public:
        UpgradeValueException(const std::type_info& typeOfSpellUpgrade_, int upgradeIndex_,
                              std::string fieldName_)
            : std::runtime_error(engine::ShortTypeName(typeOfSpellUpgrade_) + " upgrade " +
                                 std::to_string(upgradeIndex_) + ": " + fieldName_ + " goes the wrong way"),
              typeOfSpellUpgrade(typeOfSpellUpgrade_),
              upgradeIndex(upgradeIndex_),
              fieldName(std::move(fieldName_)) {}

        std::type_index typeOfSpellUpgrade;
        int upgradeIndex;
        std::string fieldName;
    };

    // True when every marked number keeps its direction; else the first violation, with the index (from 0) of
    // the later record. Equal values pass.
    template <class TUpgrade>
    static bool Test(const std::vector<TUpgrade>& upgrades) {
        for (std::size_t i = 1; i < upgrades.size(); ++i) {
            std::vector<float> before;
            upgrades[i - 1].VisitUpgradeValues(
                [&](const char*, auto value, ValueUpgradeTypeAttribute::Types) {
                    before.push_back(static_cast<float>(value));
                });
            std::size_t k = 0;
            upgrades[i].VisitUpgradeValues([&](const char* name, auto value,
                                               ValueUpgradeTypeAttribute::Types type) {
                const float was = before[k++], now = static_cast<float>(value);
                const bool wrong = type == ValueUpgradeTypeAttribute::Types::Increase ? now < was : now > was;
                if (wrong) throw UpgradeValueException(typeid(upgrades[i]), static_cast<int>(i), name);
            });
        }
        return true;
    }
};

}  // namespace data
