#include "engine/assets/assets.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace eng {

namespace {
struct Loader {
    std::vector<std::string> extensions;
    Assets::LoadFn load;
};
struct PendingLoad {
    std::type_index type;
    std::string path;
    std::function<void(std::shared_ptr<Asset>)> done;
    uint64_t frame = 0;  // the frame that asked
};

std::string root = "content";
std::map<std::type_index, Loader>& Loaders() {
    static std::map<std::type_index, Loader> loaders;
    return loaders;
}
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
    return cache;
}
std::vector<PendingLoad> pending;
// Wall time a frame spends on loads that are not in the cache yet; a single load may take longer.
constexpr std::chrono::milliseconds kStepBudget{6};
bool spreadLoads = true;

bool IsCached(std::type_index type, const std::string& path) { return Cache().contains({type, path}); }

bool HasExtension(std::string_view path) {
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

void RegisterBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    Assets::RegisterLoader<TextAsset>({".txt", ".csv", ".json", ".md"},
                                      [](const std::string& file, const std::string&) {
                                          auto a = std::make_shared<TextAsset>();
                                          std::ifstream in(file, std::ios::binary);
                                          std::ostringstream s;
                                          s << in.rdbuf();
                                          a->text = s.str();
                                          return a;
                                      });
    Assets::RegisterLoader<JsonAsset>({".json"}, [](const std::string& file, const std::string&) {
        auto a = std::make_shared<JsonAsset>();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        try {
            a->json = Json::Parse(s.str());
        } catch (const JsonError& e) {
            throw LoadError(file + ": " + e.what());
        }
        return a;
    });
}
}  // namespace

void Assets::SetRoot(std::string folder) {
    root = std::move(folder);
    ClearCache();
}

const std::string& Assets::Root() { return root; }

bool Assets::FileExists(const std::string& file) {
    std::ifstream in(file);
    return in.good();
}

std::string Assets::ReadText(std::string_view relativeFile) { return ReadFile(root + "/" + std::string(relativeFile)); }

std::string Assets::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError("cannot read " + file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Json Assets::ParseJsonFile(const std::string& file) {
    try {
        return Json::Parse(ReadFile(file));
    } catch (const JsonError& e) {
        throw LoadError(file + ": " + e.what());
    }
}

void Assets::AddLoader(std::type_index type, std::vector<std::string> extensions, LoadFn load) {
    Loaders()[type] = Loader{std::move(extensions), std::move(load)};
}

std::string Assets::ResolveErased(std::type_index type, std::string_view path) {
    RegisterBuiltIns();
    auto it = Loaders().find(type);
    if (it == Loaders().end()) return {};
    std::string base = root + "/" + std::string(path);
    if (HasExtension(path) && FileExists(base)) return base;
    for (const auto& ext : it->second.extensions)
        if (FileExists(base + ext)) return base + ext;
    return {};
}

std::shared_ptr<Asset> Assets::LoadErased(std::type_index type, std::string_view path) {
    RegisterBuiltIns();
    auto key = std::make_pair(type, std::string(path));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) throw LoadError("no loader for the asset type of '" + std::string(path) + "'");
    std::string file = ResolveErased(type, path);
    if (file.empty()) return nullptr;
    std::shared_ptr<Asset> asset = loader->second.load(file, std::string(path));
    if (asset) asset->_path = std::string(path);
    cache[key] = asset;
    return asset;
}

void Assets::LoadAsyncErased(std::type_index type, std::string_view path,
                             std::function<void(std::shared_ptr<Asset>)> done) {
    pending.push_back({type, std::string(path), std::move(done), Time::FrameCount()});
}

void Assets::SetSpreadLoads(bool spread) { spreadLoads = spread; }

void Assets::Step() {
    // Answers what was asked for before this frame, in the order asked; requests made during it (the callbacks'
    // too) wait for the next, so that a caller is never answered in the frame that asked. Once a frame has spent
    // its budget on loading, only answers already in the cache go on; the rest wait for the next frame, so that a
    // level asking for dozens of models at once spreads their building over a few frames instead of stalling one.
    const auto start = std::chrono::steady_clock::now();
    size_t due = 0;
    while (due < pending.size() && pending[due].frame < Time::FrameCount()) ++due;
    std::vector<PendingLoad> batch(std::make_move_iterator(pending.begin()),
                                   std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(due)));
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(due));
    size_t answered = 0;
    for (; answered < batch.size(); ++answered) {
        PendingLoad& p = batch[answered];
        if (spreadLoads && answered > 0 && std::chrono::steady_clock::now() - start > kStepBudget &&
            !IsCached(p.type, p.path))
            break;
        std::shared_ptr<Asset> asset;
        try {
            asset = LoadErased(p.type, p.path);
        } catch (const std::exception& e) {
            log::Error("{}", e.what());
        }
        try {
            p.done(asset);
        } catch (const std::exception& e) {
            log::Error("asset callback for '{}': {}", p.path, e.what());
        }
    }
    // The rest are answered first next frame, ahead of what was asked during this one.
    pending.insert(pending.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(answered)),
                   std::make_move_iterator(batch.end()));
}

void Assets::ClearCache() {
    Cache().clear();
    pending.clear();
}

}  // namespace eng
