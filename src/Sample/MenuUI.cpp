#include "Sample/MenuUI.h"

#include "Engine/Base/Console.h"
#include "Sample/Menu.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Fit = KVPContentSizeFitter::FitMode;
using LayoutType = KVPListViewLayout::LayoutType;

constexpr Color ScrimColor{0, 0, 0, 0.6f};
constexpr Color ItemColor{222.0f / 255, 226.0f / 255, 233.0f / 255, 1};
constexpr Color ItemTextColor{30.0f / 255, 34.0f / 255, 42.0f / 255, 1};
constexpr Color BackColor{147.0f / 255, 111.0f / 255, 220.0f / 255, 1};

} // namespace

KVPMenuUI::KVPMenuUI(const Node& parent) {
    CreateUI(parent);
    Hide();
}

void KVPMenuUI::CreateUI(const Node& parent) {
    menuUIObject = KVPUICreator::CreateCanvas("Menu Canvas", parent, true, 100);

    // Behind everything: a tap outside the root panel closes the menu.
    const Button background = KVPUICreator::CreateButton(menuUIObject, "Background Panel");
    background.Rect().Stretch();
    KVPUICreator::ImageOf(background).SetSprite({});
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(background), ScrimColor);
    KVPUICreator::TextOf(background).SetActive(false);
    background.SetOnClick([] {
        Console::Write(LogType::Log, "Back click");
        KVPMenuController::Instance().Hide();
    });
    background.SetSiblingIndex(0);

    const Image root = KVPUICreator::CreatePanel(KVPUICreator::ContentOf(menuUIObject), "Root Panel", true);
    root.SetSprite(KVPUIDefaultResource::defaultResource().standard.Texture);
    KVPUICreator::SetImageColor(root, ROOT_PANEL_BACKGROUND_COLOR);
    rootPanel = root.Rect();
    KVPRectLayoutUtil::SetAnchorAndPivot(rootPanel, 0, 0, 1, 1, 0.5f, 0.5f);
    KVPRectLayoutUtil::SetOffset(rootPanel, 50, 0, 50, 0);
    KVPListViewLayout::AddSizeFitter(root, Fit::Unconstrained, Fit::PreferredSize);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        root, LayoutType::Vertical, std::make_shared<KVPRectOffset>(KVPRectOffset{10, 10, 10, 10}),
        KVPTextAnchor::UpperLeft, 5, true, true, true, false);

    const ScrollRect scroll = KVPUICreator::CreateScrollView(root, "Scroll View");
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    listElement = scroll.AddComponent<KVPLayoutElement>();
    listElement->flexibleHeight = 0;
    listElement->preferredHeight = CONTENTS_PANEL_LANDSCAPE_HEIGHT;
    list = scroll.AddComponent<KVPListView>();
    list->layoutType = LayoutType::Vertical;
    list->linearLayoutProperty.spacing = 10;
    list->linearLayoutProperty.padding = std::make_shared<KVPRectOffset>(KVPRectOffset{5, 5, 5, 5});
    list->linearLayoutProperty.childControlHeight = false;
    list->CreateLayout();
    KVPListViewLayout::AddSizeFitter(list->content, Fit::Unconstrained, Fit::PreferredSize);

    const Image buttons = KVPUICreator::CreatePanel(root, "Button Panel", false);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        buttons, LayoutType::Horizontal, {}, KVPTextAnchor::MiddleRight, 5, true, false, false, false);
    const Button back = KVPUICreator::CreateButton(buttons, "BackButton");
    back.SetOnClick([] { KVPMenuController::Instance().Back(); });
    const Text label = KVPUICreator::TextOf(back);
    KVPUICreator::SetTextStyle(label, BUTTON_ITEM_FONT_SIZE, Color::White(), false, true);
    label.SetText("back");
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(back), BackColor);
    back.Rect().SetSize({BUTTON_ITEM_WIDTH, BUTTON_ITEM_HEIGHT});
    const auto element = back.AddComponent<KVPLayoutElement>();
    element->flexibleWidth = 0;
    element->preferredWidth = BUTTON_ITEM_WIDTH;
}

void KVPMenuUI::Show() {
    showing = true;
    menuUIObject.SetActive(true);
}

void KVPMenuUI::Hide() {
    showing = false;
    menuUIObject.SetActive(false);
}

void KVPMenuUI::SetAction(const std::vector<std::string>& labels) {
    while (buttonList.size() < labels.size())
        AddMenuButton();
    for (std::size_t index = 0; index < buttonList.size(); ++index) {
        const Button& button = buttonList[index];
        const bool used = index < labels.size();
        button.SetActive(used);
        if (used)
            KVPUICreator::TextOf(button).SetText(labels[index]);
    }
    list->content.SetAnchoredPosition({});
    rootPanel.GetComponent<KVPLayoutGroup>()->Arrange();
    DispatchScreenOrientationConfigurationChanged(KVPScreenConfiguration::FromScreen().Orientation());
    list->ScrollToTop();
}

void KVPMenuUI::DispatchScreenOrientationConfigurationChanged(KVPScreenOrientation orientation) {
    const float preferred = KVPLayoutGroup::PreferredSizeOf(list->content).Y;
    Console::Write(LogType::Log, fmt::format("contentLayoutGroup.preferredHeight : {}", preferred));
    const bool isPortrait = orientation == KVPScreenOrientation::Portrait;
    Console::Write(LogType::Log, isPortrait ? "Portrait" : "LandscapeLeft");
    const float limit = isPortrait ? CONTENTS_PANEL_PORTRAIT_HEIGHT : CONTENTS_PANEL_LANDSCAPE_HEIGHT;
    listElement->preferredHeight = preferred > limit ? limit : preferred + 1;
}

void KVPMenuUI::AddMenuButton() {
    const std::size_t index = buttonList.size();
    const Button button = KVPUICreator::CreateButton(list->content, "Button_" + std::to_string(list->ItemCount()));
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(button), ItemColor);
    KVPUICreator::SetTextStyle(KVPUICreator::TextOf(button), CONTENTS_FONT_SIZE, ItemTextColor, false, true);
    button.Rect().SetHeight(CONTENTS_ITEM_HEIGHT);
    // The controller hides the canvas, then runs the item's handler.
    button.SetOnClick([index] { KVPMenuController::Instance().Click(index); });
    buttonList.push_back(button);
}

} // namespace VEXO::Sample
