/*
 * Builds the demo screen in code and keeps the rows of the on-screen log in step with the log
 * controller. `KVPSampleDemoUI` draws a background canvas, then a main canvas whose panels it
 * fills from top to bottom. The control buttons and toggles call only the controller;
 * `KVPResultMessagesView` listens to its `Changed` event and redraws in `Sync`, building each new
 * row with `KVPUIResultMessage`. The controller is held by pointer and by reference, never owned,
 * so it has to outlive the screen.
 */
#include "Sample/SampleDemoUI.h"

namespace VEXO::Sample {
namespace {

using Fit = KVPContentSizeFitter::FitMode;
using LayoutType = KVPListViewLayout::LayoutType;

constexpr Color White = Color::White();

// Every call makes a new object, so two groups padded by the same amount do not share one.
std::shared_ptr<KVPRectOffset> Padding(int all) {
    return std::make_shared<KVPRectOffset>(KVPRectOffset{all, all, all, all});
}

/// A panel whose picture is left undrawn, arranging its children in a column or a row.
template <class Group>
Handle<Group> Holder(const Node& parent, const std::string& name, LayoutType type,
                     const std::shared_ptr<KVPRectOffset>& padding, KVPTextAnchor alignment, float spacing,
                     std::array<bool, 4> flags) {
    const Image panel = KVPUICreator::CreatePanel(parent, name, false);
    // The flags are handed on in their order. A braced list shorter than four would compile and
    // fill the rest with false, so callers spell out all four.
    return KVPListViewLayout::SetHorizontalOrVerticalLayout<Group>(panel, type, padding, alignment, spacing, flags[0],
                                                                   flags[1], flags[2], flags[3]);
}

} // namespace

// Switches the image and not its node: the decoration is the row's own root panel, and
// deactivating that would hide the time and the message with it.
void KVPResultMessageControl::UpdateVisibleItemDecoration(bool isVisible) const {
    if (itemDecorationObject)
        KVPUICreator::SetImageEnabled(itemDecorationObject, isVisible);
}

void KVPResultMessageControl::UpdateVisibleTime(bool isVisible) const {
    if (timeText)
        timeText.SetActive(isVisible);
}

// `Bind` draws into `_list` straight away, so the list has to exist before it is called.
void KVPResultMessagesView::OnCreate() {
    const ScrollRect scroll = KVPUICreator::CreateScrollView(GetNode(), "ResultMessageList");
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.Set("barColor", SCROLL_BAR_COLOR);
    _list = scroll.AddComponent<KVPListView>();
    // The type, padding and spacing are filled in ahead of `CreateLayout`, which takes no
    // arguments of its own.
    _list->layoutType = LayoutType::Vertical;
    _list->linearLayoutProperty.padding = Padding(5);
    _list->linearLayoutProperty.spacing = 3;
    _list->CreateLayout();
    // The content grows in height with its rows, which gives the scroll view something to scroll,
    // while its width is left alone.
    KVPListViewLayout::AddSizeFitter(_list->content, Fit::Unconstrained, Fit::PreferredSize);
}

// The first `Sync` shows the entries logged before the view existed; later ones follow from
// `Changed`. The callback captures `this`, so the subscription is kept as a member and ends with
// the view.
void KVPResultMessagesView::Bind(KVPResultMessagesController& log) {
    _log = &log;
    _changes = log.Changed.Subscribe([this] { Sync(); });
    Sync();
}

// Brings the rows in line with the log by serial number instead of rebuilding them. It relies on
// serials that rise through the log. With rows 4, 5, 6 on show and entries 6, 7 in the log, rows 4
// and 5 are removed, 6 is kept and only 7 is built.
void KVPResultMessagesView::Sync() {
    const auto& entries = _log->Entries();
    // The rows of entries that have left the log go first; they are the oldest, or all of them after a clear.
    while (!_shown.empty() && (entries.empty() || _shown.front() < entries.front().Serial)) {
        // `_shown` holds one serial per list item, in the same order, so both lose their first
        // element together. Changing one alone would make later removals hit the wrong row.
        _list->RemoveItemAtIndex(0);
        _shown.pop_front();
    }
    for (const auto& entry : entries) {
        // Rows are only added at the end, so a serial up to the last one shown already has its
        // row. The empty check comes first because `back()` needs an element.
        if (!_shown.empty() && entry.Serial <= _shown.back())
            continue;
        // This object only builds the row and is gone after the pass. The nodes stay under the
        // list's content and are reached again through the list's items.
        KVPUIResultMessage row(_list->content);
        row.SetMessage(entry);
        _list->AddItem(row.Root());
        _shown.push_back(entry.Serial);
    }
    // Goes over old and new rows alike: a new row has to pick up the current settings, and an old
    // one has to follow a toggle.
    for (const Node& row : _list->GetAllItems()) {
        if (const auto control = row.GetComponent<KVPResultMessageControl>()) {
            control->UpdateVisibleItemDecoration(_log->VisibleItemDecoration());
            control->UpdateVisibleTime(_log->VisibleTime());
        }
    }
    // Comes last, because adding and removing rows moves the end of the list.
    _list->ScrollToEnd();
}

KVPUIResultMessage::KVPUIResultMessage(const Node& parent) {
    root = KVPUICreator::CreatePanel(parent, "ResultMessage", true);
    KVPRectLayoutUtil::SetAnchorAndPivot(root.Rect(), 0, 0, 0, 0, 0.5f, 0.5f);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        root, LayoutType::Horizontal, Padding(5), KVPTextAnchor::UpperLeft, 5, true, true, false, true);

