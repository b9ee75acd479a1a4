/*
 * Shows a titled text popup built from a prefab and lets its own buttons dismiss it. Open fills in
 * the texts and returns the component; a click on the close button or the overlay runs Close,
 * which destroys the node.
 */
#include "platform/local_popup.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Pellun::Platform {

namespace {
constexpr const char* kTemplate = "prefabs/platform/LocalPopup.json";
}

LocalPopup* LocalPopup::Open(const std::string& name, const std::string& title, const std::string& body) {
    eng::Node* node = eng::Instantiate(kTemplate);
    auto* popup = node ? node->GetComponent<LocalPopup>() : nullptr;
    // One test covers a failed instantiation and a prefab without this component; in the second
    // case the node is destroyed here, since no caller receives it.
    if (!popup) {
        eng::log::Error("local services: the popup template {} is missing", kTemplate);
        if (node) eng::Node::Destroy(node);
        return nullptr;
    }
    node->SetName(name);
    eng::Node::DontDestroyOnLoad(node);
    if (popup->Title) popup->Title->SetText(title);
    if (popup->Body) popup->Body->SetText(body);
    return popup;
}

void LocalPopup::Close() {
    GetNode().SetActive(false);
    eng::Node::Destroy(&GetNode());
}

void LocalPopup::Awake() {
    if (CloseButton) CloseButton->onClick.AddListener([this] { Close(); });
    if (OverlayButton) OverlayButton->onClick.AddListener([this] { Close(); });
}

}  // namespace Pellun::Platform
