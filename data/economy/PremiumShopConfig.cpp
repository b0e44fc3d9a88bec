/*
 * Finds offers in the shop catalogue by id or by price variant, numbers new products and passes
 * grants on to the installed grant interface. The id lookups scan the map concerned or walk the
 * one list that GetAllOffers builds, and the variant lookups rest on Check. Returned pointers and
 * references lead into the catalogue's own containers, so they last only while those stay
 * unchanged. OnAfterLoad has to run before card offers are asked for their hero card, and
 * OnBeforeSerialize before the data set is stored.
 */
#include "data/economy/PremiumShopConfig.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "data/economy/ChestsConfig.h"
#include "data/economy/IOfferGrants.h"
#include "engine/core/Log.h"

namespace data {

namespace {
template <class TMap, class TOut>
void AppendValues(const TMap& map, std::vector<TOut>& out) {
    for (const auto& entry : map.Entries()) out.push_back(&entry.Value());
}

// The first entry of the map whose offer has the id, or none.
template <class TMap>
auto FindById(const TMap& map, int id) {
    using Entry = typename std::decay_t<decltype(map.Entries())>::value_type;
    // The walk runs to the end of the map, and the !found test is what keeps the first match when
    // an id occurs twice.
    const Entry* found = nullptr;
    for (const auto& entry : map.Entries())
        if (!found && entry.Value().id == id) found = &entry;
    return found;
}

// The card is copied into the pair while the offer is a pointer into the map, so callers read the
// catalogue's own offer and not the one they passed.
template <class TMap>
auto PairById(const TMap& map, int id) {
    const auto* entry = FindById(map, id);
    if (!entry) throw std::runtime_error("Not exist");
    return std::make_pair(entry->Key(), &entry->Value());
}

// Being [[noreturn]], it lets the card lookups end on this call without a return value.
[[noreturn]] void UndefinedOffer(int id) { throw std::runtime_error("Undefined offer with ID: " + std::to_string(id)); }
}  // namespace

// Asks the same grant interface as EnrollToProgress but leaves the grant count and the event
// alone; without an interface it refuses with the same reason and logs nothing.
OfferGrantResult AbstractPurchaseProduct::CheckEnrollToProgress(const GrantTerms& terms) const {
    IOfferGrants* grants = IOfferGrants::Installed();
    if (!grants) return OfferGrantResult::Refused("No offer grants are installed");
    return grants->Check(*this, terms);
}

OfferGrantResult AbstractPurchaseProduct::EnrollToProgress(const GrantTerms& terms) const {
    IOfferGrants* grants = IOfferGrants::Installed();
    if (!grants) {
        engine::Log::Error("Shop product " + std::to_string(id) + " not granted: no offer grants are installed");
        return OfferGrantResult::Refused("No offer grants are installed");
    }
    OfferGrantResult result = grants->Grant(*this, terms);
    // A refusal leaves here, before the count and the event, so listeners hear of granted products
    // only.
    if (!result) return result;
    // Counted before the event is raised, so a listener that reads GrantsCount already sees this
    // grant: the first one shows 1.
    ++_grantsCount;
    // The grant is made: a presentation that fails must not make its caller (the real-money grant, which
    // counts the purchase next) think otherwise.
    try {
        onEnrolledToProgres.Raise(*this);
    } catch (const std::exception& e) {
        engine::Log::Error("Shop product " + std::to_string(id) + " granted; a listener of its grant failed: " + e.what());
    }
    return result;
}

std::string PremiumShopConfig::ChestOffer::Caption() const {
    return ChestsConfig::Instance().Get(chest).name;
}

// Only converts each pointer to the base type; order and laziness come from GetAllOffers.
framework::Sequence<const AbstractPurchaseProduct*> PremiumShopConfig::GetAllProducts() const {
    return GetAllOffers().Select(
        [](const AbstractPremiumOffer* o) -> const AbstractPurchaseProduct* { return o; });
}

framework::Sequence<const PremiumShopConfig::AbstractPremiumOffer*> PremiumShopConfig::GetAllOffers() const {
    using Offer = const AbstractPremiumOffer*;
    const PremiumShopConfig* self = this;
    // Captures the catalogue by pointer, so the sequence must not outlive it. Each walk builds a
    // new list of pointers, held by a shared_ptr that keeps it alive as long as the step function.
    return framework::Sequence<Offer>([self] {
        // The containers are read when the walk begins.
        auto all = std::make_shared<std::vector<Offer>>();
        all->push_back(&self->vipOffer);
        AppendValues(self->freeCardsOffers, *all);
        AppendValues(self->cardsOffers, *all);
        AppendValues(self->cardsByRealMoneyOffers, *all);
        for (const auto& o : self->chestsOffers) all->push_back(&o);
        for (const auto& o : self->resourcesOffers) all->push_back(&o);
        AppendValues(self->mapTemporaryOffers, *all);
        return framework::Sequence<Offer>::Next([all, i = std::size_t{0}]() mutable -> std::optional<Offer> {
            if (i >= all->size()) return std::nullopt;
            return (*all)[i++];
        });
    });
}

const AbstractPurchaseProduct* PremiumShopConfig::GetPurchaseProductById(int id) const {
    return GetOfferById(id);
}

// Ids are unique in the catalogue, so the first match is the only one; UNDEFINE_ID (0) would match
// the first product not yet numbered.
const PremiumShopConfig::AbstractPremiumOffer* PremiumShopConfig::GetOfferById(int id) const {
    for (const AbstractPremiumOffer* o : GetAllOffers())
        if (o->id == id) return o;
    return nullptr;
}

framework::Sequence<const PremiumShopConfig::TemporaryOffer*> PremiumShopConfig::GetAllTemporaryOffers()
    const {
    // Unlike GetAllOffers, the list is filled at the call, so a later walk does not see entries
    // added since.
    std::vector<const TemporaryOffer*> offers;
    AppendValues(mapTemporaryOffers, offers);
    return framework::Sequence<const TemporaryOffer*>::From(std::move(offers));
}

// Either variant is enough: the VIP offer matches both Purchases::VIP and Purchases::VIP_discount.
bool PremiumShopConfig::Check(const AbstractPremiumOffer& premiumOffer, Purchases purchaseType) {
    const auto wanted = framework::EnumValue::Of(purchaseType);
    return premiumOffer.PurchaseVariant() == wanted || premiumOffer.PurchaseVariantDiscount() == wanted;
}

Cards PremiumShopConfig::GetCardTypeByFreeCardsOffer(const FreeCardOffer& freeCardsOffer) const {
    if (const auto* entry = FindById(freeCardsOffers, freeCardsOffer.id)) return entry->Key();
    UndefinedOffer(freeCardsOffer.id);
}

Cards PremiumShopConfig::GetCardTypeByOffer(const CardsOffer& cardsOffer) const {
    if (const auto* entry = FindById(cardsOffers, cardsOffer.id)) return entry->Key();
    // A CardsByRealMoneyOffer is also a CardsOffer and can be passed here, hence the second map.
    if (const auto* entry = FindById(cardsByRealMoneyOffers, cardsOffer.id)) return entry->Key();
    UndefinedOffer(cardsOffer.id);
}

std::pair<Cards, const PremiumShopConfig::FreeCardOffer*> PremiumShopConfig::GetFreeCardsOfferPairByOffer(
    const FreeCardOffer& offer) const {
    return PairById(freeCardsOffers, offer.id);
}

std::pair<Cards, const PremiumShopConfig::CardsOffer*> PremiumShopConfig::GetCardsOfferPairByOffer(
    const CardsOffer& offer) const {
    return PairById(cardsOffers, offer.id);
}

// The overload is chosen by the static type: a real-money offer held as a CardsOffer reference
// goes to the overload above, which searches cardsOffers only.
std::pair<Cards, const PremiumShopConfig::CardsByRealMoneyOffer*> PremiumShopConfig::GetCardsOfferPairByOffer(
    const CardsByRealMoneyOffer& offer) const {
    return PairById(cardsByRealMoneyOffers, offer.id);
}

std::pair<Cards, const PremiumShopConfig::CardsByRealMoneyOffer*>
PremiumShopConfig::GetCardsByRealMoneyOfferPairByOffer(const CardsByRealMoneyOffer& offer) const {
    return PairById(cardsByRealMoneyOffers, offer.id);
}

const PremiumShopConfig::CardsOffer& PremiumShopConfig::GetCardsOfferByPurchaseType(Purchases purchaseType,
                                                                                     Cards& cardType) const {
    for (const auto& entry : cardsOffers.Entries())
        if (Check(entry.Value(), purchaseType)) {
            cardType = entry.Key();
            return entry.Value();
        }
    // Offers in cardsOffers are priced in Crystals in both variants, so a real-money value finds
    // its match in this second map. cardType is written only on a match.
    for (const auto& entry : cardsByRealMoneyOffers.Entries())
        if (Check(entry.Value(), purchaseType)) {
            cardType = entry.Key();
            return entry.Value();
        }
    throw std::runtime_error("Undefined " + engine::Enum<Purchases>::Name(purchaseType) + " in cardsOffers");
}

void PremiumShopConfig::ThrowUndefinedInOffers(Purchases purchaseType) {
    throw std::logic_error("Undefined PurchaseType: " + engine::Enum<Purchases>::Name(purchaseType) + " in offers");
}

const PremiumShopConfig::ChestOffer& PremiumShopConfig::GetChestOfferByPurchaseType(Purchases purchaseType) const {
    // GetIndexByPurchaseType throws when nothing matches, so the index is never negative and the
    // cast keeps its value.
    return chestsOffers[static_cast<std::size_t>(GetIndexByPurchaseType(chestsOffers, purchaseType))];
}

const PremiumShopConfig::ResourcesOffer& PremiumShopConfig::GetResourceOfferByPurchaseType(
    Purchases purchaseType) const {
    return resourcesOffers[static_cast<std::size_t>(GetIndexByPurchaseType(resourcesOffers, purchaseType))];
}

const PremiumShopConfig::TemporaryOffer& PremiumShopConfig::GetTemporaryOfferByPurchaseType(
    Purchases purchaseType) const {
    for (const auto& entry : mapTemporaryOffers.Entries())
        if (Check(entry.Value(), purchaseType)) return entry.Value();
    ThrowUndefinedInOffers(purchaseType);
}

framework::Sequence<const PremiumShopConfig::ResourcesOffer*> PremiumShopConfig::FilterResourceOffersByReward(
    framework::Sequence<const ResourcesOffer*> offers, GameResources gameResource) {
    return offers.Where([gameResource](const ResourcesOffer* o) { return o->resources == gameResource; });
}

framework::Sequence<const PremiumShopConfig::ResourcesOffer*>
PremiumShopConfig::FilterResourceOffersByMinQuantityReward(framework::Sequence<const ResourcesOffer*> offers,
                                                           int minQuantity) {
    // The bound is inclusive: with minQuantity 50 an offer of 50 stays and one of 49 drops out.
    return offers.Where([minQuantity](const ResourcesOffer* o) { return o->quantity >= minQuantity; });
}

framework::Sequence<const PremiumShopConfig::ResourcesOffer*> PremiumShopConfig::GetResourcesOffers() const {
    const PremiumShopConfig* self = this;
    return framework::Sequence<const ResourcesOffer*>([self] {
        return framework::Sequence<const ResourcesOffer*>::Next(
            [self, i = std::size_t{0}]() mutable -> std::optional<const ResourcesOffer*> {
                // Size and element are read at each step, with no list built first as in
                // GetAllOffers.
                if (i >= self->resourcesOffers.size()) return std::nullopt;
                return &self->resourcesOffers[i++];
            });
    });
}

// The cast drops a const that only GetAllProducts added: this method is not const, so the products
// belong to a modifiable catalogue.
std::vector<AbstractPurchaseProduct*> PremiumShopConfig::MutableProducts() {
    std::vector<AbstractPurchaseProduct*> out;
    for (const AbstractPurchaseProduct* p : GetAllProducts())
        out.push_back(const_cast<AbstractPurchaseProduct*>(p));
    return out;
}

void PremiumShopConfig::OnBeforeSerialize() {
    // The maps complete themselves first, so that every product they will hold gets its identifier now.
    freeCardsOffers.OnBeforeSerialize();
    cardsOffers.OnBeforeSerialize();
    cardsByRealMoneyOffers.OnBeforeSerialize();
    mapTemporaryOffers.OnBeforeSerialize();
    // With maxId 41, two unnumbered products get 42 and 43 and maxId ends at 43. Existing ids are
    // kept and not compared with maxId, so maxId must be no lower than the highest of them.
    for (AbstractPurchaseProduct* p : MutableProducts())
        if (p->id == AbstractPurchaseProduct::UNDEFINE_ID) p->id = ++maxId;
}

// The hero card is not among the stored fields, so until this runs every card offer reports the
// default, Cards::Aldero, and its caption names that hero.
void PremiumShopConfig::OnAfterLoad() {
    for (Cards card : freeCardsOffers.Keys()) freeCardsOffers.MutableItem(card).SetCardType(card);
    for (Cards card : cardsOffers.Keys()) cardsOffers.MutableItem(card).SetCardType(card);
    for (Cards card : cardsByRealMoneyOffers.Keys())
        cardsByRealMoneyOffers.MutableItem(card).SetCardType(card);
}

}  // namespace data
