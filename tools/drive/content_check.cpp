/*
 * Loads and builds the game's content without playing it and writes out what fails.
 * RunContentCheck launches the game through a Driver, then passes one ContentReport through the
 * asset, reference, toy and table checks, and ends with a JSON summary. The launch has to come
 * first, because the later checks read the loaded configuration. Failures to load or build are
 * caught item by item, so one bad file does not hide the problems of the next.
 */
#include "tools/drive/content_check.h"

#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/fx/animator_controller.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "kit/config/configs.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_data.h"
#include "match/live_ops/mini_live_ops_prop.h"
#include "match/power_ups/power_up.h"
#include "match/props/premium_prop_menu_object.h"
#include "match/props/prop.h"
#include "tools/drive/content_check_parts.h"
#include "tools/drive/content_report.h"

namespace quorrel::drive {

namespace fs = std::filesystem;
using PellunKit::Configurations::Configs;

// Counts the problem and prints it; an empty field drops out together with its colon. File
// "Sounds.json" with an empty field and the text "the clip table is missing" gives
// "content/Sounds.json: the clip table is missing".
void ContentReport::Error(const std::string& file, const std::string& field, const std::string& what) {
    ++_errors;
    _out << "content/" << file << ": " << (field.empty() ? "" : field + ": ") << what << "\n";
}

// Some load errors already begin with the file's name. Those are printed as they are so that the
// name does not appear twice; the others get it from Error. Either way the problem is counted
// once.
void ContentReport::LoadFailure(const std::string& file, const std::string& message) {
    if (message.starts_with(file)) {
        ++_errors;
        _out << "content/" << message << "\n";
    } else {
        Error(file, "", message);
    }
}

namespace {

// The files below `folder` of the content, as paths relative to the content folder, in a stable order.
std::vector<fs::path> FilesIn(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> out;
    const fs::path root = eng::Assets::Root();
    // A folder that does not exist gives an empty list, not a problem; without this test the
    // iterator below would throw.
    if (!fs::is_directory(root / folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file()) continue;
        // The comparison includes the dot and is case-sensitive, so ".json" does not match a file
        // ending in ".JSON".
        for (const char* extension : extensions)
            if (entry.path().extension() == extension) out.push_back(fs::relative(entry.path(), root));
    }
    // Directory iteration has no defined order; sorting keeps the lines of two runs comparable.
    std::sort(out.begin(), out.end());
    return out;
}

// The asset path of a file: relative, without its extension ("models/toys/apple").
std::string AssetPath(const fs::path& file) { return (file.parent_path() / file.stem()).generic_string(); }

// Loads every file of a folder as T; a file that is not one, or cannot be read, is a problem.
template <class T>
void LoadAll(ContentReport& report, const std::string& folder, std::initializer_list<const char*> extensions,
             const char* kind) {
    // The try block sits inside the loop so that a file that throws is reported and the loop goes
    // on to the next one.
    for (const fs::path& file : FilesIn(folder, extensions)) {
        try {
            if (!eng::Assets::Load<T>(AssetPath(file)))
                report.Error(file.generic_string(), "", "not a " + std::string(kind));
        } catch (const std::exception& e) {
            report.LoadFailure(file.generic_string(), e.what());
        }
    }
}

// Builds a template without a scene, so that no component wakes; the tree is freed again at once.
void BuildTemplate(ContentReport& report, const fs::path& file) {
    const std::string name = file.generic_string();
    try {
        auto t = eng::Assets::Load<eng::Template>(AssetPath(file));
        if (!t) {
            report.Error(name, "", "not a template");
            return;
        }
        // The built tree is not kept. The call is made for the exception it throws when the
        // template is faulty.
        eng::BuildDetached(t->json, name);
    } catch (const std::exception& e) {
        report.LoadFailure(name, e.what());
    }
}

// Builds a scene into a scene of its own with every root switched off, so that its references are wired as a
// load wires them but no game code runs.
void BuildSceneFile(ContentReport& report, const fs::path& file) {
    const std::string name = file.generic_string();
    try {
        auto asset = eng::Assets::Load<eng::JsonAsset>(AssetPath(file));
        if (!asset) {
            report.Error(name, "", "not a scene");
            return;
        }
        eng::Json description = asset->json;
        // A description without a "roots" array goes to BuildScene unchanged, which leaves it to
        // the builder to accept or refuse it.
        if (eng::Json* roots = description.Find("roots"); roots && roots->IsArray())
            for (auto& root : roots->AsArray())
                if (root.IsObject()) root.Set("active", false);
        eng::Scene scene("content check");
        eng::BuildScene(description, name, scene);
    } catch (const std::exception& e) {
        report.LoadFailure(name, e.what());
    }
}

// A reference to an object template, with the component its root must carry.
template <class R>
struct TemplateRef : std::false_type {};
// Matches only ResourcesTemplate references and exposes the component type they were declared
// with. Other references keep the false default, and Check then only loads their asset.
template <class C>
struct TemplateRef<ResourcesTemplate<C>> : std::true_type {
    using Component = C;
};

// References are recognised by shape: a type with both of these accessors counts as one, whatever
// its class. A new reference type without them would be walked as plain data and never checked.
template <class T>
concept AssetRef = requires(const T& t) {
    t.ResourceFilePath();
    t.LoadedFile();
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Walks a configuration asset's declared fields and checks each asset reference in it.
struct ReferenceWalker {
    ContentReport& report;
    std::string file;
    // The dotted path of the value being visited, as it will appear in a report, for example
    // "PropsPacksData[2].PropsPrefabs[0]".
    std::string field;

    // VisitFields calls this for a declared field. The path grows by the field's name for the time
    // of the walk and is put back afterwards, so that sibling fields start from the same prefix.
    template <class F>
    void operator()(const char* name, F& value) {
        const std::string outer = field;
        field = outer.empty() ? std::string(name) : outer + "." + name;
        Walk(value);
        field = outer;
    }

    // The order of the cases matters: a reference is checked before the test for fields, so it is
    // never opened up as a structure. Vectors and structures recurse, which reaches references at
    // any depth; numbers, strings and other plain values match no case and are passed over.
    template <class T>
    void Walk(T& value) {
        if constexpr (AssetRef<T>) {
            Check(value);
        } else if constexpr (IsVector<T>::value) {
            const std::string outer = field;
            for (size_t i = 0; i < value.size(); ++i) {
                field = outer + "[" + std::to_string(i) + "]";
                Walk(value[i]);
            }
            field = outer;
        } else if constexpr (eng::HasFields<T>) {
            value.VisitFields(*this);
        }
    }

    template <class R>
    void Check(const R& ref) {
        using Asset = typename std::remove_cvref_t<decltype(ref.LoadedFile())>::element_type;
        // The type to load comes from the pointer LoadedFile returns, so an existing file of
        // another type is caught as well as a missing one.
        const std::string& path = ref.ResourceFilePath();
        if (path.empty()) return;  // a setting left empty names nothing
        try {
            auto asset = eng::Assets::Load<Asset>(path);
            if (!asset) {
                report.Error(file, field, "no asset at '" + path + "'");
                return;
            }
            if constexpr (TemplateRef<R>::value) {
                // Loading shows only that the template exists. Its tree has to be built before the
                // root can be asked for the component the reference promises.
                auto root = eng::BuildDetached(asset->json, asset->file);
                if (!root->template GetComponent<typename TemplateRef<R>::Component>())
                    report.Error(file, field, "'" + path + "' has no " + ComponentName<R>() + " at its root");
            }
        } catch (const std::exception& e) {
            report.Error(file, field, e.what());
        }
    }

    template <class R>
    static std::string ComponentName() {
        using C = typename TemplateRef<R>::Component;
        // Further components used in template references need a line here to be named in reports;
        // until then they get the general wording at the end.
        if constexpr (std::is_same_v<C, Pellun::Casual::Quorrel::Prop>) return "Prop";
        if constexpr (std::is_same_v<C, Pellun::Casual::Quorrel::PowerUp>) return "PowerUp";
        if constexpr (std::is_same_v<C, Pellun::Casual::Quorrel::MiniLiveOpsProp>) return "MiniLiveOpsProp";
        if constexpr (std::is_same_v<C, ::PremiumPropMenuObject>) return "PremiumPropMenuObject";
        return "component of its kind";
    }
};

template <class T>
void WalkAsset(ContentReport& report, const char* name, T& asset) {
    // The name is used only to form the file shown in reports, so it has to match the asset passed
    // beside it.
    ReferenceWalker walker{report, std::string("Assets/") + name + ".json", ""};
    asset.VisitFields(walker);
}

}  // namespace

void CheckAssetFiles(ContentReport& report) {
    LoadAll<eng::Model>(report, "models", {".json"}, "model");
    LoadAll<eng::Material>(report, "materials", {".json"}, "material");
    LoadAll<eng::Sprite>(report, "sprites", {".svg", ".png"}, "sprite");
    LoadAll<eng::Sprite>(report, "fx", {".svg", ".png"}, "sprite");
    LoadAll<eng::AudioClip>(report, "sounds", {".json"}, "sound");
    LoadAll<eng::AnimatorController>(report, "animators", {".json"}, "animator");
    LoadAll<HapticPatternPreset>(report, "haptics", {".json"}, "haptic pattern");
    LoadAll<eng::Font>(report, "fonts", {".otf", ".ttf"}, "font");
    LoadAll<eng::JsonAsset>(report, "styles", {".json"}, "style sheet");
    // The "fx" folder is read twice: its images are loaded as sprites above, and its JSON files
    // are built as templates here.
    for (const char* folder : {"prefabs", "screens", "fx"})
        for (const fs::path& file : FilesIn(folder, {".json"})) BuildTemplate(report, file);
    for (const fs::path& file : FilesIn("scenes", {".json"})) BuildSceneFile(report, file);
}

void CheckConfigReferences(ContentReport& report) {
    // The configuration pointers are dereferenced without a test, so this may run only after a
    // successful launch.
    WalkAsset(report, "AppConfigs", *Configs::AppConfigs);
    WalkAsset(report, "GameConfigs", *Configs::GameConfigs);
    WalkAsset(report, "LevelConfigs", *Configs::LevelConfigs);
    WalkAsset(report, "ZandrillGameConfigs", *Configs::ZandrillGameConfigs);
    WalkAsset(report, "ZandrillViewConfigs", *Configs::ZandrillViewConfigs);
    WalkAsset(report, "RemoteAppConfigs", *Configs::RemoteAppConfigs);
    WalkAsset(report, "ViewConfigs", *Configs::ViewConfigs);
    WalkAsset(report, "OptimizationConfigs", *Configs::OptimizationConfigs);

    std::shared_ptr<SoundsData> sounds;
    try {
        sounds = eng::Assets::Load<SoundsData>("Sounds");
        if (!sounds) report.Error("Sounds.json", "", "the clip table is missing");
    } catch (const std::exception& e) {
        report.LoadFailure("Sounds.json", e.what());
    }
    // Without the table every sound would be reported as missing; the one failure above already
    // says it.
    if (!sounds) return;
    // The null pointer carries only the type, to select the enum's table. A sound passes with
    // either a single clip or a non-empty list of clips.
    for (const auto& [value, name] : EngEnumTable(static_cast<SoundType*>(nullptr)).entries) {
        const auto type = static_cast<SoundType>(value);
        if (!sounds->GetClip(type) && sounds->GetClips(type).empty())
            report.Error("Sounds.json", name, "no clip for this sound");
    }
}

eng::Json RunContentCheck(Options options, std::ostream& out) {
    ContentReport report(out);
    // Both counts start at zero and stay so when the launch fails, so the summary has the same
    // keys either way.
    KindCounts kinds;
    TableCounts tables;
    options.checkData = false;
    Driver driver(std::move(options));
    std::string error;
    // Starting the game registers its types and reads the configuration; no frame runs, so no scene loads.
    if (driver.Launch(error)) {
        CheckAssetFiles(report);
        CheckConfigReferences(report);
        kinds = CheckProps(report);
        tables = CheckTables(report);
    } else {
        // A failed launch counts as a problem too, so the summary never shows zero errors for
        // checks that did not run.
        report.LoadFailure("Assets", error);
    }
    driver.Close();
    eng::Json summary = eng::Json::MakeObject();
    summary.Set("ordinary_kinds", kinds.ordinary);
    summary.Set("themed_kinds", kinds.themed);
    summary.Set("premium_kinds", kinds.premium);
    summary.Set("levels", tables.levels);
    summary.Set("daily_levels", tables.dailyLevels);
    summary.Set("errors", report.Errors());
    out << summary.Dump() << std::endl;
    return summary;
}

}  // namespace quorrel::drive