    timeText = KVPUICreator::CreateText(root, "ResultMessage_time");
    KVPUICreator::SetTextStyle(timeText, TEXT_SIZE, TEXT_COLOR);
    // Beside the first line of a long message.
    timeText.Set("verticalAlignment", 32);
    const auto element = timeText.AddComponent<KVPLayoutElement>();
    // Equal minimum and preferred widths keep the column from being sized by its text, so messages
    // start at the same place in each row.
    element->minWidth = TIME_WIDTH;
    element->preferredWidth = TIME_WIDTH;

    messagePanel = KVPUICreator::CreatePanel(root, "Panel", false);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        messagePanel, LayoutType::Vertical, {}, KVPTextAnchor::UpperLeft, 0, true, true, true, false);

    // Sits on the root because the root is what goes into the list, and `Sync` looks for this
    // component on the list's items.
    resultMessageControl = root.AddComponent<KVPResultMessageControl>();
    resultMessageControl->itemDecorationObject = root;
    resultMessageControl->timeText = timeText;
}

// Meant for one call per row: the lines are added below any already there, and nothing is cleared
// first.
void KVPUIResultMessage::SetMessage(const KVPResultMessageEntry& entry) {
    timeText.SetText(entry.Time);
    originalMessage = entry.Message;
    // The entry is cut already, into lines of at most 3000 UTF-16 units; an empty one is one empty line.
    for (const std::string& line : entry.Lines)
        AddMessage(line);
}

// Each line is a text node of its own in the message column, so a message cut into three lines
// stacks three nodes beside a single time.
void KVPUIResultMessage::AddMessage(const std::string& text) {
    originalMessage = text;
    const Text line = KVPUICreator::CreateText(messagePanel, "ResultMessage_message");
    KVPUICreator::SetTextStyle(line, TEXT_SIZE, TEXT_COLOR);
    line.SetText(text);
}

KVPSampleDemoUI::KVPSampleDemoUI(const Node& parent, KVPResultMessagesController& log, const std::string& title,
                                 const std::string& version) {
    CreateBackground(parent);
    CreateMainUI(parent, log, title, version);
}

