#pragma once
// Scenes: sets of root nodes, loaded from content/scenes/<Name>.json by build index or by name,
// alone or additively, at once or in the background with activation held back.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

class Scene {
  public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    // Makes a detached node a root of this scene and activates it.
    Node* AddRoot(std::unique_ptr<Node> node);
    // Adds several roots, then activates them in order, so that each one's Awake sees all of them.
    void AddRoots(std::vector<std::unique_ptr<Node>> nodes);
    // The node at "Root/Child/..." or nullptr.
    Node* Find(std::string_view path) const;
    // The first component of type T, depth first over the roots.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : _roots)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

  private:
    friend class Node;
    friend class SceneManager;
    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    std::vector<std::unique_ptr<Node>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// The progress of a background load or unload.
class AsyncOperation {
  public:
    // 0..1; a load holds at 0.9 while activation is not allowed.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // While false, a finished load waits at 0.9 without activating.
    bool allowSceneActivation = true;
    // Called once when the operation is done.
    void OnCompleted(std::function<void()> callback);

  private:
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
    int _framesLeft = 0;
    std::vector<std::function<void()>> _callbacks;
};

class SceneManager {
  public:
    // The scene names in build order; index i loads content/scenes/<names[i]>.json.
    static void SetBuildList(std::vector<std::string> names);
    static const std::vector<std::string>& BuildList();

    // Loads a scene at the end of this frame.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene over the next frames; it activates once done and allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene over the next frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // An empty scene made in code, added to the loaded ones (tests, tools).
    static Scene* CreateScene(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int index);
    static size_t SceneCount();
    static Scene* GetSceneAt(size_t index);
    // The scene that DontDestroyOnLoad moves nodes into.
    static Scene* PersistentScene();
    // The first component of type T in any loaded scene.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (size_t i = 0; i < SceneCount(); ++i)
            if (T* t = GetSceneAt(i)->FindComponent<T>(includeInactive)) return t;
        return nullptr;
    }

    // Calls `listener` after every scene load has built its nodes; the returned id removes it again.
    static int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Called by the frame loop: advances pending loads and unloads.
    static void Step();
    // Destroys every scene, for a full teardown of the application.
    static void Shutdown();

  private:
    static void Activate(const std::string& name, int buildIndex, LoadSceneMode mode);
};

}  // namespace eng
