#pragma once
// How each kind of shop product enters the saved progress: the grants behind EnrollToProgress of the
// catalogue's products. A grant is all or nothing: every entry is checked first (a quantity of at least 1,
// a reward kind, the card found in the catalogue, a time-limited offer that is open unless it was paid for
// while open, a free card not yet taken in this shop period), and only then are all of them entered and
// the progress saved. A refused grant changes, saves and raises nothing, logs the refusal and reports it to
// its caller, which therefore takes no price. A save that fails after the entry is logged: the grant stays
// entered in memory and is reported granted, and the next save (the auto-saver's) writes it.
//
//   economy::OfferGrants::Install();   // once at start-up; the catalogue's products grant through it
#include <string>
#include <vector>

#include "data/economy/IOfferGrants.h"
#include "data/economy/PremiumShopConfig.h"
#include "framework/containers/EnumValue.h"
#include "progress/Progress.h"

namespace economy {

class OfferGrants : public data::IOfferGrants {
public:
    static constexpr int VIP_DAYS = 7;

    // Puts a new OfferGrants in place as the catalogue's grants.
    static void Install();

    data::OfferGrantResult Check(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms) override;
    data::OfferGrantResult Grant(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms) override;

private:
    // What one grant enters: its reward entries and the steps of its kind.
    struct Plan {
        struct Entry {
            framework::EnumValue kind;
            int quantity = 0;
            bool isEntered = true;  // a time-limited offer's chests are opened by the lobby instead
        };
        std::vector<Entry> entries;
        bool takesFreeCard = false;
        bool activatesVip = false;
        progress::PremiumShop::Offers::Offer* temporaryRecord = nullptr;
    };

    // Builds and checks the plan; the refusal names the first entry that fails.
    static data::OfferGrantResult MakePlan(const data::AbstractPurchaseProduct& product, const data::GrantTerms& terms,
                                           progress::Progress& progress, Plan& plan);
    static std::string CheckEntry(const Plan::Entry& entry, const progress::Progress& progress,
                                  const framework::EnumTypes& allowed);
    static void GrantVip(progress::Progress& progress);
};

}  // namespace economy
