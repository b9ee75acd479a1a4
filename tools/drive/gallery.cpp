#include "tools/drive/gallery.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"

namespace quorrel::drive {

namespace {
using PellunKit::UIView::Views;

constexpr float kOpenSeconds = 0.6f;  // long enough for a popup's opening animation to settle
}  // namespace

eng::Json RunGallery(Driver& driver, const std::string& folder, std::ostream& out) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int shots = 0, failures = 0;
    driver.Wait(1);  // let the first scene come up
    // Every screen id the game names, so that a new screen joins the gallery as soon as its template exists.
    for (const auto& [value, screenName] : EngEnumTable(static_cast<Views*>(nullptr)).entries) {
        auto id = static_cast<Views>(value);
        std::string name = screenName;
        std::string path = std::string(PellunKit::UIView::UIViewController::kTemplateFolder) + name + ".json";
        if (!eng::Assets::FileExists(eng::Assets::Root() + "/" + path)) continue;  // not built yet
        try {
            EventManager::DoFireShowViewEvent(UIViewDataModel(id));
        } catch (const std::exception& e) {
            eng::log::Error("gallery: {} did not open: {}", name, e.what());
            ++failures;
            continue;
        }
        driver.Wait(kOpenSeconds);
        std::string file = folder + "/" + name + ".png";
        if (driver.Shot(file)) {
            ++shots;
            eng::Json o = eng::Json::MakeObject();
            o.Set("shot", file);
            out << o.Dump() << "\n";
        } else {
            ++failures;
        }
        EventManager::DoFireHideAllViewsEvent();
        driver.Wait(0.3f);
    }
    eng::Json summary = eng::Json::MakeObject();
    summary.Set("command", "gallery");
    summary.Set("screens", shots);
    summary.Set("errors", driver.Errors() + failures);
    out << summary.Dump() << "\n";
    return summary;
}

}  // namespace quorrel::drive
