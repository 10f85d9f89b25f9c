#include "Sample/DialogWindow.h"

#include "Engine/Base/Console.h"

namespace VEXO::Sample {
namespace {

using LayoutType = KVPListViewLayout::LayoutType;

constexpr Color PositiveColor{0, 189.0f / 255, 252.0f / 255, 1};
constexpr Color NegativeColor{254.0f / 255, 99.0f / 255, 69.0f / 255, 1};
constexpr Color NeutralColor{51.0f / 255, 205.0f / 255, 50.0f / 255, 1};
constexpr Color CancelColor{147.0f / 255, 111.0f / 255, 220.0f / 255, 1};

std::shared_ptr<KVPRectOffset> Padding(int all) {
    return std::make_shared<KVPRectOffset>(KVPRectOffset{all, all, all, all});
}

/// A panel left undrawn whose children stand in a column.
Node Column(const Node& parent, const std::string& name, int padding, float spacing, bool controlsHeight) {
    const Image panel = KVPUICreator::CreatePanel(parent, name, false);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(panel, LayoutType::Vertical,
                                                                             Padding(padding), KVPTextAnchor::UpperLeft,
                                                                             spacing, true, controlsHeight, true, true);
    panel.SetActive(false);
    return panel;
}

} // namespace

KVPDialogWindow::KVPDialogWindow(const Node& parent, const std::shared_ptr<KVPAlertDialog>& shown) : dialog(shown) {
    canvas = KVPUICreator::CreateCanvas("Dialog Canvas", parent, true, 100);
    CreateUI();
    const auto& params = shown->Params;
    if (!params.Title.empty())
        SetTitle(params.Title);
    if (!params.Message.empty())
        SetMessage(params.Message);
    int which = KVPAlertController::BUTTON_POSITIVE;
    for (const auto* text : {&params.PositiveButtonText, &params.NegativeButtonText, &params.NeutralButtonText,
                             &params.CancelButtonText}) {
        if (!text->empty())
            SetButton(which, *text);
        ++which;
    }
    SetActionItems();
    if (params.MultiSelectItems)
        SetSelectItems(*params.MultiSelectItems, true);
    if (params.SingleSelectItems)
        SetSelectItems(*params.SingleSelectItems, false);
    SetInputItems();
    if (params.Custom)
        SetCustom(params.Custom);
    SetSelectInputItems();
    Apply();
}

KVPDialogWindow::~KVPDialogWindow() {
    // Gone at once from sight and from input; the stage may have taken the nodes down already.
    if (canvas)
        canvas.SetActive(false);
    canvas.Destroy();
}

void KVPDialogWindow::CreateUI() {
    // A tap outside the dialog closes it when it may be cancelled.
    CreateBackdrop(canvas, "Background", [weak = dialog] {
        if (const auto shown = weak.lock())
            shown->OnTouchOutside();
    });
    const Image root = CreateRootPanel(KVPUICreator::ContentOf(canvas), "Dialog", true);
    rootPanel = root.Rect();

    const Image title = KVPUICreator::CreatePanel(root, "Title Panel", true);
    KVPUICreator::Skin(title, KVPUIDefaultResource::defaultResource().standard);
    KVPUICreator::SetImageColor(title, TITLE_PANEL_BACKGROUND_COLOR);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        title, LayoutType::Vertical, Padding(10), KVPTextAnchor::MiddleCenter, 0, true, true, true, true);
    title.SetActive(false);
    titlePanel = title;

    list = CreateContents(root, "Contents", 5, 3, true);
    contentsArea = list->GetNode();
    contentsArea.SetActive(false);

    messagePanel = Column(list->content, "Message Panel", 5, 0, true);
    contentsPanel = Column(list->content, "Contents Panel", 5, 10, false);
    customContentsPanel = Column(list->content, "Custom Contents Panel", 5, 0, true);

    const Image buttons = KVPUICreator::CreatePanel(root, "Button Panel", false);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        buttons, LayoutType::Horizontal, {}, KVPTextAnchor::MiddleRight, 5, true, false, false, false);
    buttons.SetActive(false);
    buttonPanel = buttons;
}

void KVPDialogWindow::SetTitle(const std::string& title) {
    titlePanel.SetActive(true);
    const Text text = KVPUICreator::CreateText(titlePanel, "Title");
    KVPUICreator::SetTextStyle(text, TITLE_FONT_SIZE, Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1}, true, true);
    text.SetText(title);
}

void KVPDialogWindow::SetMessage(const std::string& message) {
    contentsArea.SetActive(true);
    messagePanel.SetActive(true);
    const Text text = KVPUICreator::CreateText(messagePanel, "Message");
    KVPUICreator::SetTextStyle(text, MESSAGE_FONT_SIZE, Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1});
    text.SetText(message);
}

void KVPDialogWindow::SetButton(int whichButton, const std::string& buttonText) {
    static constexpr Color colors[] = {PositiveColor, NegativeColor, NeutralColor, CancelColor};
    if (whichButton < 1 || whichButton > 4)
        throw ArgumentError("Button does not exist");
    buttonPanel.SetActive(true);
    const Button button =
        CreateBarButton(buttonPanel, "Button" + std::to_string(whichButton), buttonText, colors[whichButton - 1]);
    KVPRectLayoutUtil::SetOffset(KVPUICreator::TextOf(button).Rect(), 10, 10, 10, 10);
    // The press goes to the dialog, which runs its action from a copy: the action may close this window.
    button.SetOnClick([weak = dialog, whichButton] {
        if (const auto shown = weak.lock())
            shown->Press(whichButton);
    });
}

