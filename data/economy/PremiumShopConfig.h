#pragma once
// The premium shop catalogue (asset "DataSets/PremiumShopConfig"): the VIP offer, a free, a crystal-priced
// and a real-money offer per hero card, the chest and resource offers, one time-limited offer per kind, and
// the rarity weights of the free card draw. Each product has a positive identifier, unique in the catalogue,
// that keys its saved offer record. Each product grants itself (EnrollToProgress) through the grant
// interface that the economy installs (IOfferGrants.h), then raises its own onEnrolledToProgres.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/economy/IOfferGrants.h"
#include "data/economy/OfferGrantResult.h"
#include "data/economy/Purchases.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/Rarity.h"
#include "data/enums/SeasonPoints.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/containers/InspectorMap.h"
#include "framework/containers/ListMultyEnums.h"
#include "framework/containers/MultyEnums.h"
#include "framework/utils/Sequence.h"

namespace data {

class AbstractPurchaseProduct;

// The granted event of one product. The catalogue is a value read from its asset: a copy of a product is a
// new product whose event has no subscribers yet; the loaded catalogue's products keep theirs for the run.
class ProductEnrolledEvent {
public:
    ProductEnrolledEvent() = default;
    ProductEnrolledEvent(const ProductEnrolledEvent&) {}
    ProductEnrolledEvent& operator=(const ProductEnrolledEvent&) { return *this; }

    engine::EventView<const AbstractPurchaseProduct&> View() { return engine::EventView<const AbstractPurchaseProduct&>(Get()); }
    void Raise(const AbstractPurchaseProduct& product) {
        if (_event) _event->Invoke(product);
    }
    void Clear() {
        if (_event) _event->Clear();
    }
    std::size_t Count() const { return _event ? _event->Count() : 0; }

private:
    engine::Event<const AbstractPurchaseProduct&>& Get() {
        if (!_event) _event = std::make_unique<engine::Event<const AbstractPurchaseProduct&>>();
        return *_event;
    }
    std::unique_ptr<engine::Event<const AbstractPurchaseProduct&>> _event;
};

// Any shop product.
class AbstractPurchaseProduct {
public:
    static constexpr int UNDEFINE_ID = 0;  // a product with no identifier yet

    virtual ~AbstractPurchaseProduct() = default;

    // Raised with the product after each grant, once the progress is saved (or its failed save logged).
    // Every product keeps its own subscribers (a real-money card offer apart from the crystal one of the
    // same hero).
    engine::EventView<const AbstractPurchaseProduct&> OnEnrolledToProgres() const { return onEnrolledToProgres.View(); }
    // Grants the product: every entry is checked, then all of them enter the saved progress, the progress is
    // saved, and onEnrolledToProgres is raised. A refusal changes, saves and raises nothing. No payment is
    // taken or tested here: the caller pays first. Once the grant is made it is reported granted: a save
    // that fails, or a listener of the event that throws, is logged.
    [[nodiscard]] OfferGrantResult EnrollToProgress(const GrantTerms& terms = {}) const;
    // Whether EnrollToProgress would grant the product now; changes nothing.
    OfferGrantResult CheckEnrollToProgress(const GrantTerms& terms = {}) const;

    // How many grants of this product were made in this run. Several screens may relay one grant's event
    // (each widget that shows the product); the count tells a second relay of a grant from a new grant.
    int GrantsCount() const { return _grantsCount; }

    int id = UNDEFINE_ID;

protected:
    mutable ProductEnrolledEvent onEnrolledToProgres;

private:
    mutable int _grantsCount = 0;
};

class PremiumShopConfig : public AbstractConfig<PremiumShopConfig> {
public:
    class AbstractPremiumOffer : public AbstractPurchaseProduct {
    public:
        // The tile size; the lobby's offer pop-up draws among active Large offers.
        enum class Sizes { Minimal = 0, Large = 10 };
        ENGINE_ENUM_IN_CLASS(Sizes, "PremiumShopConfig.AbstractPremiumOffer.Sizes", Minimal, Large)

