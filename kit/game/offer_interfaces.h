#pragma once
// The current special offer as the screens see it: its timer and its record. The offers' owner implements
// these; the shop's special slot, the offer popup and the home screen's offer button only read them.
#include <string>

#include "engine/time/date.h"

struct SpecialOfferItemData;
class ResourcesSprite;

// How long an offer has left.
class ITimeBasedOffer {
  public:
    virtual ~ITimeBasedOffer() = default;
    // The time left; negative once the offer has run out.
    virtual eng::TimeSpan GetRemainingTime() const = 0;
    virtual bool IsAvailable() const = 0;
};

class ITimer {
  public:
    virtual ~ITimer() = default;
    virtual ITimeBasedOffer& Timer() = 0;
};

// What the current offer gives and how it looks.
class IOfferData {
  public:
    virtual ~IOfferData() = default;
    virtual const SpecialOfferItemData& OfferItemData() const = 0;
    virtual ResourcesSprite& GetOfferIcon() = 0;
    virtual std::string GetOfferHeader() const = 0;
};

class IOffer {
  public:
    virtual ~IOffer() = default;
    virtual ITimer& iTimer() = 0;
    virtual IOfferData& iOfferItemData() = 0;
};
