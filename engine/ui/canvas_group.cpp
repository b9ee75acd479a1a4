/*
 * Climbs from a node to the root and refuses interaction at the first enabled group that forbids
 * it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace eng {

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled() && !g->interactable) return false;
    return true;
}

}  // namespace eng
