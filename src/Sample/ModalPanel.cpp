/*
 * Builds the pieces of a modal panel and sizes its scrolling area. CreateRootPanel makes a panel
 * whose height comes from its children, CreateContents puts a scrolling list into such a panel,
 * and LimitContents later sets the list's height from its content. The helpers keep no state: what
 * links the last two is the KVPLayoutElement that CreateContents adds to the list's node and
 * LimitContents looks up there.
 */
#include "Sample/ModalPanel.h"

#include "Engine/Base/Console.h"

#include <fmt/format.h>

namespace VEXO::Sample {
namespace {

using Fit = KVPContentSizeFitter::FitMode;
using LayoutType = KVPListViewLayout::LayoutType;

constexpr Color ScrimColor{0, 0, 0, 0.6f};

// Makes a new object on each call, so that changing the padding of one layout leaves the others
// alone.
std::shared_ptr<KVPRectOffset> Padding(int all) {
    return std::make_shared<KVPRectOffset>(KVPRectOffset{all, all, all, all});
}

} // namespace

Button KVPModalPanel::CreateBackdrop(const Node& canvas, const std::string& name, std::function<void()> click) {
    const Button backdrop = KVPUICreator::CreateButton(canvas, name);
    backdrop.Rect().Stretch();
    KVPUICreator::ImageOf(backdrop).SetSprite({});
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(backdrop), ScrimColor);
    KVPUICreator::TextOf(backdrop).SetActive(false);
    backdrop.SetOnClick(std::move(click));
    backdrop.SetSiblingIndex(0);
    return backdrop;
}

Image KVPModalPanel::CreateRootPanel(const Node& parent, const std::string& name, bool expandsHeight) {
    const Image root = KVPUICreator::CreatePanel(parent, name, true);
    KVPUICreator::Skin(root, KVPUIDefaultResource::defaultResource().standard);
    KVPUICreator::SetImageColor(root, ROOT_PANEL_BACKGROUND_COLOR);
    // In a parent 800 wide the panel is 700 wide, 50 in from either side. The centred pivot lets
    // the height set by the size fitter grow evenly up and down.
    KVPRectLayoutUtil::SetAnchorAndPivot(root.Rect(), 0, 0, 1, 1, 0.5f, 0.5f);
    KVPRectLayoutUtil::SetOffset(root.Rect(), 50, 0, 50, 0);
    KVPListViewLayout::AddSizeFitter(root, Fit::Unconstrained, Fit::PreferredSize);
    KVPListViewLayout::SetHorizontalOrVerticalLayout<KVPVerticalLayoutGroup>(
        root, LayoutType::Vertical, Padding(10), KVPTextAnchor::UpperLeft, 5, true, true, true, expandsHeight);
    return root;
}

Handle<KVPListView> KVPModalPanel::CreateContents(const Node& root, const std::string& name, int padding, float spacing,
                                                  bool controlsHeight) {
    const ScrollRect scroll = KVPUICreator::CreateScrollView(root, name);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    const auto element = scroll.AddComponent<KVPLayoutElement>();
    // The area asks for no share of spare height, so its preferred height counts. That starts at
    // the landscape limit and holds until LimitContents is called.
    element->flexibleHeight = 0;
    element->preferredHeight = CONTENTS_PANEL_LANDSCAPE_HEIGHT;
    const auto list = scroll.AddComponent<KVPListView>();
    list->layoutType = LayoutType::Vertical;
    list->linearLayoutProperty.padding = Padding(padding);
    list->linearLayoutProperty.spacing = spacing;
    list->linearLayoutProperty.childControlHeight = controlsHeight;
    // The layout settings are filled in before this call. The size fitter added after it makes the
    // content as tall as its rows, which is the height LimitContents measures.
    list->CreateLayout();
    KVPListViewLayout::AddSizeFitter(list->content, Fit::Unconstrained, Fit::PreferredSize);
    return list;
}

Button KVPModalPanel::CreateBarButton(const Node& parent, const std::string& name, const std::string& text,
                                      Color color) {
    const Button button = KVPUICreator::CreateButton(parent, name);
    const Text label = KVPUICreator::TextOf(button);
    KVPUICreator::SetTextStyle(label, BUTTON_ITEM_FONT_SIZE, Color::White(), false, true);
    label.SetText(text);
    KVPUICreator::SetImageColor(KVPUICreator::ImageOf(button), color);
    button.Rect().SetSize({BUTTON_ITEM_WIDTH, BUTTON_ITEM_HEIGHT});
    const auto element = button.AddComponent<KVPLayoutElement>();
    // The width is given twice: as the size of the rectangle above, and here for a parent layout
    // that sets its children's widths and would override that size.
    element->flexibleWidth = 0;
    element->preferredWidth = BUTTON_ITEM_WIDTH;
    return button;
}

void KVPModalPanel::LimitContents(const Handle<KVPListView>& list, KVPScreenOrientation orientation) {
    const float preferred = KVPLayoutGroup::PreferredSizeOf(list->content).Y;
    Console::Write(LogType::Log, fmt::format("contentLayoutGroup.preferredHeight : {}", preferred));
    const bool isPortrait = orientation == KVPScreenOrientation::Portrait;
    Console::Write(LogType::Log, isPortrait ? "Portrait" : "LandscapeLeft");
    const float limit = isPortrait ? CONTENTS_PANEL_PORTRAIT_HEIGHT : CONTENTS_PANEL_LANDSCAPE_HEIGHT;
    // In landscape, content of 300 gives 301 and content of 900 gives 350, which then scrolls; in
    // portrait the same 900 gives 700. The list must come from CreateContents, since the layout
    // element is looked up on its node.
    list->GetNode().GetComponent<KVPLayoutElement>()->preferredHeight = preferred > limit ? limit : preferred + 1;
}

} // namespace VEXO::Sample
