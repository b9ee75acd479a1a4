#pragma once
// What the booster info and booster purchase screens share: the model they are shown with, and their pictures (the
// kind's menu icon and its particle images, painted at their native size once they load, unless the screen has been
// shown again, or is gone, by then).
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "kit/config/zandrill_records.h"
#include "kit/util/resources_asset.h"

// Takes the booster a screen is shown with, given by pointer or by value; anything else leaves `model` as it was.
inline void ReadBoostModel(const std::any& shown, LevelBoostModel& model) {
    if (const auto* pointer = std::any_cast<const LevelBoostModel*>(&shown); pointer && *pointer)
        model = **pointer;
    else if (const auto* value = std::any_cast<LevelBoostModel>(&shown))
        model = *value;
}

// `stillShown` answers whether the screen still shows the model it asked for.
inline void LoadBoostSprites(const LevelBoostModel& model, const eng::Handle<eng::Image>& icon,
                             const std::vector<eng::Handle<eng::Image>>& particles,
                             const std::function<bool()>& stillShown) {
    auto paint = [stillShown](eng::Handle<eng::Image> target) {
        return [stillShown, target](std::shared_ptr<eng::Sprite> sprite) {
            eng::Image* image = target.Get();
            if (!stillShown() || !image || !sprite) return;
            image->sprite = std::move(sprite);
            image->SetNativeSize();
        };
    };
    ResourcesSprite(model.MenuIcon).LoadAsset(paint(icon));
    for (const eng::Handle<eng::Image>& target : particles)
        ResourcesSprite(model.MenuParticles).LoadAsset(paint(target));
}
