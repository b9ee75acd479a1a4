/*
 * Shows a product with its price and reports the player's choice through one of two callbacks.
 * Open stores the callbacks, the buttons wired in Awake lead to Answer, and Answer closes the
 * sheet before it calls the chosen one.
 */
#include "platform/store/test_purchase_sheet.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Pellun::Platform {

namespace {
constexpr const char* kTemplate = "prefabs/platform/TestPurchaseSheet.json";
}

TestPurchaseSheet* TestPurchaseSheet::Open(const std::string& title, const std::string& price,
                                           std::function<void()> onBuy, std::function<void()> onCancel) {
    eng::Node* node = eng::Instantiate(kTemplate);
    auto* sheet = node ? node->GetComponent<TestPurchaseSheet>() : nullptr;
    if (!sheet) {
        eng::log::Error("[LocalStore] the purchase sheet {} is missing", kTemplate);
        if (node) eng::Node::Destroy(node);
        // Without a sheet nobody can answer, so the purchase ends as cancelled and the caller is
        // not left waiting.
        if (onCancel) onCancel();
        return nullptr;
    }
    eng::Node::DontDestroyOnLoad(node);
    sheet->_onBuy = std::move(onBuy);
    sheet->_onCancel = std::move(onCancel);
    if (sheet->ProductText) sheet->ProductText->SetText(title);
    if (sheet->PriceText) sheet->PriceText->SetText(price);
    return sheet;
}

void TestPurchaseSheet::Close() {
    // Marks the sheet as answered, so a later click does nothing; closing it from outside runs
    // neither callback.
    _answered = true;
    GetNode().SetActive(false);
    eng::Node::Destroy(&GetNode());
}

void TestPurchaseSheet::Awake() {
    if (BuyButton) BuyButton->onClick.AddListener([this] { Answer(true); });
    if (CancelButton) CancelButton->onClick.AddListener([this] { Answer(false); });
    if (OverlayButton) OverlayButton->onClick.AddListener([this] { Answer(false); });
}

void TestPurchaseSheet::Answer(bool buy) {
    if (_answered) return;
    _answered = true;
    // Moved into a local, so the call below does not depend on the sheet, which Close has by then
    // given up for destruction.
    auto answer = buy ? std::move(_onBuy) : std::move(_onCancel);
    Close();
    if (answer) answer();
}

}  // namespace Pellun::Platform
