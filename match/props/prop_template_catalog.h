#pragma once
// Every prop template the game knows, and the PropId each one gives its copies. A saved level names its kinds by
// PropId, which is unique in the game, so a kind is found wherever its template comes from: any pack (claimed
// or not), a hidden pack, a themed pack, the premium props, the tutorial or the gift props.
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "match/core/match_interfaces.h"

namespace Pellun::Casual::Quorrel {

class PropTemplateCatalog {
  public:
    using IdMap = std::map<int, PropTemplate>;

    // The templates that the configuration names, each path once, packs first.
    static std::vector<PropTemplate> KnownTemplates();
    // The PropId that copies of `t` carry, or -1 when its root has none.
    static int PropIdOf(const eng::Template& t);
    // Loads `templates` and answers, by PropId, the first template that carries each id. Templates that fail
    // to load, or carry no PropId, are left out (with an error in the log).
    static void LoadIds(std::vector<PropTemplate> templates, std::function<void(IdMap)> done);
};

}  // namespace Pellun::Casual::Quorrel
