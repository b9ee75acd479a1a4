/*
 * Finds button colours by linear search; the returned pointer refers into ButtonColors itself.
 */
#include "kit/config/view_config.h"

const ButtonColorData* ViewConfig::GetButtonColor(ButtonColorType colorType) const {
    for (const ButtonColorData& data : ButtonColors)
        if (data.ButtonColorType == colorType) return &data;
    return nullptr;
}