InputField KVPDialogWindow::AddInputField(const Node& parent, const std::shared_ptr<KVPDialogInput>& item) const {
    const InputField field = KVPUICreator::CreateInputField(parent, "InputField_" + item->Title);
    field.Set("fontSize", static_cast<int>(CONTENTS_FONT_SIZE));
    field.SetTextWithoutNotify(item->Text);
    field.Placeholder().SetText(item->Placeholder);
    field.SetInteractable(item->Enabled);
    field.Set("digitsOnly", item->ContentType == "number");
    const auto writeBack = [weak = std::weak_ptr(item)](const std::string& text) {
        if (const auto shared = weak.lock())
            shared->Text = text;
    };
    field.OnValueChanged(writeBack);
    field.OnEndEdit(writeBack);
    return field;
}

Toggle KVPDialogWindow::AddToggle(const Node& parent, const std::shared_ptr<KVPSelectItem>& item) const {
    const Toggle toggle = KVPUICreator::CreateToggle(parent, "Toggle_" + item->Title);
    const Text label = KVPUICreator::TextOf(toggle);
    KVPUICreator::SetTextStyle(label, CONTENTS_FONT_SIZE, Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1});
    label.SetText(item->Title);
    toggle.SetIsOnWithoutNotify(item->IsOn);
    toggle.OnValueChanged([weak = std::weak_ptr(item), owner = dialog](bool isOn) {
        const auto shared = weak.lock();
        if (!shared)
            return;
        shared->IsOn = isOn;
        const auto shown = owner.lock();
        if (const auto clicked = shared->OnCheckboxClick; clicked && shown)
            clicked(*shown, *shared);
    });
    return toggle;
}

void KVPDialogWindow::SetCustom(const Node& view) {
    contentsArea.SetActive(true);
    customContentsPanel.SetActive(true);
    KVPRectLayoutUtil::SetAnchorAndPivot(view.Rect(), 0, 0, 1, 1, 0.5f, 0.5f);
    view.SetParent(customContentsPanel);
}

bool KVPDialogWindow::ShowContentsPanel(bool hasItems) {
    if (hasItems) {
        contentsArea.SetActive(true);
        contentsPanel.SetActive(true);
    }
    return hasItems;
}

void KVPDialogWindow::SetActionItems() {
    const auto shown = dialog.lock();
    if (!ShowContentsPanel(shown->Params.ActionItems != nullptr))
        return;
    for (const auto& item : *shown->Params.ActionItems) {
        const Button button = KVPUICreator::CreateButton(contentsPanel, "Button_" + item->Title);
        button.Rect().SetHeight(CONTENTS_ITEM_HEIGHT);
        const Text label = KVPUICreator::TextOf(button);
        KVPUICreator::SetTextStyle(label, CONTENTS_FONT_SIZE, Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1});
        label.SetText(item->Title);
        button.SetOnClick([weak = dialog, item] {
            if (const auto owner = weak.lock())
                owner->PressAction(item);
        });
    }
}

void KVPDialogWindow::SetInputItems() {
    const auto shown = dialog.lock();
    if (!ShowContentsPanel(shown->Params.InputItems != nullptr))
        return;
    for (const auto& item : *shown->Params.InputItems)
        AddInputField(contentsPanel, item).Rect().SetHeight(CONTENTS_ITEM_HEIGHT);
}

void KVPDialogWindow::SetSelectItems(const std::vector<std::shared_ptr<KVPSelectItem>>& items, bool isMultiChoice) {
    ShowContentsPanel(true);
    for (const auto& item : items) {
        const Toggle toggle = AddToggle(contentsPanel, item);
        // One of a single choice is on at most, and a tap on it leaves it on.
        if (!isMultiChoice)
            toggle.SetGroup(contentsPanel);
        toggle.Rect().SetHeight(CONTENTS_ITEM_HEIGHT);
    }
}

void KVPDialogWindow::SetSelectInputItems() {
    const auto shown = dialog.lock();
    if (!ShowContentsPanel(shown->Params.SelectInputItems != nullptr))
        return;
    for (const auto& row : *shown->Params.SelectInputItems) {
        const Image parent = KVPUICreator::CreateImage(contentsPanel, "SelectInputItemParent");
        KVPUICreator::SetImageEnabled(parent, false);
        KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
            parent, LayoutType::Horizontal, {}, KVPTextAnchor::UpperLeft, 0, true, true, true, true);
        parent.Rect().SetHeight(SELECT_INPUT_ROW_HEIGHT);
        AddToggle(parent, row.SelectItem).AddComponent<KVPLayoutElement>()->preferredWidth = 600;
        const InputField field = AddInputField(parent, row.InputFieldItem);
        field.SetInteractable(row.ShowInputField && row.InputFieldItem->Enabled);
        field.AddComponent<KVPLayoutElement>()->minWidth = 50;
    }
}

void KVPDialogWindow::Apply() {
    Console::Write(LogType::Log, "Apply");
    rootPanel.GetComponent<KVPLayoutGroup>()->Arrange();
    DispatchScreenOrientationConfigurationChanged(KVPScreenConfiguration::FromScreen().Orientation());
}

void KVPDialogWindow::DispatchScreenOrientationConfigurationChanged(KVPScreenOrientation orientation) {
    const float inset = orientation == KVPScreenOrientation::Portrait ? PORTRAIT_SIDE_INSET : LANDSCAPE_SIDE_INSET;
    KVPRectLayoutUtil::SetOffset(rootPanel, inset, 0, inset, 0);
    LimitContents(list, orientation);
}

} // namespace VEXO::Sample
