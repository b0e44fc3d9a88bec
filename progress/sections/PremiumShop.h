#pragma once
// The premium shop state: its reset and free-spin timers, the free and the current card offers, one state
// record per shop product, and the real-money purchase counters.
#include <vector>

#include "data/economy/PremiumShopConfig.h"
#include "data/economy/Purchases.h"
#include "data/enums/Cards.h"
#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "framework/utils/DateTime.h"
#include "progress/SavedList.h"

namespace progress {

class PremiumShop {
public:
    class Offers {
    public:
        // The saved state of one shop product.
        class Offer {
        public:
            enum class Types {
                Default = 0,    // always on sale
                Temporary = 1,  // a time-limited offer
            };
            ENGINE_ENUM_IN_CLASS(Types, "Progress.PremiumShop.Offers.Offer.Types", Default, Temporary)

            int id = 0;  // the product's id in the shop catalogue
            Types type = Types::Default;
            bool isDiscount = false;
            bool isPopular = false;
            bool isNeedVisualizeOnLobbyLoad = false;
            bool isEnable = true;
            framework::DateTime dateTimeEnd;

            // A Default offer always; a Temporary one while enabled and with a whole second left on the server clock.
            bool IsActive() const;
            // Closes a Temporary record whose time is up for good: its end becomes the minimum date, as a
            // never-opened record's, so that a server clock that goes back afterwards does not open it again;
            // only a new opening does. isEnable keeps telling whether it was taken. True when its time is up.
            bool CloseWhenTimeIsUp();

            ENGINE_FIELDS(id, type, isDiscount, isPopular, isNeedVisualizeOnLobbyLoad, isEnable, dateTimeEnd)
        };

        SavedList<Offer> datas;

        // The first record with that product id, or none.
        Offer* FindById(int offerId) {
            for (auto& offer : datas)
                if (offer.id == offerId) return &offer;
            return nullptr;
        }

        template <class Items, class Pred>
        static std::vector<Offer*> Filter(Items& offers, Pred pred) {
            std::vector<Offer*> out;
            for (auto& item : offers) {
                Offer& offer = Deref(item);
                if (pred(offer)) out.push_back(&offer);
            }
            return out;
        }
        template <class Items>
        static std::vector<Offer*> FilterByType(Items& offers, Offer::Types type) {
            return Filter(offers, [type](const Offer& o) { return o.type == type; });
        }
        template <class Items>
        static std::vector<Offer*> FilterByIsNeedVisualizeOnLobbyLoad(Items& offers, bool flag) {
            return Filter(offers, [flag](const Offer& o) { return o.isNeedVisualizeOnLobbyLoad == flag; });
        }
        template <class Items>
        static std::vector<Offer*> FilterByIsActive(Items& offers, bool isActive) {
            return Filter(offers, [isActive](const Offer& o) { return o.IsActive() == isActive; });
        }
        // The records whose product is in the shop catalogue and has that size.
        template <class Items>
        static std::vector<Offer*> FilterBySize(Items& offers, data::PremiumShopConfig::AbstractPremiumOffer::Sizes size) {
            return Filter(offers, [size](const Offer& o) { return HasSize(o, size); });
        }

        ENGINE_FIELDS(datas)

    private:
        static bool HasSize(const Offer& offer, data::PremiumShopConfig::AbstractPremiumOffer::Sizes size);
        static Offer& Deref(Offer& offer) { return offer; }
        static Offer& Deref(Offer* offer) { return *offer; }
    };

    class PurchasesData {
    public:
        class Purchase {
        public:
            data::Purchases purchaseType = data::Purchases::CrystalsTier_1;
            int purchasedQuantity = 0;
            bool IsPurshased() const { return purchasedQuantity > 0; }
            ENGINE_FIELDS(purchaseType, purchasedQuantity)
        };

        SavedList<Purchase> purchases;

        // The counter of that product, appended at 0 when there is none.
        Purchase& Get(data::Purchases purchaseType) {
            for (auto& purchase : purchases)
                if (purchase.purchaseType == purchaseType) return purchase;
            Purchase& added = purchases.emplace_back();
            added.purchaseType = purchaseType;
            return added;
        }
        bool IsPurchased(data::Purchases purchaseType) { return Get(purchaseType).purchasedQuantity > 0; }
        bool IsAnyPurchased() const {
            for (const auto& purchase : purchases)
                if (purchase.purchasedQuantity > 0) return true;
            return false;
        }

        ENGINE_FIELDS(purchases)
    };

    framework::DateTime dateTimeEndToReset;
    framework::DateTime dateTimeEndToNextFreeSpin;
    data::Cards freeCards = data::Cards::Aldero;
    bool isPurchasedFreeCards = false;
    SavedList<data::Cards> activeCardsOffers{data::Cards::Aldero, data::Cards::Aldero};  // two entries
    Offers offers;
    PurchasesData purchasesData;

    ENGINE_FIELDS(dateTimeEndToReset, dateTimeEndToNextFreeSpin, freeCards, isPurchasedFreeCards, activeCardsOffers,
                  offers, purchasesData)
};

}  // namespace progress