void KVPSampleDemoUI::CreateBackground(const Node& parent) {
    const Node canvas = KVPUICreator::CreateCanvas("Background Canvas", parent, true, -1);
    const Image background = KVPUICreator::CreatePanel(KVPUICreator::ContentOf(canvas), "Background", true);
    // Without a sprite the panel is filled with the plain background colour.
    background.SetSprite({});
    KVPUICreator::SetImageColor(background, BACKGROUND_COLOR);

    const Image titleArea = KVPUICreator::CreateImage(background, "Title Area");
    KVPUICreator::SetImageColor(titleArea, BACKGROUND_AREA_COLOR);
    KVPRectLayoutUtil::SetAnchorAndPivot(titleArea.Rect(), 0, 1, 1, 1, 0, 1);
    // The anchors meet on the top edge, so the strip has no height but the 74 units given here.
    KVPRectLayoutUtil::SetOffset(titleArea.Rect(), 0, 0, 0, -74);

    const Image buttonArea = KVPUICreator::CreateImage(background, "MainButton Area");
    KVPUICreator::SetImageColor(buttonArea, BACKGROUND_AREA_COLOR);
    KVPRectLayoutUtil::SetAnchorAndPivot(buttonArea.Rect(), 0, 0, 1, 0, 0, 0);
    // The strip is 120 units high to match the menu row in front of it: buttons of 100 with a
    // padding of 10 above and below.
    KVPRectLayoutUtil::SetOffset(buttonArea.Rect(), 0, -120, 0, 0);
}

// The main panel is a column, so the order in which its children are created is their order on
// screen: title, controls, log, section buttons.
void KVPSampleDemoUI::CreateMainUI(const Node& parent, KVPResultMessagesController& log, const std::string& title,
                                   const std::string& version) {
    const Node canvas = KVPUICreator::CreateCanvas("MainUI Canvas", parent, true, 1);
    const auto main = Holder<KVPVerticalLayoutGroup>(KVPUICreator::ContentOf(canvas), "MainPanel", LayoutType::Vertical,
                                                     {}, KVPTextAnchor::UpperLeft, 0, {true, true, true, false});

    const auto titlePanel =
        Holder<KVPVerticalLayoutGroup>(main->GetNode(), "TitlePanel", LayoutType::Vertical, Padding(20),
                                       KVPTextAnchor::UpperLeft, 0, {true, true, true, false});
    const Text titleText = KVPUICreator::CreateText(titlePanel->GetNode(), "Title");
    KVPUICreator::SetTextStyle(titleText, TITLE_FONT_SIZE, White, false, true);
    titleText.SetText(title);
    const Text versionText = KVPUICreator::CreateText(titlePanel->GetNode(), "VersionText");
    KVPUICreator::SetTextStyle(versionText, 12, White, false, true);
    versionText.SetText(version);

    const auto controls = Holder<KVPHorizontalLayoutGroup>(main->GetNode(), "ControlPanel", LayoutType::Horizontal, {},
                                                           KVPTextAnchor::MiddleRight, 3, {false, false, false, false});
    const Node controlPanel = controls->GetNode();

    const auto messages = Holder<KVPVerticalLayoutGroup>(main->GetNode(), "ResultMessagesPanel", LayoutType::Vertical,
                                                         {}, KVPTextAnchor::UpperLeft, 0, {true, true, true, true});
    // The log takes whatever room the title, the controls and the sections leave.
    messages->GetNode().AddComponent<KVPLayoutElement>()->flexibleHeight = 1;
    const auto view = messages->GetNode().AddComponent<KVPResultMessagesView>();

    // The callbacks keep a reference to the log and touch no rows; the view redraws when the log
    // reports a change.
    CreateControlButton(controlPanel, "Clear_Btn", "Mox/Images/ic_clear_color", [&log] { log.ClearLog(); });
    CreateControlButton(controlPanel, "AddBlank_Btn", "Mox/Images/ic_add_blank_color", [&log] { log.AddBlank(); });
    CreateControlToggle(controlPanel, "VisibleItemDecoration_Btn", "Mox/Images/ic_line_white",
                        "Mox/Images/ic_line_color", [&log](bool isOn) { log.ChangeVisibleItemDecoration(isOn); });
    CreateControlToggle(controlPanel, "VisibleTime_Btn", "Mox/Images/ic_clock_white", "Mox/Images/ic_clock_color",
                        [&log](bool isOn) { log.ChangeVisibleTime(isOn); });
    view->Bind(log);

    const auto menu =
        Holder<KVPHorizontalLayoutGroup>(main->GetNode(), "MenuPanel", LayoutType::Horizontal, Padding(10),
                                         KVPTextAnchor::MiddleCenter, 10, {true, false, true, false});
    // Kept as members because the buttons get no listener here; the `AddOnClickListenerFor...`
    // methods attach one later.
    _serviceButton = CreateMenuButton(menu->GetNode(), "Service_Btn", "Mox/Images/icon_service", "Service");
    _authButton = CreateMenuButton(menu->GetNode(), "Auth_Btn", "Mox/Images/icon_auth", "Auth");
    _promotionButton = CreateMenuButton(menu->GetNode(), "Promotion_Btn", "Mox/Images/icon_promotion", "Promotion");
    _etcButton = CreateMenuButton(menu->GetNode(), "ETC_Btn", "Mox/Images/icon_etc", "ETC");
}

