#pragma once
// The product records that the configuration lists: store products, shop items with their goods, and the timed
// special offers. They are data only; granting them is the shop's work.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "kit/game/level_types.h"
#include "kit/util/resources_asset.h"

// A store product; the id of this platform is the key that every grant carries.
struct InAppProduct {
    std::string AndroidProductId;
    std::string IosProductId;
    ENG_FIELDS(AndroidProductId, IosProductId)

    // The store id on this platform.
    const std::string& ProductId() const { return AndroidProductId; }
};

// Anything sold for a store product. The shop's list holds items of several kinds, told apart in data by
// "Kind" (see the serializer below) and in code by their exact type.
struct InAppItemData {
    InAppProduct Product;
    ENG_FIELDS(Product)

    virtual ~InAppItemData() = default;
};

// Boosters of one kind that an item gives.
struct MarketBundleData {
    LevelBoostType Type = LevelBoostType::Magnet;
    int Count = 0;
    ENG_FIELDS(Type, Count)
};

// A shop item and the goods it gives.
struct MarketItemData : InAppItemData {
    int Coins = 0;
    bool RemoveAds = false;
    bool GiveMiniTray = false;
    bool GivePowerBall = false;
    std::vector<MarketBundleData> BundleData;
    ENG_FIELDS_BASE(InAppItemData, Coins, RemoveAds, GiveMiniTray, GivePowerBall, BundleData)
};

// Coins sold as they are.
struct BankItemData : InAppItemData {
    ENG_FIELDS_BASE(InAppItemData, _coins)

    // The coins the item gives.
    virtual double Coins() const { return _coins; }

  private:
    double _coins = 0;
};

// The piggy bank's contents: it gives whatever the bank holds at the moment.
struct PiggyBankItemData : BankItemData {
    // The piggy bank's current balance.
    double Coins() const override;
};

// The offer kinds; a kind's name is part of the saved key of its granted flag.
enum class SpecialOfferType : int32_t {
    SpecialOffer = 0,
    SuperOffer = 1,
    MegaOffer = 2,
    LegendaryOffer = 3,
    MasterOffer = 4,
    GiantOffer = 5,
};
ENG_ENUM_NAMES(SpecialOfferType, SpecialOffer, SuperOffer, MegaOffer, LegendaryOffer, MasterOffer, GiantOffer)

// A timed offer: the goods of its item for as long as Time, in seconds.
struct SpecialOfferItemData : MarketItemData {
    float Time = 0;
    ::SpecialOfferType SpecialOfferType = ::SpecialOfferType::SpecialOffer;
    ResourcesSprite OfferIcon;
    std::string OfferHeader;
    ENG_FIELDS_BASE(MarketItemData, Time, SpecialOfferType, OfferIcon, OfferHeader)
};

// An entry of a list of shop items: an object with the fields of its kind and "Kind", one of "MarketItemData"
// (the default when absent), "SpecialOfferItemData", "BankItemData" or "PiggyBankItemData".
template <>
struct eng::Serializer<std::shared_ptr<InAppItemData>> {
    static void Read(const Json& j, std::shared_ptr<InAppItemData>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<InAppItemData>& v, const WriteContext& ctx);
    static void Copy(const std::shared_ptr<InAppItemData>& from, std::shared_ptr<InAppItemData>& to, const CloneMap&) {
        to = from;
    }
};
