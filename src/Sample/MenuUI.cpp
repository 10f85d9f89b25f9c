#include "Sample/MenuUI.h"

#include "Engine/Base/Console.h"
#include "Sample/Menu.h"

namespace VEXO::Sample {
namespace {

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
    // A tap outside the root panel closes the menu.
    CreateBackdrop(menuUIObject, "Background Panel", [] {
        Console::Write(LogType::Log, "Back click");
        KVPMenuController::Instance().Hide();
    });
    const Image root = CreateRootPanel(KVPUICreator::ContentOf(menuUIObject), "Root Panel", false);
    rootPanel = root.Rect();
    list = CreateContents(root, "Scroll View", 5, 10, false);

    const Image buttons = KVPUICreator::CreatePanel(root, "Button Panel", false);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPHorizontalLayoutGroup>(
        buttons, KVPListViewLayout::LayoutType::Horizontal, {}, KVPTextAnchor::MiddleRight, 5, true, false, false,
        false);
    CreateBarButton(buttons, "BackButton", "back", BackColor).SetOnClick([] { KVPMenuController::Instance().Back(); });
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
    LimitContents(list, orientation);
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