        struct Reward {
            int quantity = 0;
            ENGINE_FIELDS(quantity)
        };
        // The enum types a price variant is chosen from: Purchases (real money), GameResources.
        static framework::EnumTypes PURCHASE_TYPES() {
            return framework::EnumTypesOf<Purchases, GameResources>();
        }
        // The enum types a time-limited offer's rewards are chosen from.
        static framework::EnumTypes REWARDS_TYPES() {
            return framework::EnumTypesOf<Cards, GameResources, Chests, SeasonPoints>();
        }

        virtual std::string Caption() const = 0;
        virtual Sizes Size() const = 0;
        // How the offer is paid: its enum type tells Free, a GameResources price or a real-money Purchases
        // value.
        virtual framework::EnumValue PurchaseVariant() const = 0;
        virtual framework::EnumValue PurchaseVariantDiscount() const = 0;
        virtual bool IsCanBeDiscounted() const = 0;

        int priceValue = 0;  // units of the resource of a GameResources variant
    };

    class AbstractCardsOffer : public AbstractPremiumOffer {
    public:
        // "x<quantity> <card name>".
        std::string Caption() const override {
            return "x" + std::to_string(quantity) + " " + engine::Enum<Cards>::Name(CardType());
        }
        // The key of the catalogue map that holds the offer (given by the catalogue when it loads).
        Cards CardType() const { return _cardType; }
        void SetCardType(Cards type) { _cardType = type; }

        int quantity = 10;

    private:
        Cards _cardType = Cards::Aldero;  // not stored
    };

    class VIPOffer : public AbstractPremiumOffer {
    public:
        std::string Caption() const override { return "VIP"; }
        Sizes Size() const override { return Sizes::Large; }
        framework::EnumValue PurchaseVariant() const override {
            return framework::EnumValue::Of(Purchases::VIP);
        }
        framework::EnumValue PurchaseVariantDiscount() const override {
            return framework::EnumValue::Of(Purchases::VIP_discount);
        }
        bool IsCanBeDiscounted() const override { return true; }
        ENGINE_FIELDS(id, priceValue)
    };

    class FreeCardOffer : public AbstractCardsOffer {
    public:
        Sizes Size() const override { return Sizes::Minimal; }
        framework::EnumValue PurchaseVariant() const override { return framework::EnumValue::Of(Free::Free); }
        framework::EnumValue PurchaseVariantDiscount() const override {
            return framework::EnumValue::Of(Free::Free);
        }
        bool IsCanBeDiscounted() const override { return false; }
        ENGINE_FIELDS(id, priceValue, quantity)
    };

    class CardsOffer : public AbstractCardsOffer {
    public:
        Sizes Size() const override { return Sizes::Minimal; }
        framework::EnumValue PurchaseVariant() const override {
            return framework::EnumValue::Of(GameResources::Crystals);
        }
        framework::EnumValue PurchaseVariantDiscount() const override {
            return framework::EnumValue::Of(GameResources::Crystals);
        }
        bool IsCanBeDiscounted() const override { return false; }
        ENGINE_FIELDS(id, priceValue, quantity)
    };

    class CardsByRealMoneyOffer : public CardsOffer {
    public:
        framework::EnumValue PurchaseVariant() const override { return framework::EnumValue::Of(_purchase); }
        ENGINE_FIELDS_WITH_BASE(CardsOffer, _purchase)

        Purchases _purchase = Purchases::CardsAldero;
    };

    class ChestOffer : public AbstractPremiumOffer {
    public:
        ChestOffer() : _purchaseType(PURCHASE_TYPES()) {}
        // The name of the chest's entry in ChestsConfig.
        std::string Caption() const override;
        Sizes Size() const override { return Sizes::Minimal; }
        framework::EnumValue PurchaseVariant() const override { return _purchaseType.Current(); }
        framework::EnumValue PurchaseVariantDiscount() const override { return _purchaseType.Current(); }
        bool IsCanBeDiscounted() const override { return false; }
        ENGINE_FIELDS(id, priceValue, _purchaseType, chest)

        framework::MultyEnums _purchaseType;
        Chests chest = Chests::Ruby;
    };

