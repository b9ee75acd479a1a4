#pragma once
// The current special offer as the screens see it: what it gives, its art and header, and its time left. The
// special offer controller is all three; the screens hold it through these and never own it.
#include <string>

#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {
class SpecialOfferTimeController;
}

// The time left of the current offer.
class ITimer {
  public:
    virtual ~ITimer() = default;
    // The current offer's timer; nullptr while no offer is current (every offer granted).
    virtual const Pellun::Casual::Market::SpecialOfferTimeController* Timer() const = 0;
};

// What the current offer gives and how it is shown.
class IOfferData {
  public:
    virtual ~IOfferData() = default;
    // The current offer's record; nullptr while no offer is current.
    virtual const SpecialOfferItemData* OfferItemData() const = 0;
    virtual const ResourcesSprite* GetOfferIcon() const = 0;
    virtual std::string GetOfferHeader() const = 0;
};

class IOffer {
  public:
    virtual ~IOffer() = default;
    virtual ITimer& iTimer() = 0;
    virtual IOfferData& iOfferItemData() = 0;
};

// The model of the special offer popup: the offer, and whether the level under it waits while it shows.
struct SpecialOfferViewData {
    IOffer* Offer = nullptr;
    bool PauseGameState = false;
};
