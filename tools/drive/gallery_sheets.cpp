#include "tools/drive/gallery_sheets.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tools/drive/gallery.h"

namespace quorrel::drive {

namespace {

namespace fs = std::filesystem;

// Two layers nothing in the game draws on: the sheet's cards and labels, and the models over them.
constexpr int kCardLayer = 30;
constexpr int kModelLayer = 31;
// Above every camera of the game, so that a sheet covers whatever is open.
constexpr float kCameraDepth = 1000;
// Canvas units per screen pixel: the cards' rounded corners keep a size that suits small cells.
constexpr float kUnitsPerPixel = 2;
// World units per screen pixel in front of the models' camera.
constexpr float kWorldPerPixel = 0.01f;

// The sides each toy is seen from: turned about its upright, the whole tipped a little towards the viewer.
constexpr float kTurns[] = {-35, 55, 160};
constexpr float kTip = 18;

const eng::Color kInk{0.13f, 0.15f, 0.27f, 1};
const eng::Color kCard{1, 1, 1, 0.92f};
// Mid-toned, so that white sprites and dark ones both stand out.
const eng::Color kSpriteCard{0.6f, 0.65f, 0.78f, 1};

// The asset paths (without extension) of the files with `extension` in the content folder `dir`, sorted;
// `recursive` also looks in its subfolders.
std::vector<std::string> AssetsIn(const std::string& dir, const std::string& extension, bool recursive) {
    std::vector<std::string> paths;
    const fs::path root = fs::path(eng::Assets::Root()) / dir;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return paths;
    const auto add = [&](const fs::directory_entry& entry) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || p.extension() != extension) return;
        // "name.sprite.json" beside a sprite describes it; it is not one of its own.
        if (p.stem().extension() == ".sprite") return;
        const fs::path relative = fs::relative(p, eng::Assets::Root(), ec);
        paths.push_back((relative.parent_path() / relative.stem()).generic_string());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(root, ec)) add(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(root, ec)) add(entry);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// One sheet on the screen: a camera with a soft backdrop and a canvas for cards and labels, and a camera over it
// for models, placed so that one world unit is a hundred pixels and (0, 0) is the screen's top left.
class Sheet {
  public:
    explicit Sheet(const std::string& title) {
        _width = static_cast<float>(eng::Application::Width());
        _height = static_cast<float>(eng::Application::Height());
        _root = eng::Node::Create("ContactSheet");

        eng::Node* back = eng::Node::Create("SheetCamera", _root);
        back->SetLayer(kCardLayer);
        back->SetPosition({0, 0, -1000});
        auto* backCamera = back->AddComponent<eng::Camera>();
        backCamera->orthographic = true;
        backCamera->orthographicSize = _height * 0.5f * kWorldPerPixel;
        backCamera->cullingMask = 1u << kCardLayer;
        backCamera->depth = kCameraDepth;
        backCamera->background = {0.62f, 0.78f, 0.95f, 1};
        backCamera->backgroundBottom = {0.42f, 0.55f, 0.82f, 1};

        eng::Node* canvasNode = eng::Node::Create("SheetCanvas", _root);
        canvasNode->SetLayer(kCardLayer);
        auto* canvas = canvasNode->AddComponent<eng::Canvas>();
        canvas->camera = back;
        canvas->referenceWidth = _width * kUnitsPerPixel;
        _canvas = canvasNode;

        eng::Node* front = eng::Node::Create("SheetModelCamera", _root);
        front->SetLayer(kModelLayer);
        front->SetPosition({_width * 0.5f * kWorldPerPixel, -_height * 0.5f * kWorldPerPixel, -50});
        auto* frontCamera = front->AddComponent<eng::Camera>();
        frontCamera->orthographic = true;
        frontCamera->orthographicSize = _height * 0.5f * kWorldPerPixel;
        frontCamera->clear = eng::CameraClear::Depth;
        frontCamera->cullingMask = 1u << kModelLayer;
        frontCamera->depth = kCameraDepth + 1;

        Label(title, {0, 6, _width, 34}, 26);
    }
    ~Sheet() { eng::Node::Destroy(_root); }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    float Width() const { return _width; }
    float Height() const { return _height; }

