/*
 * Turns shop items of several kinds into JSON and back, and supplies the piggy bank's live coin
 * amount. Read picks the concrete record from the "Kind" text and fills a new object; Write finds
 * the kind from the object's runtime type and stores that name beside the fields. The names in
 * both must match, since a saved name is the only thing that restores the type.
 */
#include "kit/config/market_records.h"

#include "kit/data/currency_manager.h"

double PiggyBankItemData::Coins() const {
    return PellunKit::Currency::CurrencyManager::GetCurrency(PellunKit::Currency::Currency::BankCash);
}

namespace eng {

namespace {

template <class T>
std::shared_ptr<InAppItemData> ReadKind(const Json& j, ReadContext& ctx) {
    auto item = std::make_shared<T>();
    // "Kind" is passed by name because no record declares it as a field.
    ReadFields(j, *item, ctx, {"Kind"});
    return item;
}

template <class T>
Json WriteKind(const InAppItemData& item, const char* kind, const WriteContext& ctx) {
    Json o = Json::MakeObject();
    o.Set("Kind", Json(kind));
    // The cast is unchecked, so T must be a type that the caller has already confirmed.
    WriteFields(static_cast<const T&>(item), o, ctx);
    return o;
}

}  // namespace

void Serializer<std::shared_ptr<InAppItemData>>::Read(const Json& j, std::shared_ptr<InAppItemData>& v,
                                                      ReadContext& ctx) {
    if (!j.IsObject()) detail::ThrowKind("an object", j);
    const Json* kind = j.Find("Kind");
    // An entry with "Coins": 500 and no "Kind" becomes a MarketItemData.
    std::string name = kind ? kind->AsString() : "MarketItemData";
    if (name == "MarketItemData")
        v = ReadKind<MarketItemData>(j, ctx);
    else if (name == "SpecialOfferItemData")
        v = ReadKind<SpecialOfferItemData>(j, ctx);
    else if (name == "BankItemData")
        v = ReadKind<BankItemData>(j, ctx);
    else if (name == "PiggyBankItemData")
        v = ReadKind<PiggyBankItemData>(j, ctx);
    else
        ctx.Fail("unknown Kind '" + name +
                 "' (known: MarketItemData, SpecialOfferItemData, BankItemData, PiggyBankItemData)");
}

Json Serializer<std::shared_ptr<InAppItemData>>::Write(const std::shared_ptr<InAppItemData>& v,
                                                       const WriteContext& ctx) {
    if (!v) return Json();
    // Most derived first, since each kind is also its base.
    if (dynamic_cast<const SpecialOfferItemData*>(v.get()))
        return WriteKind<SpecialOfferItemData>(*v, "SpecialOfferItemData", ctx);
    if (dynamic_cast<const MarketItemData*>(v.get())) return WriteKind<MarketItemData>(*v, "MarketItemData", ctx);
    // Tested before BankItemData: a piggy bank saved under its base's name would load as a fixed
    // amount.
    if (dynamic_cast<const PiggyBankItemData*>(v.get()))
        return WriteKind<PiggyBankItemData>(*v, "PiggyBankItemData", ctx);
    if (dynamic_cast<const BankItemData*>(v.get())) return WriteKind<BankItemData>(*v, "BankItemData", ctx);
    return WriteKind<InAppItemData>(*v, "InAppItemData", ctx);
}

}  // namespace eng
