#include "data/economy/PremiumShopConfig.h"

#include <memory>
#include <optional>

#include "data/economy/ChestsConfig.h"

namespace data {

namespace {
template <class TMap, class TOut>
void AppendValues(const TMap& map, std::vector<TOut>& out) {
    for (const auto& entry : map.Entries()) out.push_back(&entry.Value());
}
}  // namespace

std::string PremiumShopConfig::ChestOffer::Caption() const {
    return ChestsConfig::Instance().Get(chest).name;
}

framework::Sequence<const AbstractPurchaseProduct*> PremiumShopConfig::GetAllProducts() const {
    return GetAllOffers().Select(
        [](const AbstractPremiumOffer* o) -> const AbstractPurchaseProduct* { return o; });
}

framework::Sequence<const PremiumShopConfig::AbstractPremiumOffer*> PremiumShopConfig::GetAllOffers() const {
    using Offer = const AbstractPremiumOffer*;
    const PremiumShopConfig* self = this;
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

const PremiumShopConfig::AbstractPremiumOffer* PremiumShopConfig::GetOfferById(int id) const {
    for (const AbstractPremiumOffer* o : GetAllOffers())
        if (o->id == id) return o;
    return nullptr;
}

framework::Sequence<const PremiumShopConfig::TemporaryOffer*> PremiumShopConfig::GetAllTemporaryOffers()
    const {
    std::vector<const TemporaryOffer*> offers;
    AppendValues(mapTemporaryOffers, offers);
    return framework::Sequence<const TemporaryOffer*>::From(std::move(offers));
}

bool PremiumShopConfig::Check(const AbstractPremiumOffer& premiumOffer, Purchases purchaseType) {
    const auto wanted = framework::EnumValue::Of(purchaseType);
    return premiumOffer.PurchaseVariant() == wanted || premiumOffer.PurchaseVariantDiscount() == wanted;
}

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
    for (AbstractPurchaseProduct* p : MutableProducts())
        if (p->id == AbstractPurchaseProduct::UNDEFINE_ID) p->id = ++maxId;
}

void PremiumShopConfig::OnAfterLoad() {
    for (Cards card : freeCardsOffers.Keys()) freeCardsOffers.MutableItem(card).SetCardType(card);
    for (Cards card : cardsOffers.Keys()) cardsOffers.MutableItem(card).SetCardType(card);
    for (Cards card : cardsByRealMoneyOffers.Keys())
        cardsByRealMoneyOffers.MutableItem(card).SetCardType(card);
}

}  // namespace data
