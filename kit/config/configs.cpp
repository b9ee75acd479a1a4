/*
 * Reads the configuration assets from JSON files and publishes them together through static
 * fields. Each file is parsed into a new object, and any load error becomes a message for the
 * caller. The fields are replaced only after the last file has been read.
 */
#include "kit/config/configs.h"

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"

namespace PellunKit::Configurations {

namespace {

// A fresh asset of type T read strictly from its file; throws LoadError.
template <class T>
std::shared_ptr<T> Read(const char* fieldName) {
    // For "GameConfigs" this gives "Assets/GameConfigs.json". Messages use this relative path,
    // while the file is opened below the content root.
    std::string relative = std::string("Assets/") + fieldName + ".json";
    std::string file = eng::Assets::Root() + "/" + relative;
    if (!eng::Assets::FileExists(file)) throw eng::LoadError(relative + ": the file is missing");
    eng::Json json;
    try {
        json = eng::Json::Parse(eng::Assets::ReadFile(file));
    } catch (const eng::JsonError& e) {
        // Parse errors are rethrown as LoadError because that is the one type Load catches; the
        // path is added so the message tells which file is bad.
        throw eng::LoadError(relative + ": " + e.what());
    }
    auto asset = std::make_shared<T>();
    eng::ReadJson(json, *asset, relative);
    return asset;
}

}  // namespace

bool Configs::Load(std::string& error) {
    try {
        auto app = Read<AppConfig>("AppConfigs");
        auto game = Read<GameConfig>("GameConfigs");
        auto level = Read<LevelConfig>("LevelConfigs");
        auto zandrillGame = Read<ZandrillGameConfig>("ZandrillGameConfigs");
        auto zandrillView = Read<ZandrillViewConfig>("ZandrillViewConfigs");
        auto remote = Read<RemoteAppConfig>("RemoteAppConfigs");
        auto testGame = Read<TestGameGameConfig>("TestGameGameConfigs");
        auto testView = Read<TestGameViewConfig>("TestGameViewConfigs");
        auto view = Read<ViewConfig>("ViewConfigs");
        auto optimization = Read<Korvane::GamePeformance::OptimizationConfig>("OptimizationConfigs");
        // Moving a shared_ptr cannot throw, so from here on the swap cannot stop halfway. Code
        // that kept its own shared_ptr from an earlier load still sees the old asset.
        AppConfigs = std::move(app);
        GameConfigs = std::move(game);
        LevelConfigs = std::move(level);
        ZandrillGameConfigs = std::move(zandrillGame);
        ZandrillViewConfigs = std::move(zandrillView);
        RemoteAppConfigs = std::move(remote);
        TestGameGameConfigs = std::move(testGame);
        TestGameViewConfigs = std::move(testView);
        ViewConfigs = std::move(view);
        OptimizationConfigs = std::move(optimization);
        return true;
    } catch (const eng::LoadError& e) {
        error = e.what();
        return false;
    }
}

// Zandrill() dereferences its field unchecked, so it must not be called after this until a Load
// succeeds.
void Configs::Clear() {
    AppConfigs.reset();
    GameConfigs.reset();
    LevelConfigs.reset();
    ZandrillGameConfigs.reset();
    ZandrillViewConfigs.reset();
    RemoteAppConfigs.reset();
    TestGameGameConfigs.reset();
    TestGameViewConfigs.reset();
    ViewConfigs.reset();
    OptimizationConfigs.reset();
}

}  // namespace PellunKit::Configurations
