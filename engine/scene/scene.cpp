/*
 * Holds the loaded scenes and the queue of loads and unloads that changes them. Load requests only
 * append to the queue; Step, meant to be called repeatedly, takes operations from its front, so
 * scenes are not replaced in the middle of the caller's code. A load reads the description,
 * unloads the old scenes in single mode, builds the new one and then tells the listeners. The
 * persistent scene is kept apart from the loaded list, which is why single-mode loads leave it
 * alone.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/assets.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/runner.h"
#include "engine/scene/template.h"

namespace eng {

namespace {
std::vector<std::unique_ptr<Scene>> loaded;
std::unique_ptr<Scene> persistent;
Scene* active = nullptr;
std::vector<std::string> buildList;

// Immediate loads carry a null op, so only the background path in Step may dereference it.
struct PendingOp {
    enum class Kind { Load, Unload } kind;
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool immediate;
};
std::deque<PendingOp> pendingOps;
std::vector<std::pair<int, std::function<void(Scene&, LoadSceneMode)>>> loadedListeners;
int nextListenerId = 0;

// Gives -1 for a name outside the build list; such a scene can still be loaded by name.
int IndexOf(std::string_view name) {
    for (size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == name) return static_cast<int>(i);
    return -1;
}

void Unload(Scene* scene) {
    for (auto& r : scene->Roots()) DestroyQueue::TearDown(*r);
    auto it = std::find_if(loaded.begin(), loaded.end(), [&](auto& s) { return s.get() == scene; });
    if (it == loaded.end()) return;
    // Holds the scene until the function returns, so its nodes are freed only after it has left
    // the list and active points elsewhere.
    std::unique_ptr<Scene> gone = std::move(*it);
    loaded.erase(it);
    if (active == scene) active = loaded.empty() ? nullptr : loaded.front().get();
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    // Roots are torn down by the unload; freeing them here runs no game code.
    _roots.clear();
}

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
    Node* raw = node.get();
    raw->_parent = nullptr;
    raw->SetSceneRecursive(this);
    _roots.push_back(std::move(node));
    raw->MarkWorldDirty();
    // Comes last, when parent, scene and ownership are all in place, because activation can run
    // component code.
    raw->RefreshActive();
    return raw;
}

void Scene::AddRoots(std::vector<std::unique_ptr<Node>> nodes) {
    bool wasLoaded = _loaded;
    _loaded = false;
    // Handles rather than pointers, since refreshing one root may run code that frees another. The
    // refresh waits until every root has been added.
    std::vector<Handle<Node>> added;
    for (auto& n : nodes) added.emplace_back(AddRoot(std::move(n)));
    _loaded = wasLoaded;
    for (auto& h : added)
        if (Node* n = h.Get()) n->RefreshActive();
}

// For "A/B/C" the first root named "A" is asked for "B/C"; later roots of the same name are not
// tried.
Node* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : _roots)
        if (r->Name() == first) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // A callback added after completion runs at once, within this call.
    if (_done) {
        callback();
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void SceneManager::SetBuildList(std::vector<std::string> names) { buildList = std::move(names); }
const std::vector<std::string>& SceneManager::BuildList() { return buildList; }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // A bad index throws here, at the caller, whereas a name without a scene file fails only
    // later, in Step.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size()))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    pendingOps.push_back({PendingOp::Kind::Load, buildList[buildIndex], buildIndex, mode, nullptr, true});
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    pendingOps.push_back({PendingOp::Kind::Load, std::string(name), IndexOf(name), mode, nullptr, true});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size()))
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    return LoadSceneAsync(buildList[buildIndex], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->_framesLeft = 3;  // read, parse and build are spread over a few frames, as a real background load is
    pendingOps.push_back({PendingOp::Kind::Load, std::string(name), IndexOf(name), mode, op, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_framesLeft = 1;
    pendingOps.push_back(
        {PendingOp::Kind::Unload, std::string(name), IndexOf(name), LoadSceneMode::Additive, op, false});
    return op;
}

Scene* SceneManager::CreateScene(std::string_view name) {
    loaded.push_back(std::make_unique<Scene>(std::string(name), IndexOf(name)));
    Scene* s = loaded.back().get();
    if (!active) active = s;
    return s;
}

Scene* SceneManager::GetActiveScene() { return active; }

// Accepts only scenes in the loaded list, so the persistent scene is refused.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : loaded)
        if (s.get() == scene) {
            active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : loaded)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) {
    for (auto& s : loaded)
        if (s->BuildIndex() == index) return s.get();
    return nullptr;
}

size_t SceneManager::SceneCount() { return loaded.size() + (persistent ? 1 : 0); }

// The persistent scene comes after the loaded ones: with two loaded it is at index 2.
Scene* SceneManager::GetSceneAt(size_t index) {
    if (index < loaded.size()) return loaded[index].get();
    return persistent.get();
}

Scene* SceneManager::PersistentScene() {
    if (!persistent) persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return persistent.get();
}

void SceneManager::Activate(const std::string& name, int buildIndex, LoadSceneMode mode) {
    std::string file = "scenes/" + name + ".json";
    auto description = Assets::Load<JsonAsset>(file);
    // Checked before anything is unloaded, so a missing scene leaves the current ones standing.
    if (!description) throw LoadError("no scene '" + name + "' (" + Assets::Root() + "/" + file + ")");
    if (mode == LoadSceneMode::Single) {
        while (!loaded.empty()) Unload(loaded.back().get());
    }
    loaded.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene* scene = loaded.back().get();
    // Set before building, so that nodes created without a parent meanwhile land in the new scene.
    // An additive load keeps the existing active scene.
    if (mode == LoadSceneMode::Single || !active) active = scene;
    BuildScene(description->json, file, *scene);
    // A listener may add or remove listeners while being called.
    auto listeners = loadedListeners;
    // Since the copy is walked, a listener removed during this round is still called in it.
    for (auto& entry : listeners) Guarded("scene loaded", [&] { entry.second(*scene, mode); });
#if defined(__GLIBC__)
    // What the old scene and the load let go goes back to the system now, rather than staying resident for reuse.
    malloc_trim(0);
#endif
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    // Ids start at 1.
    loadedListeners.emplace_back(++nextListenerId, std::move(listener));
    return nextListenerId;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(loadedListeners, [id](const auto& e) { return e.first == id; });
}

void SceneManager::Step() {
    // Immediate loads all happen now; background operations one at a time, in order.
    while (!pendingOps.empty() && pendingOps.front().immediate) {
        // Taken off the queue before activation, which may queue further loads or throw; a failed
        // load is therefore not repeated.
        PendingOp op = std::move(pendingOps.front());
        pendingOps.pop_front();
        Activate(op.name, op.buildIndex, op.mode);
    }
    if (pendingOps.empty()) return;
    PendingOp& op = pendingOps.front();
    AsyncOperation& a = *op.op;
    // A load starts with 3 frames, so progress reads about 0.3, 0.6 and 0.9 on three steps, and
    // the fourth can activate it.
    if (a._framesLeft > 0) {
        --a._framesLeft;
        a._progress = std::min(0.9f, a._progress + 0.3f);
        return;
    }
    // The finished load waits at the front, holding back everything queued behind it, until
    // activation is allowed.
    if (op.kind == PendingOp::Kind::Load && !a.allowSceneActivation) {
        a._progress = 0.9f;
        return;
    }
    // Moved out because op refers into the deque and dies with pop_front.
    PendingOp done = std::move(op);
    pendingOps.pop_front();
    try {
        if (done.kind == PendingOp::Kind::Load) {
            Activate(done.name, done.buildIndex, done.mode);
        } else if (Scene* s = GetSceneByName(done.name)) {
            Unload(s);
        }
    } catch (...) {
        // A failure also marks the operation done, so code polling it stops waiting, but its
        // callbacks are skipped.
        done.op->_progress = 1;
        done.op->_done = true;
        throw;
    }
    done.op->_progress = 1;
    done.op->_done = true;
    // With _done already set, a callback that registers another runs it directly instead of
    // growing the vector being walked.
    for (auto& cb : done.op->_callbacks) cb();
    done.op->_callbacks.clear();
}

void SceneManager::Shutdown() {
    pendingOps.clear();
    while (!loaded.empty()) Unload(loaded.back().get());
    if (persistent) {
        // Unload searches only the loaded list, so the persistent roots get their teardown here
        // before being freed.
        for (auto& r : persistent->Roots()) DestroyQueue::TearDown(*r);
        persistent.reset();
    }
    active = nullptr;
}

}  // namespace eng
