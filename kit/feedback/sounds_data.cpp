/*
 * Looks up clips by scanning the table's two arrays in order, and registers the loader that fills
 * them from JSON.
 */
#include "kit/feedback/sounds_data.h"

std::shared_ptr<eng::AudioClip> SoundsData::GetClip(SoundType type) const {
    for (const auto& e : m_SoundEffectArray)
        if (e.type == type) return e.clip;
    return nullptr;
}

const std::vector<std::shared_ptr<eng::AudioClip>>& SoundsData::GetClips(SoundType type) const {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<std::shared_ptr<eng::AudioClip>> none;
    for (const auto& e : m_MultiSoundEffectArray)
        if (e.type == type) return e.clip;
    return none;
}

void SoundsData::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    // Clip loading has to be available before ReadJson fills the clip fields of a table.
    eng::AudioClip::RegisterLoader();  // the table's clips are recipes
    eng::Assets::RegisterLoader<SoundsData>({".json"}, [](const std::string& file, const std::string&) {
        auto data = std::make_shared<SoundsData>();
        eng::ReadJson(eng::Assets::ParseJsonFile(file), *data, file);
        return data;
    });
}
