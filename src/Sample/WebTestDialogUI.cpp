/*
 * Builds the dialog's canvas once, hidden, and wires its buttons to whichever KVPWebTestDialog is
 * current when they are pressed. The constructor lends its measurements to that class through the
 * static ToolbarMargins, and the destructor takes them back. The page's insets are read from the
 * upper toolbar as it is laid out, so they follow its offsets. The sort-order canvas has a shorter
 * life: it is made on demand and destroyed when hidden.
 */
#include "Sample/WebTestDialogUI.h"

#include "Sample/ListView.h"

#include <climits>
#include <cmath>

namespace VEXO::Sample {

KVPWebTestDialogUI::KVPWebTestDialogUI(const Node& parent, std::function<void()> clicked)
    : parent(parent), clicked(std::move(clicked)) {
    canvas = KVPUICreator::CreateCanvas("WebTestDialog Canvas", parent, false, 100);
    const Image backdrop = KVPUICreator::CreatePanel(canvas, "WebTestDialog", true);
    backdrop.SetSprite({});
    KVPUICreator::SetImageColor(backdrop, {0, 0, 0, 176.0f / 255});
    KVPRectLayoutUtil::SetAnchorAndPivot(backdrop.Rect(), 0, 0, 1, 1, 0.5f, 0.5f);
    dialog = backdrop;
    // Between the toolbars and the bottom edge, 40 in from either side.
    toolbar1 = AddToolbar("Toolbar1", -200, 120).Rect();
    const Node toolbar2 = AddToolbar("Toolbar2", -120, 40);
    for (const auto& button : KVPWebTestDialog::ToolbarButtons())
        AddToolbarButton(button.Toolbar == 1 ? Node(toolbar1) : toolbar2, button);
    SetShown(false);
    KVPWebTestDialog::ToolbarMargins = [this] { return std::optional(Margins()); };
}

KVPWebTestDialogUI::~KVPWebTestDialogUI() {
    // The function set in the constructor holds a bare pointer to this object, so it must not
    // outlive it. Without it a new web view falls back to its fixed margins.
    KVPWebTestDialog::ToolbarMargins = {};
}

Sdk::KVPInset KVPWebTestDialogUI::Margins() const {
    // The toolbar's top-left corner, on the canvas, from its bottom-left.
    RectTransform(canvas).RebuildLayout();
    const Vector2 corner = toolbar1.WorldPosition();
    // The cast drops the fraction, so 40.8 becomes 40. Infinity and NaN have no int value, and
    // casting them would be undefined, hence INT32_MIN for both.
    const auto whole = [](float value) { return std::isfinite(value) ? static_cast<int>(value) : INT32_MIN; };
    return {whole(corner.X), whole(corner.X), whole(corner.X), whole(corner.Y)};
}

void KVPWebTestDialogUI::SetShown(bool isShown) const {
    dialog.SetActive(isShown);
}

// The offsets count from the parent's bottom edge: -200 and 120 give a strip 80 high, and -120 and
// 40 put the second strip right below the first.
Node KVPWebTestDialogUI::AddToolbar(const std::string& name, float top, float bottom) const {
    const Image toolbar = KVPUICreator::CreatePanel(dialog, name, true);
    toolbar.SetSprite({});
    KVPUICreator::SetImageColor(toolbar, TOOLBAR_COLOR);
    KVPRectLayoutUtil::SetAnchorAndPivot(toolbar.Rect(), 0, 0, 1, 0, 0, 1);
    KVPRectLayoutUtil::SetOffset(toolbar.Rect(), 40, top, 40, bottom);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        toolbar, KVPListViewLayout::LayoutType::Horizontal, {}, KVPTextAnchor::UpperLeft, 0, true, true, true, true);
    return toolbar;
}

void KVPWebTestDialogUI::AddToolbarButton(const Node& toolbar, const KVPWebTestDialog::ToolbarButton& button) const {
    const Button made = KVPUICreator::CreateButton(toolbar, button.Name);
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(made), TOOLBAR_COLOR);
    const Text label = KVPUICreator::TextOf(made);
    KVPUICreator::SetTextStyle(label, 20, Color::White(), false, true);
    label.SetText(button.Label);
    // The listener keeps its own copies of the name and the callback, and looks the dialog up at
    // each press, so one set of buttons serves every later dialog.
    made.SetOnClick([name = std::string(button.Name), done = clicked] {
        if (const auto current = KVPWebTestDialog::Instance())
            current->OnClickMenu(name);
        if (done)
            done();
    });
}

void KVPWebTestDialogUI::ShowExtraCanvas(bool isShown) {
    if (!isShown) {
        // It goes with the page that it tested; the next test makes it anew.
        if (testCanvas)
            std::exchange(testCanvas, {}).Destroy();
        return;
    }
    if (!testCanvas)
        testCanvas = MakeNewCanvas();
    testCanvas.SetActive(true);
}

// Handed back inactive; ShowExtraCanvas switches it on.
Node KVPWebTestDialogUI::MakeNewCanvas() const {
    const Node made = KVPUICreator::CreateCanvas("Test Canvas", parent, false, 1);
    const Image image = KVPUICreator::CreateImage(made, "Test WebView Image");
    KVPUICreator::SetImageColor(image, Color::Black());
    KVPRectLayoutUtil::SetAnchorAndPivot(image.Rect(), 0, 0, 1, 1, 0.5f, 0.5f);
    KVPRectLayoutUtil::SetOffset(image.Rect(), 250, 300, 250, 300);
    const Text text = KVPUICreator::CreateText(made, "Test WebView Text");
    KVPUICreator::SetTextStyle(text, 20, Color::White(), false, true);
    text.SetText("Set Sort Order Test(Only PC)");
    KVPRectLayoutUtil::SetAnchorAndPivot(text.Rect(), 0, 0, 1, 1, 0.5f, 0.5f);
    KVPRectLayoutUtil::SetOffset(text.Rect(), 200, 350, 200, 350);
    made.SetActive(false);
    return made;
}

} // namespace VEXO::Sample
