/*
 * Gathers the templates the configuration lists into one list without repeats, and maps each
 * PropId to the template that carries it. A template's PropId sits inside its JSON, so LoadIds has
 * to load each one and read it with PropIdOf before it can answer. The loads share one record, and
 * the last of them to answer builds the map.
 */
#include "match/props/prop_template_catalog.h"

#include <memory>
#include <set>

#include "engine/core/log.h"
#include "kit/config/configs.h"

namespace Pellun::Casual::Quorrel {

namespace {
void AddUnique(std::vector<PropTemplate>& out, std::set<std::string>& seen, const std::vector<PropTemplate>& in) {
    for (const PropTemplate& t : in)
        if (seen.insert(t.ResourceFilePath()).second) out.push_back(t);
}

// Takes the first numeric _PropId among the root's components; child nodes are not searched.
int FindPropId(const eng::Json& node) {
    if (const eng::Json* components = node.Find("components"); components && components->IsArray()) {
        for (size_t i = 0; i < components->Size(); ++i)
            if (const eng::Json* id = (*components)[i].Find("_PropId"); id && id->IsNumber()) return id->AsInt();
    }
    return -1;
}
}  // namespace

std::vector<PropTemplate> PropTemplateCatalog::KnownTemplates() {
    const ZandrillGameConfig& config = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    std::vector<PropTemplate> out;
    std::set<std::string> seen;
    for (const PropsPackData& pack : config.PropsPacksData) AddUnique(out, seen, pack.PropsPrefabs);
    for (const HiddenPropsPackData& pack : config.HiddenPropsPackData) AddUnique(out, seen, pack.PropsPrefabs);
    for (const SpecialPropsPackData& pack : config.SpecialPropsPacksData) AddUnique(out, seen, pack.SpecialProps);
    AddUnique(out, seen, config.RvPurchaseProps.SpecialProps);
    AddUnique(out, seen, config.TutorialProps);
    AddUnique(out, seen, config.GiftPropsTemplates);
    return out;
}

// The template is expanded before the search. A template that throws while being expanded is
// logged and counts as one without an id, so one bad file does not end a whole LoadIds.
int PropTemplateCatalog::PropIdOf(const eng::Template& t) {
    try {
        return FindPropId(eng::ExpandTemplate(t.json, t.file));
    } catch (const std::exception& e) {
        eng::log::Error("the prop template '{}' cannot be read: {}", t.file, e.what());
        return -1;
    }
}

void PropTemplateCatalog::LoadIds(std::vector<PropTemplate> templates, std::function<void(IdMap)> done) {
    struct Pending {
        std::vector<PropTemplate> templates;
        std::vector<int> ids;
        size_t answered = 0;
        std::function<void(IdMap)> done;
    };
    auto pending = std::make_shared<Pending>();
    pending->templates = std::move(templates);
    // Each template has its own slot, so the order in which loads answer does not matter. Slots
    // still at -1 are skipped at the end.
    pending->ids.assign(pending->templates.size(), -1);
    pending->done = std::move(done);
    auto finish = [pending] {
        IdMap map;
        // Going by list position and using emplace, which keeps an existing entry, lets the
        // earlier template win: if slots 2 and 5 both carry id 40, slot 2 is answered.
        for (size_t i = 0; i < pending->templates.size(); ++i)
            if (pending->ids[i] >= 0) map.emplace(pending->ids[i], pending->templates[i]);
        if (pending->done) pending->done(std::move(map));
    };
    // With nothing to load no answer would ever come, so the empty map is given at once.
    if (pending->templates.empty()) {
        finish();
        return;
    }
    for (size_t i = 0; i < pending->templates.size(); ++i) {
        pending->templates[i].LoadAsset([pending, i, finish](std::shared_ptr<eng::Template> t) {
            if (!t)
                eng::log::Error("the prop template '{}' is missing", pending->templates[i].ResourceFilePath());
            else if ((pending->ids[i] = PropIdOf(*t)) < 0)
                eng::log::Error("the prop template '{}' has no PropId", t->file);
            // Failed loads count too; otherwise one missing template would hold back the answer
            // for good.
            if (++pending->answered == pending->templates.size()) finish();
        });
    }
}

}  // namespace Pellun::Casual::Quorrel
