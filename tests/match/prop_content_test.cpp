/*
 * Checks the shipped match content and how prop ids are read from templates. The id is read from
 * the template data without building a node, then compared with the id of a built copy, so that
 * the two ways cannot drift apart. Component types have to be registered before templates are
 * used, because the templates name them as text. One test writes its own small templates, while
 * the others point the asset root at the shipped content.
 */
#include <filesystem>
#include <map>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "level_features/level_features_types.h"
#include "match/match_types.h"
#include "match/packs/props_pack_controller.h"
#include "match/props/prop.h"
#include "match/props/prop_template_catalog.h"
#include "match/props/props_controller.h"
#include "match/props/smart_prop_selection.h"
#include "tests/engine/fixture.h"

namespace test {
namespace {

using Pellun::Casual::Quorrel::PropTemplateCatalog;

class PropContentTest : public EngineTest {
  protected:
    void TearDown() override {
        // The configuration is static and would otherwise carry over into the next test.
        PellunKit::Configurations::Configs::Clear();
        EngineTest::TearDown();
    }
};

// Saved levels name their kinds by PropId, so two templates with one id would bring back the wrong toy.
TEST_F(PropContentTest, EveryPropTemplateOfTheConfigurationHasAPropIdOfItsOwn) {
    Pellun::Casual::Quorrel::RegisterMatchTypes();
    RegisterLevelFeaturesTypes();
    eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
    std::string error;
    ASSERT_TRUE(PellunKit::Configurations::Configs::Load(error)) << error;
    // Maps each id to the template that claimed it first, so that a clash can name its other
    // party.
    std::map<int, std::string> owners;
    auto known = PropTemplateCatalog::KnownTemplates();
    // With an empty catalog the loop would check nothing and the test would pass.
    ASSERT_FALSE(known.empty());
    for (const auto& t : known) {
        SCOPED_TRACE(t.ResourceFilePath());
        auto loaded = eng::Assets::Require<eng::Template>(t.ResourceFilePath());
        ASSERT_TRUE(loaded);
        int id = PropTemplateCatalog::PropIdOf(*loaded);
        // An id of -1 is what a template without a PropId gives, so this also catches templates
        // that forgot it.
        EXPECT_GE(id, 0);
        // Inserting an id that is already there changes nothing and returns the first owner. If
        // two templates both had id 4, the second would fail, with the first in the message and
        // the second in the trace.
        auto [it, fresh] = owners.emplace(id, t.ResourceFilePath());
        EXPECT_TRUE(fresh) << "PropId " << id << " is also the id of " << it->second;
        // Building a copy must give it the same id.
        auto* prop = eng::Instantiate<Pellun::Casual::Quorrel::Prop>(*loaded);
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->PropID(), id);
    }
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(PropContentTest, APropIdIsReadThroughIncludes) {
    Pellun::Casual::Quorrel::RegisterMatchTypes();
    RegisterLevelFeaturesTypes();
    WriteContent("props/base.json", R"({"name": "Base", "components": [{"type": "SimpleProp", "_PropId": 4}]})");
    // Has no components of its own, so its 4 can come only from the included base.
    WriteContent("props/4-duck.json", R"({"name": "Duck", "include": "props/base"})");
    WriteContent("props/5-car.json", R"({"name": "Car", "include": "props/base",
                                         "components": [{"type": "SimpleProp", "_PropId": 5}]})");
    // Neither a component nor an include, so there is no id to find and the answer is -1.
    WriteContent("props/none.json", R"({"name": "Nothing"})");
    EXPECT_EQ(PropTemplateCatalog::PropIdOf(*eng::Assets::Require<eng::Template>("props/4-duck")), 4);
    // The car gives the same component type its own value, and that 5 wins over the included 4.
    EXPECT_EQ(PropTemplateCatalog::PropIdOf(*eng::Assets::Require<eng::Template>("props/5-car")), 5);
    EXPECT_EQ(PropTemplateCatalog::PropIdOf(*eng::Assets::Require<eng::Template>("props/none")), -1);
}

TEST_F(PropContentTest, TheScenePiecesLoadReadyToWire) {
    Pellun::Casual::Quorrel::RegisterMatchTypes();
    RegisterLevelFeaturesTypes();
    // No configuration is loaded in this test, so the pieces have to come up without one.
    eng::Assets::SetRoot((std::filesystem::canonical("/proc/self/exe").parent_path() / "content").string());
    eng::Node* props = eng::Instantiate("prefabs/match/PropsController");
    auto* controller = props->GetComponent<Pellun::Casual::Quorrel::PropsController>();
    ASSERT_TRUE(controller);
    // The reference stored in the prefab must resolve to the component on this very copy.
    EXPECT_EQ(controller->_propsRefs.Get(), props->GetComponent<Pellun::Casual::Quorrel::PropsRefs>());
    eng::Node* assist = eng::Instantiate("prefabs/match/SmartPropSelection");
    EXPECT_TRUE(assist->GetComponent<Pellun::Casual::Quorrel::SmartPropSelection>());
    EXPECT_TRUE(assist->GetComponent<eng::BoxCollider>());
    // Behind the ball (radius 3), so that it catches only the taps that miss every toy.
    EXPECT_GT(assist->Position().z, 3);
    EXPECT_TRUE(eng::Instantiate("prefabs/match/PropsPackController")
                    ->GetComponent<Pellun::Casual::Quorrel::PropsPackController>());
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
}  // namespace test