    // A rectangle (x, y from the top left, width, height, in pixels) of the canvas.
    eng::Node* Place(const std::string& name, eng::Vector4 box) {
        eng::Node* node = eng::Node::Create(name, _canvas);
        node->SetLayer(kCardLayer);
        auto& r = node->Rect();
        r.anchorMin = r.anchorMax = r.pivot = {0, 1};
        r.anchoredPosition = {box.x * kUnitsPerPixel, -box.y * kUnitsPerPixel};
        r.sizeDelta = {box.z * kUnitsPerPixel, box.w * kUnitsPerPixel};
        return node;
    }

    void Card(eng::Vector4 box, eng::Color color) {
        auto* image = Place("Card", box)->AddComponent<eng::Image>();
        image->sprite = eng::Assets::Load<eng::Sprite>("sprites/ui/rounded");
        image->imageType = eng::ImageType::Sliced;
        image->color = color;
    }

    void Label(const std::string& words, eng::Vector4 box, float size) {
        auto* text = Place("Label", box)->AddComponent<eng::Text>();
        text->SetText(words);
        text->richText = false;
        text->wrap = false;
        text->bestFit = true;
        text->maxSize = size * kUnitsPerPixel;
        text->minSize = 8 * kUnitsPerPixel;
        text->color = kInk;
    }

    // The sprite fitted into `box`; false when it does not load.
    bool Picture(const std::string& path, eng::Vector4 box) {
        auto sprite = eng::Assets::Load<eng::Sprite>(path);
        if (!sprite) return false;
        auto* image = Place("Sprite", box)->AddComponent<eng::Image>();
        image->sprite = sprite;
        image->preserveAspect = true;
        return true;
    }

    // The model drawn as the ball draws it, turned by `turn` degrees about its upright and tipped towards the
    // viewer, its farthest point `radius` pixels from `centre` (pixels from the top left).
    void Model(const std::shared_ptr<eng::Model>& model, const std::shared_ptr<eng::Material>& material,
               eng::Vector2 centre, float radius, float turn) {
        eng::Node* tip = eng::Node::Create("Tip", _root);
        tip->SetLayer(kModelLayer);
        tip->SetPosition({centre.x * kWorldPerPixel, -centre.y * kWorldPerPixel, 0});
        tip->SetEulerAngles({kTip, 0, 0});
        eng::Node* toy = eng::Node::Create("Toy", tip);
        toy->SetLayer(kModelLayer);
        toy->SetLocalEulerAngles({0, turn, 0});
        toy->SetLocalScale(radius * kWorldPerPixel / std::max(model->Radius(), 0.01f));
        auto* renderer = toy->AddComponent<eng::MeshRenderer>();
        renderer->model = model;
        renderer->material = material;
    }

