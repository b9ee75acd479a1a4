#pragma once
// How the gallery pictures the special offers: the popup, the home screen's offer button counting down, and the
// booster purchase screen on its video page.
#include <any>
#include <ostream>
#include <string>

#include "kit/ui/views.h"
#include "tools/drive/driver.h"

namespace quorrel::drive {

// The model the offer screens open with in play (the current offer; the hint for sale), or nothing for another id.
std::any OfferScreenModel(PellunKit::UIView::Views id);
// The second pictures of the offer screens; answers how many failed and counts the ones written in `shots`.
int ShootOffers(Driver& driver, const std::string& folder, std::ostream& out, int& shots);

}  // namespace quorrel::drive
