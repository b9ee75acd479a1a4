/*
 * Checks references that name an asset by path and load it when asked. A request made before the
 * load is done waits in a queue, and stepping a frame completes the load and answers the queue;
 * after that the stored result answers at once, even when it is empty. The tests therefore make
 * requests, step frames and compare which answers came, and in what order. Further tests read
 * references from JSON, make copies of templates and turn project paths into loader paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/reflect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/types.h"
#include "kit/util/resources_asset.h"
#include "tests/engine/fixture.h"

namespace {

// Registered as Badge in SetUp, so that a template can name it and fill points from its JSON.
struct Badge : eng::Component {
    int points = 0;
    ENG_FIELDS(points)
};

// A configuration record that holds references, as configuration assets do.
struct IconConfig {
    ResourcesSprite CoinSprite;
    ResourcesMaterial StreakMaterial;
    ENG_FIELDS(CoinSprite, StreakMaterial)
};

class AssetReferenceTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Types::Register<Badge>("Badge");
        WriteContent("materials/glass.json", R"({"kind": "Glass", "color": "#88ccff"})");
    }
    static ResourcesMaterial Glass() {
        ResourcesMaterial m;
        m.resourceFilePath = "materials/glass";
        return m;
    }
    // Records what each request received, by name.
    std::function<void(std::shared_ptr<eng::Material>)> Record(std::string name) {
        // A plus means an asset came, a minus that the pointer was empty: first+ or first-. The
        // name is copied into the callback, which runs after Record has returned.
        return [this, name](std::shared_ptr<eng::Material> a) { answers.push_back(name + (a ? "+" : "-")); };
    }
    std::vector<std::string> answers;
};

TEST_F(AssetReferenceTest, RequestsWhileLoadingAreAnsweredInOrderByOneLoad) {
    ResourcesMaterial glass = Glass();
    glass.LoadAsset(Record("first"));
    glass.LoadAsset(Record("second"));
    glass.LoadAsset(nullptr);  // a request without a callback is skipped
    EXPECT_TRUE(glass.IsLoadingFile());
    EXPECT_TRUE(answers.empty());  // never during a request
    EXPECT_EQ(glass.LoadedFile(), nullptr);

    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first+", "second+"}));
    ASSERT_NE(glass.LoadedFile(), nullptr);
    EXPECT_EQ(glass.LoadedFile()->kind, eng::MaterialKind::Glass);

    // Later requests are answered before LoadAsset returns, with the same asset.
    std::shared_ptr<eng::Material> got;
    glass.LoadAsset([&](std::shared_ptr<eng::Material> a) { got = a; });
    EXPECT_EQ(got, glass.LoadedFile());
    Frames(2);
    EXPECT_EQ(answers.size(), 2u);  // and the queue is never called again
}

TEST_F(AssetReferenceTest, AMissingAssetAnswersEmptyThenAndLater) {
    ResourcesMaterial missing;
    missing.resourceFilePath = "materials/none";
    missing.LoadAsset(Record("first"));
    missing.LoadAsset(Record("second"));
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"first-", "second-"}));
    // No frame is stepped here: the failure is remembered and answers a later request at once.
    missing.LoadAsset(Record("after"));
    EXPECT_EQ(answers.back(), "after-");
    // A missing asset is told through the empty answer alone, not through the error log.
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(AssetReferenceTest, AThrowingRequestDoesNotCostTheOthersTheirAnswer) {
    ResourcesMaterial glass = Glass();
    glass.LoadAsset([](std::shared_ptr<eng::Material>) { throw std::runtime_error("broken screen"); });
    glass.LoadAsset(Record("second"));
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"second+"}));
    // The exception is caught around the one callback and logged as a single error, so the rest of
    // the queue still runs.
    EXPECT_EQ(NewErrors(), 1);
}

TEST_F(AssetReferenceTest, TheLoadAnswersEvenWhenItsRecordIsGone) {
    {
        // The reference is destroyed while its load is pending, so the load has to keep the
        // waiting callbacks alive itself, not reach back into the record.
        ResourcesMaterial glass = Glass();
        glass.LoadAsset(Record("orphan"));
    }
    // A copy names the same asset with a cache of its own.
    ResourcesMaterial original = Glass();
    original.LoadAsset(Record("original"));
    ResourcesMaterial copy = original;
    EXPECT_FALSE(copy.IsLoadingFile());
    Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"orphan+", "original+"}));
    // The copy took the path but neither the pending load nor its result; it would need a
    // LoadAsset of its own.
    EXPECT_EQ(copy.LoadedFile(), nullptr);
}

TEST_F(AssetReferenceTest, MaterialsReachTheirRendererWhenLoaded) {
    auto* renderer = eng::Node::Create("Ufo")->AddComponent<eng::MeshRenderer>();
    ResourcesMaterial glass = Glass();
    glass.SetMaterial(renderer);
    EXPECT_EQ(renderer->material, nullptr);
    Frames(1);
    ASSERT_NE(renderer->material, nullptr);
    EXPECT_EQ(renderer->material->kind, eng::MaterialKind::Glass);
    // A second slot gets its own material; the first keeps the one it had.
    auto first = renderer->material;
    renderer->slotMaterials = {std::make_shared<eng::Material>()};
    ResourcesMaterial again = Glass();
    again.SetMaterial(renderer, 1);
    Frames(1);
    // Both slots hold Glass, so comparing kinds would not show a replaced first material;
    // comparing the pointers does.
    EXPECT_EQ(renderer->material, first);
    EXPECT_EQ(renderer->GetMaterial(1).kind, eng::MaterialKind::Glass);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(AssetReferenceTest, ReferencesAreFilledFromData) {
    IconConfig config;
    eng::ReadJson(eng::Json::Parse(R"({"CoinSprite": {"fileName": "Coin.svg", "resourceFilePath": "icons/coin"},
        "StreakMaterial": {"resourceFilePath": "materials/glass", "fileGuid": "7f3a"}})"),
                  config, "config");
    EXPECT_EQ(config.CoinSprite.FileName(), "Coin.svg");
    EXPECT_EQ(config.CoinSprite.ResourceFilePath(), "icons/coin");
    EXPECT_EQ(config.StreakMaterial.FileGuid(), "7f3a");
    // A key that is not a field of the reference is refused, so a misspelt name does not pass as
    // an empty path.
    EXPECT_THROW(eng::ReadJson(eng::Json::Parse(R"({"CoinSprite": {"path": "x"}})"), config, "config"), eng::LoadError);
}

TEST_F(AssetReferenceTest, TemplateReferencesInstantiateTheirRootComponent) {
    WriteContent("props/star.json", R"({"name": "Star", "components": [{"type": "Badge", "points": 3}]})");
    WriteContent("props/plain.json", R"({"name": "Plain"})");
    eng::Node* parent = eng::Node::Create("Tray");

    ResourcesTemplate<Badge> star;
    star.resourceFilePath = "props/star";
    std::vector<Badge*> made;
    star.Instantiate(parent, [&](Badge* b) { made.push_back(b); });
    star.Instantiate(parent, [&](Badge* b) { made.push_back(b); });
    EXPECT_TRUE(made.empty());
    Frames(1);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_NE(made[0], nullptr);
    EXPECT_NE(made[0], made[1]);  // one load, two copies
    EXPECT_EQ(made[1]->points, 3);
    EXPECT_EQ(made[0]->GetNode().Parent(), parent);

    // A root without the component gives nothing, and says why.
    ResourcesTemplate<Badge> plain;
    plain.resourceFilePath = "props/plain";
    // Starts as a real pointer, so that finding it null later proves the callback ran and was
    // given null.
    Badge* got = made[0];
    plain.Instantiate(parent, [&](Badge* b) { got = b; });
    Frames(2);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(NewErrors(), 1);
    // Still the two stars: the rejected plain copy is not left under the parent.
    EXPECT_EQ(parent->ChildCount(), 2u);

    // A parent that went away while the template loaded gets no copy.
    ResourcesTemplate<Badge> fresh;
    fresh.resourceFilePath = "props/star";
    eng::Node* doomed = eng::Node::Create("Doomed");
    got = made[0];
    // Asked from inside another answer, the load completes a frame later, after the parent's end.
    ResourcesMaterial glass = Glass();
    // The first frame answers glass, which starts the template's load and destroys the parent. The
    // second completes that load, finds the parent gone and answers null.
    glass.LoadAsset([&](std::shared_ptr<eng::Material>) {
        fresh.Instantiate(doomed, [&](Badge* b) { got = b; });
        eng::Node::Destroy(doomed);
    });
    Frames(1);
    EXPECT_EQ(got, made[0]);
    Frames(1);
    EXPECT_EQ(got, nullptr);
}

TEST(AssetPathTest, ProjectPathsBecomeLoaderPaths) {
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("game/Resources/Icons/Coin.png"), "Icons/Coin");
    // The path is cut after the first Resources folder, and the name at its first dot:
    // b/Resources/c.d.e becomes b/Resources/c.
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("a/Resources/b/Resources/c.d.e"), "b/Resources/c");
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("a/Resources/Icons/Coin"), "Icons/Coin");
    int errors = eng::log::ErrorCount();
    EXPECT_EQ(ResourcesAssetExt::GetResourceFilePath("game/Icons/Coin.png"), "");
    EXPECT_EQ(eng::log::ErrorCount(), errors + 1);
}

}  // namespace