  private:
    eng::Node* _root = nullptr;
    eng::Node* _canvas = nullptr;
    float _width = 0, _height = 0;
};

// Lets the sheet lay out and draw, then writes it.
bool Shoot(Driver& driver, const std::string& folder, const std::string& name, std::ostream& out, int& shots) {
    driver.Wait(0.1);
    return ShootAs(driver, folder, name, out, shots);
}

// The toy models: the ordinary kinds, the premium ones and the events' collectables, with the material their
// templates draw them with.
struct SheetModel {
    std::string path;
    std::shared_ptr<eng::Material> material;
};

std::vector<SheetModel> ToyModels() {
    const auto toy = eng::Assets::Load<eng::Material>("materials/toy");
    std::vector<SheetModel> models;
    // The ordinary kinds first, then each folder of others below them.
    std::vector<std::string> toys = AssetsIn("models/toys", ".json", true);
    std::stable_sort(toys.begin(), toys.end(), [](const std::string& a, const std::string& b) {
        return std::count(a.begin(), a.end(), '/') < std::count(b.begin(), b.end(), '/');
    });
    for (const std::string& path : toys) models.push_back({path, toy});
    for (const std::string& path : AssetsIn("models/live_ops", ".json", true)) models.push_back({path, nullptr});
    return models;
}

// What a label calls an asset: its path below the folder the sheet shows.
std::string LabelOf(const std::string& path, std::initializer_list<std::string_view> folders) {
    for (std::string_view folder : folders)
        if (path.rfind(folder, 0) == 0) return path.substr(folder.size());
    return path;
}

int ShootToySheets(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    constexpr int kColumns = 2, kRows = 7;
    constexpr float kTop = 46, kGap = 6, kLabel = 22;
    int failures = 0;
    const std::vector<SheetModel> models = ToyModels();
    const int perSheet = kColumns * kRows;
    const int sheets = (static_cast<int>(models.size()) + perSheet - 1) / perSheet;
    for (int s = 0; s < sheets; ++s) {
        Sheet sheet("Toys " + std::to_string(s + 1) + " of " + std::to_string(sheets));
        const float cellWidth = (sheet.Width() - kGap * (kColumns + 1)) / kColumns;
        const float cellHeight = (sheet.Height() - kTop - kGap * kRows) / kRows;
        const float view = std::min(cellWidth / 3, cellHeight - kLabel);
        for (int i = 0; i < perSheet; ++i) {
            const size_t index = static_cast<size_t>(s * perSheet + i);
            if (index >= models.size()) break;
            const float x = kGap + static_cast<float>(i % kColumns) * (cellWidth + kGap);
            const float y = kTop + static_cast<float>(i / kColumns) * (cellHeight + kGap);
            sheet.Card({x, y, cellWidth, cellHeight}, kCard);
            sheet.Label(LabelOf(models[index].path, {"models/toys/", "models/"}),
                        {x, y + cellHeight - kLabel - 2, cellWidth, kLabel}, 17);
            std::shared_ptr<eng::Model> model;
            try {
                model = eng::Assets::Load<eng::Model>(models[index].path);
            } catch (const eng::LoadError& e) {
                eng::log::Error("gallery: {}", e.what());
            }
            if (!model) {
                ++failures;
                continue;
            }
            const float viewTop = y + (cellHeight - kLabel - view) * 0.5f;
            for (int side = 0; side < 3; ++side) {
                const eng::Vector2 centre(x + cellWidth / 6 * static_cast<float>(2 * side + 1), viewTop + view * 0.5f);
                sheet.Model(model, models[index].material, centre, view * 0.46f, kTurns[side]);
            }
        }
        if (!Shoot(driver, folder, "sheet-toys-" + std::to_string(s + 1), out, shots)) ++failures;
    }
    return failures;
}

int ShootSpriteSheets(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    constexpr int kColumns = 5, kRows = 7;
    constexpr float kTop = 46, kGap = 6, kLabel = 18;
    int failures = 0;
    std::vector<std::string> sprites = AssetsIn("sprites", ".svg", true);
    for (const std::string& png : AssetsIn("sprites", ".png", true)) sprites.push_back(png);
    std::sort(sprites.begin(), sprites.end());
    const int perSheet = kColumns * kRows;
    const int sheets = (static_cast<int>(sprites.size()) + perSheet - 1) / perSheet;
    for (int s = 0; s < sheets; ++s) {
        Sheet sheet("Sprites " + std::to_string(s + 1) + " of " + std::to_string(sheets));
        const float cellWidth = (sheet.Width() - kGap * (kColumns + 1)) / kColumns;
        const float cellHeight = (sheet.Height() - kTop - kGap * kRows) / kRows;
        for (int i = 0; i < perSheet; ++i) {
            const size_t index = static_cast<size_t>(s * perSheet + i);
            if (index >= sprites.size()) break;
            const float x = kGap + static_cast<float>(i % kColumns) * (cellWidth + kGap);
            const float y = kTop + static_cast<float>(i / kColumns) * (cellHeight + kGap);
            sheet.Card({x, y, cellWidth, cellHeight}, kSpriteCard);
            sheet.Label(LabelOf(sprites[index], {"sprites/"}),
                        {x + 3, y + cellHeight - kLabel - 2, cellWidth - 6, kLabel}, 13);
            bool shown = false;
            try {
                shown = sheet.Picture(sprites[index], {x + 8, y + 8, cellWidth - 16, cellHeight - kLabel - 14});
            } catch (const eng::LoadError& e) {
                eng::log::Error("gallery: {}", e.what());
            }
            if (!shown) ++failures;
        }
        if (!Shoot(driver, folder, "sheet-sprites-" + std::to_string(s + 1), out, shots)) ++failures;
    }
    return failures;
}

}  // namespace

int ShootContactSheets(Driver& driver, const std::string& folder, std::ostream& out, int& shots) {
    int failures = ShootToySheets(driver, folder, out, shots);
    failures += ShootSpriteSheets(driver, folder, out, shots);
    driver.Wait(0.1);  // the last sheet is taken away
    return failures;
}

}  // namespace quorrel::drive
