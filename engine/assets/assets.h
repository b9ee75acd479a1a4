#pragma once
// Assets by path under the content folder, as a phone engine's resource folder works: a path without an
// extension ("icons/coin") finds the file by the extensions registered for the type. Loads are cached;
// a background load answers in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/reflect.h"
#include "engine/scene/object.h"

namespace eng {

class Asset {
  public:
    virtual ~Asset() = default;
    // The path it was loaded by, such as "icons/coin".
    const std::string& Path() const { return _path; }

  private:
    friend class Assets;
    std::string _path;
};

// A file's text.
class TextAsset : public Asset {
  public:
    std::string text;
};

// A parsed JSON file (configuration, tables, templates).
class JsonAsset : public Asset {
  public:
    Json json;
};

class Assets {
  public:
    using LoadFn = std::function<std::shared_ptr<Asset>(const std::string& file, const std::string& path)>;

    // The content folder; relative paths are looked up below it.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // Declares how files become assets of type T; `extensions` (".json") are tried in order.
    template <class T>
    static void RegisterLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(const std::string& file, const std::string& path)> load) {
        AddLoader(typeid(T), std::move(extensions),
                  [load = std::move(load)](const std::string& f, const std::string& p) -> std::shared_ptr<Asset> {
                      return load(f, p);
                  });
    }

    // The asset at `path`, from the cache or loaded now; nullptr when there is none.
    // A file that exists but cannot be read throws LoadError.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // As Load, but a missing asset throws LoadError naming the path.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        auto a = Load<T>(path);
        if (!a) throw LoadError("no asset at '" + std::string(path) + "' in " + Root());
        return a;
    }
    // Loads in the background and answers `done` in a later frame (with nullptr when there is none).
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
        LoadAsyncErased(typeid(T), path, [done = std::move(done)](std::shared_ptr<Asset> a) {
            if (done) done(std::dynamic_pointer_cast<T>(a));
        });
    }
    // As LoadAsync, for an object that waits for it: the answer is dropped when `owner` is destroyed first.
    template <class T, class O>
    static void LoadAsync(std::string_view path, O* owner, std::function<void(std::shared_ptr<T>)> done) {
        LoadAsync<T>(path, [h = Handle<O>(owner), done = std::move(done)](std::shared_ptr<T> a) {
            if (h && done) done(std::move(a));
        });
    }
    // The full file name for `path` and type T, or an empty text when no file exists.
    template <class T>
    static std::string Resolve(std::string_view path) {
        return ResolveErased(typeid(T), path);
    }

    // Reads a file below the content folder; throws LoadError when it cannot.
    static std::string ReadText(std::string_view relativeFile);
    // Reads a file by its full name, for loaders; throws LoadError when it cannot.
    static std::string ReadFile(const std::string& file);
    // Parses a JSON file by its full name, for loaders; throws LoadError naming the file and the place.
    static Json ParseJsonFile(const std::string& file);
    static bool FileExists(const std::string& file);
    // Whether a frame stops answering loads not yet cached once it has spent its few milliseconds on them (on by
    // default, so that a level asking for dozens of models does not stall a frame). Off, every due load is
    // answered in its frame, whatever the machine's speed: a recorded run on a virtual clock then plays the same
    // again.
    static void SetSpreadLoads(bool spread);
    // Answers background loads whose frame has come; called by the frame loop.
    static void Step();
    // Forgets every cached asset.
    static void ClearCache();

  private:
    static void AddLoader(std::type_index type, std::vector<std::string> extensions, LoadFn load);
    static std::shared_ptr<Asset> LoadErased(std::type_index type, std::string_view path);
    static void LoadAsyncErased(std::type_index type, std::string_view path,
                                std::function<void(std::shared_ptr<Asset>)> done);
    static std::string ResolveErased(std::type_index type, std::string_view path);
};

// Asset fields in data are paths.
template <class T>
struct Serializer<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
        if (j.IsNull()) {
            v.reset();
            return;
        }
        const std::string& path = j.AsString();
        v = Assets::Load<T>(path);
        if (!v) ctx.Fail("no asset at '" + path + "'");
    }
    static Json Write(const std::shared_ptr<T>& v, const WriteContext&) { return v ? Json(v->Path()) : Json(); }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap&) { to = from; }
};

}  // namespace eng