    class ResourcesOffer : public AbstractPremiumOffer {
    public:
        ResourcesOffer() : _purchaseType(PURCHASE_TYPES()), _purchaseTypeDiscount(PURCHASE_TYPES()) {}
        // "x<quantity> <resource name>"; the bonus is not shown.
        std::string Caption() const override {
            return "x" + std::to_string(quantity) + " " + engine::Enum<GameResources>::Name(resources);
        }
        Sizes Size() const override { return Sizes::Minimal; }
        framework::EnumValue PurchaseVariant() const override { return _purchaseType.Current(); }
        framework::EnumValue PurchaseVariantDiscount() const override {
            return _purchaseTypeDiscount.Current();
        }
        bool IsCanBeDiscounted() const override { return _isCanBeDiscounted; }
        bool IsExistBonus() const { return bonusQuantity > 0; }
        // Drops every subscriber of onEnrolledToProgres.
        void ClearEvents() const { onEnrolledToProgres.Clear(); }
        // Removes the one subscriber of that token.
        void UnsubscribeEvents(engine::EventToken& action) const { action.Remove(); }
        ENGINE_FIELDS(id, priceValue, resources, quantity, bonusQuantity, _purchaseType,
                      _purchaseTypeDiscount, _isCanBeDiscounted)

        GameResources resources = GameResources::Crystals;
        int quantity = 10;
        int bonusQuantity = 0;
        framework::MultyEnums _purchaseType;
        framework::MultyEnums _purchaseTypeDiscount;
        bool _isCanBeDiscounted = false;
    };

    class TemporaryOffer : public AbstractPremiumOffer {
    public:
        // The time-limited kinds.
        enum class Offers { StarterPack = 0, CardsPack = 1, MegaPack = 2, ResourcesPack = 200 };
        ENGINE_ENUM_IN_CLASS(Offers, "PremiumShopConfig.TemporaryOffer.Offers", StarterPack, CardsPack,
                             MegaPack, ResourcesPack)

        TemporaryOffer()
            : _purchaseType(PURCHASE_TYPES()),
              _purchaseTypeDiscount(PURCHASE_TYPES()),
              _rewards(REWARDS_TYPES()) {}
        std::string Caption() const override { return _caption; }  // a text-table key
        Sizes Size() const override { return Sizes::Large; }
        framework::EnumValue PurchaseVariant() const override { return _purchaseType.Current(); }
        framework::EnumValue PurchaseVariantDiscount() const override {
            return _purchaseTypeDiscount.Current();
        }
        bool IsCanBeDiscounted() const override { return _isCanBeDiscounted; }
        const framework::ListMultyEnums<Reward>& Rewards() const { return _rewards; }
        int MinutesLifeTime() const { return _minutesLifeTime; }
        ENGINE_FIELDS(id, priceValue, _purchaseType, _purchaseTypeDiscount, _isCanBeDiscounted, _caption,
                      _minutesLifeTime, _rewards)

        framework::MultyEnums _purchaseType;
        framework::MultyEnums _purchaseTypeDiscount;
        bool _isCanBeDiscounted = false;
        std::string _caption;
        int _minutesLifeTime = 60;
        framework::ListMultyEnums<Reward> _rewards;
    };

    // Lazily every product: vipOffer, the values of freeCardsOffers, cardsOffers, cardsByRealMoneyOffers, the
    // chest offers, the resource offers, the values of mapTemporaryOffers, each in stored order.
    framework::Sequence<const AbstractPurchaseProduct*> GetAllProducts() const;
    framework::Sequence<const AbstractPremiumOffer*> GetAllOffers() const;
    // The first product (offer) with the id, or nullptr.
    const AbstractPurchaseProduct* GetPurchaseProductById(int id) const;
    const AbstractPremiumOffer* GetOfferById(int id) const;
    framework::Sequence<const TemporaryOffer*> GetAllTemporaryOffers() const;
    const TemporaryOffer& GetTemporaryOfferByType(TemporaryOffer::Offers type) const {
        return mapTemporaryOffers.Item(type);
    }
    // Whether the offer's variant, or else its discount variant, is the real-money value purchaseType (a
    // variant of another enum type never matches).
    static bool Check(const AbstractPremiumOffer& premiumOffer, Purchases purchaseType);