// Can be const because the button member is a handle: the listener is set on the node behind it,
// and the member itself does not change.
void KVPSampleDemoUI::AddOnClickListenerForServiceMenu(std::function<void()> action) const {
    _serviceButton.SetOnClick(std::move(action));
}

void KVPSampleDemoUI::AddOnClickListenerForAuthMenu(std::function<void()> action) const {
    _authButton.SetOnClick(std::move(action));
}

void KVPSampleDemoUI::AddOnClickListenerForPromotionMenu(std::function<void()> action) const {
    _promotionButton.SetOnClick(std::move(action));
}

void KVPSampleDemoUI::AddOnClickListenerForEtcMenu(std::function<void()> action) const {
    _etcButton.SetOnClick(std::move(action));
}

Button KVPSampleDemoUI::CreateControlButton(const Node& parent, const std::string& name, const std::string& spritePath,
                                            std::function<void()> action) {
    const Button button = KVPUICreator::CreateImageButton(parent, name);
    button.SetOnClick(std::move(action));
    button.Rect().SetSize({MESSAGE_CONTROL_MENU_BUTTON_SIZE, MESSAGE_CONTROL_MENU_BUTTON_SIZE});
    KVPUICreator::Skin(KVPUICreator::ImageOf(button), {KVPImageUtil::GenerateSprite(spritePath), 0});
    return button;
}

// The toggle carries two pictures: the background one on the toggle itself and the check one on
// its checkmark child.
Toggle KVPSampleDemoUI::CreateControlToggle(const Node& parent, const std::string& name,
                                            const std::string& backgroundSpritePath, const std::string& checkSpritePath,
                                            std::function<void(bool)> action) {
    const Toggle toggle = KVPUICreator::CreateSwitchToggle(parent, name);
    toggle.OnValueChanged(std::move(action));
    toggle.Rect().SetSize({MESSAGE_CONTROL_MENU_BUTTON_SIZE, MESSAGE_CONTROL_MENU_BUTTON_SIZE});
    KVPUICreator::Skin(KVPUICreator::ImageOf(toggle), {KVPImageUtil::GenerateSprite(backgroundSpritePath), 0});
    // The child is looked up by name, so this depends on `CreateSwitchToggle` naming it
    // "Checkmark".
    Image(toggle.Find("Checkmark")).SetSprite(KVPImageUtil::GenerateSprite(checkSpritePath));
    return toggle;
}

Button KVPSampleDemoUI::CreateMenuButton(const Node& parent, const std::string& name, const std::string& buttonIconPath,
                                         const std::string& buttonText) {
    const Button button = KVPUICreator::CreateIconButton(parent, name);
    button.Rect().SetHeight(MAIN_MENU_BUTTON_SIZE);
    // Colour channels run from 0 to 1, so a grey of 55 out of 255 is written as a fraction, about
    // 0.216.
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(button), {55.0f / 255, 55.0f / 255, 55.0f / 255, 1});
    const Text label = KVPUICreator::TextOf(button);
    KVPUICreator::SetTextStyle(label, 20, White, true, true);
    label.SetText(buttonText);
    // Insets of 60 and 10 on a button 100 units high leave the label a band of 30 near the bottom,
    // below the icon.
    KVPRectLayoutUtil::SetOffset(label.Rect(), 5, 60, 5, 10);
    const Image icon(button.Find("Icon"));
    icon.SetSprite(KVPImageUtil::GenerateSprite(buttonIconPath));
    icon.Rect().SetSize({45, 45});
    // Raised by 15 units to stand clear of the label.
    icon.Rect().SetAnchoredPosition({0, 15});
    return button;
}

} // namespace VEXO::Sample
