#pragma once
// The themed levels' prop lists: a level whose PropType is not Simple takes its kinds from the special pack of
// that type (entry PropType - 1 of the configuration's list).
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class SpecialPackController : public ISpecialPropPack {
  public:
    // A copy of the templates for `propType`; empty for Simple or a type with no pack.
    std::vector<PropTemplate> GetSpecialProps(PropType propType) override;
};

}  // namespace Pellun::Casual::Quorrel