    // The hero card of the map entry that holds an offer with the same id; std::runtime_error
    // "Undefined offer with ID: <id>" when none does. GetCardTypeByOffer searches cardsOffers, then
    // cardsByRealMoneyOffers.
    Cards GetCardTypeByFreeCardsOffer(const FreeCardOffer& freeCardsOffer) const;
    Cards GetCardTypeByOffer(const CardsOffer& cardsOffer) const;
    // The (card, offer) entry whose offer has the given offer's id; std::runtime_error "Not exist" when
    // none has. A CardsOffer is searched in cardsOffers, a CardsByRealMoneyOffer in cardsByRealMoneyOffers.
    std::pair<Cards, const FreeCardOffer*> GetFreeCardsOfferPairByOffer(const FreeCardOffer& offer) const;
    std::pair<Cards, const CardsOffer*> GetCardsOfferPairByOffer(const CardsOffer& offer) const;
    std::pair<Cards, const CardsByRealMoneyOffer*> GetCardsOfferPairByOffer(const CardsByRealMoneyOffer& offer) const;
    std::pair<Cards, const CardsByRealMoneyOffer*> GetCardsByRealMoneyOfferPairByOffer(
        const CardsByRealMoneyOffer& offer) const;

    // The first card offer of cardsOffers, then of cardsByRealMoneyOffers, that carries the variant (in
    // practice a real-money card offer); cardType gets its hero card. std::runtime_error
    // "Undefined <variant> in cardsOffers" when none carries it.
    const CardsOffer& GetCardsOfferByPurchaseType(Purchases purchaseType, Cards& cardType) const;
    // The index of the first offer that carries the variant; std::logic_error
    // "Undefined PurchaseType: <variant> in offers" when none does.
    template <class TOffer>
    static int GetIndexByPurchaseType(const std::vector<TOffer>& offers, Purchases purchaseType) {
        for (std::size_t i = 0; i < offers.size(); ++i)
            if (Check(offers[i], purchaseType)) return static_cast<int>(i);
        ThrowUndefinedInOffers(purchaseType);
    }
    const ChestOffer& GetChestOfferByPurchaseType(Purchases purchaseType) const;
    const ResourcesOffer& GetResourceOfferByPurchaseType(Purchases purchaseType) const;
    const TemporaryOffer& GetTemporaryOfferByPurchaseType(Purchases purchaseType) const;

    // Lazily the given resource offers that give gameResource, or whose quantity (the bonus not counted) is
    // at least minQuantity; the offers are read on every walk.
    static framework::Sequence<const ResourcesOffer*> FilterResourceOffersByReward(
        framework::Sequence<const ResourcesOffer*> offers, GameResources gameResource);
    static framework::Sequence<const ResourcesOffer*> FilterResourceOffersByMinQuantityReward(
        framework::Sequence<const ResourcesOffer*> offers, int minQuantity);
    // The resource offers as a lazy sequence, to chain the filters over resourcesOffers.
    framework::Sequence<const ResourcesOffer*> GetResourcesOffers() const;

    // Gives every product without an identifier maxId + 1, in GetAllProducts order (before the data set is
    // stored; identifiers are never reused).
    void OnBeforeSerialize();
    // Gives the card offers the hero card of the map entry that holds them.
    void OnAfterLoad();

    framework::InspectorMap<Rarity, float> rarityPercentsDrops;
    framework::InspectorMap<Cards, FreeCardOffer> freeCardsOffers;
    framework::InspectorMap<Cards, CardsOffer> cardsOffers;
    framework::InspectorMap<Cards, CardsByRealMoneyOffer> cardsByRealMoneyOffers;
    framework::InspectorMap<TemporaryOffer::Offers, TemporaryOffer> mapTemporaryOffers;
    std::vector<ChestOffer> chestsOffers;
    std::vector<ResourcesOffer> resourcesOffers;
    VIPOffer vipOffer;
    int maxId = 0;
    ENGINE_FIELDS(rarityPercentsDrops, freeCardsOffers, cardsOffers, cardsByRealMoneyOffers,
                  mapTemporaryOffers, chestsOffers, resourcesOffers, vipOffer, maxId)

private:
    std::vector<AbstractPurchaseProduct*> MutableProducts();
    [[noreturn]] static void ThrowUndefinedInOffers(Purchases purchaseType);
};

}  // namespace data
