#pragma once
// References to assets in the content folder, as configuration and screens hold them: a small record that
// names the asset and loads it in the background the first time someone asks. The result is cached, so later
// requests are answered at once; requests that arrive while the load runs wait and are answered, in order,
// when it completes. A load that finds nothing answers everyone, then and later, with the empty value.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

template <class T>
class ResourcesAsset {
  public:
    using AssetLoadingEvent = std::function<void(std::shared_ptr<T>)>;

    std::string fileName;          // the asset's file name, for display and messages
    std::string fileGuid;          // the authoring tools' identifier of the file
    std::string resourceFilePath;  // the path below the content folder, without extension ("icons/coin")
    std::string filePath;          // the file's full project path
    ENG_FIELDS(fileName, fileGuid, resourceFilePath, filePath)

    // An empty reference, for data to fill.
    ResourcesAsset() = default;
    // A copy names the same asset and keeps a cache of its own.
    ResourcesAsset(const ResourcesAsset& other)
        : fileName(other.fileName),
          fileGuid(other.fileGuid),
          resourceFilePath(other.resourceFilePath),
          filePath(other.filePath) {}
    ResourcesAsset& operator=(const ResourcesAsset& other) {
        if (this == &other) return *this;
        fileName = other.fileName;
        fileGuid = other.fileGuid;
        resourceFilePath = other.resourceFilePath;
        filePath = other.filePath;
        _state = std::make_shared<State>();
        return *this;
    }

    // The named file's parts.
    const std::string& FileName() const { return fileName; }
    const std::string& FileGuid() const { return fileGuid; }
    const std::string& ResourceFilePath() const { return resourceFilePath; }
    const std::string& FullFilePath() const { return filePath; }
    // The cached asset; empty until a load has completed with one.
    const std::shared_ptr<T>& LoadedFile() const { return _state->loadedFile; }
    // True once the first load has started.
    bool IsLoadingFile() const { return _state->isLoadingFile; }

    // Answers `loadCallback` with the referenced asset.
    void LoadAsset(AssetLoadingEvent loadCallback) { LoadAsset(resourceFilePath, std::move(loadCallback)); }
    // Answers `loadCallback` with the asset at `resourcesPath`: before returning when the load has completed,
    // else in the frame that completes it.
    void LoadAsset(std::string_view resourcesPath, AssetLoadingEvent loadCallback) {
        State& s = *_state;
        if (s.done) {
            if (loadCallback) loadCallback(s.loadedFile);
            return;
        }
        if (loadCallback) s.onAssetLoadedCallback.push_back(std::move(loadCallback));
        if (s.isLoadingFile) return;
        s.isLoadingFile = true;
        // The load holds the state itself, so that whoever asked is answered even if this record is gone.
        eng::Assets::LoadAsync<T>(resourcesPath, [state = _state](std::shared_ptr<T> asset) {
            state->loadedFile = asset;
            state->done = true;
            auto waiting = std::move(state->onAssetLoadedCallback);
            state->onAssetLoadedCallback.clear();
            for (auto& callback : waiting) eng::Guarded("asset request", [&] { callback(asset); });
        });
    }

  private:
    struct State {
        std::shared_ptr<T> loadedFile;
        bool isLoadingFile = false;
        bool done = false;
        std::vector<AssetLoadingEvent> onAssetLoadedCallback;  // in the order asked, the first caller first
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

class ResourcesSprite : public ResourcesAsset<eng::Sprite> {};
class ResourcesTexture : public ResourcesAsset<eng::Texture> {};
class ResourcesTexture2D : public ResourcesAsset<eng::Texture> {};
class ResourcesMaterial : public ResourcesAsset<eng::Material> {
  public:
    // Loads the material and, when it arrives, makes it the renderer's shared material in slot `index` (the
    // renderer may be gone by then).
    void SetMaterial(eng::MeshRenderer* renderer, int index = 0) {
        LoadAsset([target = eng::Handle<eng::MeshRenderer>(renderer), index](std::shared_ptr<eng::Material> m) {
            if (eng::MeshRenderer* r = target.Get()) r->SetSharedMaterial(index, std::move(m));
        });
    }
};

// A reference to an object template whose root carries the component T.
template <class T>
class ResourcesTemplate : public ResourcesAsset<eng::Template> {
  public:
    // Loads the template (once) and answers `done` with the T of a new copy under `parent` (a root of the
    // active scene when null); nullptr when there is no template, its root has no T, or the parent is gone
    // by then.
    void Instantiate(eng::Node* parent, std::function<void(T*)> done) {
        LoadAsset([parentHandle = eng::Handle<eng::Node>(parent), hadParent = parent != nullptr,
                   done = std::move(done)](std::shared_ptr<eng::Template> t) {
            T* copy = t && (!hadParent || parentHandle) ? InstantiateCopy(*t, parentHandle.Get()) : nullptr;
            if (done) done(copy);
        });
    }
    // A new copy of a loaded template under `parent`, as its root's T; nullptr, with an error logged, when the
    // root has no T.
    static T* InstantiateCopy(const eng::Template& t, eng::Node* parent) {
        eng::Node* root = eng::Instantiate(t, parent);
        if (!root) return nullptr;
        if (T* c = root->GetComponent<T>()) return c;
        eng::log::Error("the template '{}' has no such component at its root", t.file);
        eng::Node::Destroy(root);
        return nullptr;
    }
};

class ResourcesAssetExt {
  public:
    // The loader's path for a project path: what follows "/Resources/", up to the first '.' after it.
    // Logs an error and gives the empty text for a path outside that folder.
    static std::string GetResourceFilePath(std::string_view path);
};
