#pragma once
// The sound player's clip table, content/Sounds.json: one clip per type, or a list of clips for the types that
// vary by combo or at random. Clips are recipe paths ("sounds/click"); a wrong path stops the load.
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "kit/feedback/sound_type.h"

struct SoundEffect {
    SoundType type = SoundType::ButtonClick;
    std::shared_ptr<eng::AudioClip> clip;
    ENG_FIELDS(type, clip)
};

struct MultiSoundEffect {
    SoundType type = SoundType::ButtonClick;
    std::vector<std::shared_ptr<eng::AudioClip>> clip;
    ENG_FIELDS(type, clip)
};

class SoundsData : public eng::Asset {
  public:
    std::vector<SoundEffect> m_SoundEffectArray;
    std::vector<MultiSoundEffect> m_MultiSoundEffectArray;
    ENG_FIELDS(m_SoundEffectArray, m_MultiSoundEffectArray)

    // The single clip of `type` (its first entry); nullptr when it has none.
    std::shared_ptr<eng::AudioClip> GetClip(SoundType type) const;
    // The clip list of `type` (its first entry); empty when it has none.
    const std::vector<std::shared_ptr<eng::AudioClip>>& GetClips(SoundType type) const;

    // Makes Assets::Load<SoundsData> read the table; callable again.
    static void RegisterLoader();
};
