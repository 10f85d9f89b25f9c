#include "Sample/ListView.h"

#include "Engine/Tasks/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VEXO::Sample {
namespace {

constexpr const char* LayoutTypeNames[] = {"None", "Grid", "Vertical", "Horizontal"};

/// What a row, then a column, says of the two scroll forms it does not take.
constexpr const char* UnsupportedScrolls[2][2] = {
    {"KVPListViewHorizontalLayout is not supported ScrollTo(Vector2 offset). Use ScrollTo(float offset) instead.",
     "KVPListViewHorizontalLayout is not supported ScrollTo(float x, float y). Use ScrollTo(float offset) instead."},
    {"KVPListViewVerticalLayout is not supported ScrollTo(Vector2 offset). Use ScrollTo(float offset) instead.",
     "KVPListViewVerticalLayout is not supported ScrollTo(float x, float y). Use ScrollTo(float offset) instead."},
};

/// 0, 0.5 or 1 of the spare room before the children, along x and along y (from the top).
Vector2 AlignmentFraction(KVPTextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

float Axis(Vector2 vector, bool isVertical) {
    return isVertical ? vector.Y : vector.X;
}

Vector2 Along(float main, float cross, bool isVertical) {
    return isVertical ? Vector2{cross, main} : Vector2{main, cross};
}

void SetImplicitSize(const Node& node, Vector2 size) {
    node.Set("implicitWidth", static_cast<double>(size.X));
    node.Set("implicitHeight", static_cast<double>(size.Y));
}

} // namespace

// ---- Groups ------------------------------------------------------------------------------------------------------

std::vector<RectTransform> KVPLayoutGroup::ChildrenOf(const Node& node) {
    std::vector<RectTransform> children;
    for (const Node& child : node.Children())
        if (child.IsActiveSelf())
            children.emplace_back(child);
    return children;
}

Vector2 KVPLayoutGroup::PreferredSizeOf(const Node& node) {
    Vector2 size = node.GetComponent<KVPLayoutGroup>() ? node.GetComponent<KVPLayoutGroup>()->PreferredSize()
                                                       : node.Rect().PreferredSize();
    if (const auto element = node.GetComponent<KVPLayoutElement>()) {
        if (element->preferredWidth >= 0)
            size.X = element->preferredWidth;
        if (element->preferredHeight >= 0)
            size.Y = element->preferredHeight;
        size.X = std::max(size.X, element->minWidth);
        size.Y = std::max(size.Y, element->minHeight);
    }
    return size;
}

Vector2 KVPLayoutGroup::MinSizeOf(const Node& node) {
    const auto element = node.GetComponent<KVPLayoutElement>();
    return element ? Vector2{std::max(element->minWidth, 0.0f), std::max(element->minHeight, 0.0f)} : Vector2{};
}

Vector2 KVPLayoutGroup::FlexibleSizeOf(const Node& node) {
    const auto element = node.GetComponent<KVPLayoutElement>();
    return element ? Vector2{std::max(element->flexibleWidth, 0.0f), std::max(element->flexibleHeight, 0.0f)}
                   : Vector2{};
}

void KVPLayoutGroup::PlaceChild(const RectTransform& child, Vector2 position, Vector2 size) {
    if (child.AnchorMin() != Vector2{0, 1} || child.AnchorMax() != Vector2{0, 1})
        child.SetAnchors({0, 1}, {0, 1});
    if (child.Pivot() != Vector2{0, 1})
        child.SetPivot({0, 1});
    child.SetSize(size);
    child.SetAnchoredPosition({position.X, -position.Y});
}

void KVPLayoutGroup::Arrange() {
    ArrangeChildren();
    for (const RectTransform& child : ChildrenOf(GetNode())) {
        if (const auto inner = child.GetComponent<KVPLayoutGroup>()) {
            inner->Arrange();
        } else if (child.Has("content")) {
            // A scroll view's content is laid out for the view's new width.
            if (const auto fitter = ScrollRect(child).Content().GetComponent<KVPContentSizeFitter>())
                fitter->Settle();
        }
    }
    SetImplicitSize(GetNode(), PreferredSize());
}

void KVPLayoutGroup::LateUpdate() {
    // A group inside another is arranged by the outer one, after its own size is settled.
    if (const Node parent = GetNode().Parent(); parent && parent.GetComponent<KVPLayoutGroup>())
        return;
    Arrange();
}

Vector2 KVPHorizontalOrVerticalLayoutGroup::PreferredSize() const {
    float main = 0;
    float cross = 0;
    const auto children = ChildrenOf(GetNode());
    for (const RectTransform& child : children) {
        const bool controlsMain = _isVertical ? childControlHeight : childControlWidth;
        const bool controlsCross = _isVertical ? childControlWidth : childControlHeight;
        const Vector2 size = PreferredSizeOf(child);
        main += controlsMain ? Axis(size, _isVertical) : Axis(child.Size(), _isVertical);
        cross = std::max(cross, controlsCross ? Axis(size, !_isVertical) : Axis(child.Size(), !_isVertical));
    }
    if (!children.empty())
        main += spacing * static_cast<float>(children.size() - 1);
    const float width = static_cast<float>(padding->left + padding->right);
    const float height = static_cast<float>(padding->top + padding->bottom);
    return _isVertical ? Vector2{cross + width, main + height} : Vector2{main + width, cross + height};
}

void KVPHorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    const auto children = ChildrenOf(GetNode());
    if (children.empty())
        return;
    const Vector2 size = Rect().Size();
    const Vector2 inner{size.X - static_cast<float>(padding->left + padding->right),
                        size.Y - static_cast<float>(padding->top + padding->bottom)};
    const bool controlsMain = _isVertical ? childControlHeight : childControlWidth;
    const bool controlsCross = _isVertical ? childControlWidth : childControlHeight;
    const bool expandsMain = _isVertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandsCross = _isVertical ? childForceExpandWidth : childForceExpandHeight;
    const Vector2 alignment = AlignmentFraction(childAlignment);
    const float crossRoom = Axis(inner, !_isVertical);

    // Across first: a text's height along a column follows the width it is given.
    std::vector<float> crossSizes;
    for (const RectTransform& child : children) {
        float cross = Axis(child.Size(), !_isVertical);
        if (controlsCross)
            cross = expandsCross ? crossRoom : std::min(Axis(PreferredSizeOf(child), !_isVertical), crossRoom);
        crossSizes.push_back(std::max(cross, 0.0f));
        if (_isVertical)
            child.SetWidth(crossSizes.back());
        else
            child.SetHeight(crossSizes.back());
    }

    // Along: each child its preferred length, shrunk towards its minimum when the room is short, and the spare room
    // shared by the flexible ones, or by all when they are forced to expand.
    std::vector<float> minimum;
    std::vector<float> preferred;
    std::vector<float> flexible;
    for (const RectTransform& child : children) {
        const float current = Axis(child.Size(), _isVertical);
        minimum.push_back(controlsMain ? Axis(MinSizeOf(child), _isVertical) : current);
        preferred.push_back(controlsMain ? std::max(Axis(PreferredSizeOf(child), _isVertical), minimum.back())
                                         : current);
        const float flex = Axis(FlexibleSizeOf(child), _isVertical);
        flexible.push_back(controlsMain ? (expandsMain ? std::max(flex, 1.0f) : flex) : 0.0f);
    }
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float room = Axis(inner, _isVertical) - gaps;
    float totalMinimum = 0;
    float totalPreferred = 0;
    float totalFlexible = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        totalMinimum += minimum[index];
        totalPreferred += preferred[index];
        totalFlexible += flexible[index];
    }
    std::vector<float> lengths = preferred;
    if (room < totalPreferred && totalPreferred > totalMinimum) {
        const float share = std::clamp((room - totalMinimum) / (totalPreferred - totalMinimum), 0.0f, 1.0f);
        for (std::size_t index = 0; index < children.size(); ++index)
            lengths[index] = minimum[index] + (preferred[index] - minimum[index]) * share;
    } else if (room > totalPreferred && totalFlexible > 0) {
        for (std::size_t index = 0; index < children.size(); ++index)
            lengths[index] += (room - totalPreferred) * flexible[index] / totalFlexible;
    }

    float used = gaps;
    for (const float length : lengths)
        used += length;
    const float mainAlignment = _isVertical ? alignment.Y : alignment.X;
    const float crossAlignment = _isVertical ? alignment.X : alignment.Y;
    float cursor = static_cast<float>(_isVertical ? padding->top : padding->left) +
                   std::max(Axis(inner, _isVertical) - used, 0.0f) * mainAlignment;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float crossStart = static_cast<float>(_isVertical ? padding->left : padding->top) +
                                 (crossRoom - crossSizes[index]) * crossAlignment;
        PlaceChild(children[index], Along(cursor, crossStart, _isVertical),
                   Along(lengths[index], crossSizes[index], _isVertical));
        cursor += lengths[index] + spacing;
    }
}

std::pair<int, int> KVPGridLayoutGroup::GridShape(int count) const {
    if (count <= 0)
        return {0, 0};
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount)
        return {std::min(fixed, count), (count + fixed - 1) / fixed};
    if (constraint == Constraint::FixedRowCount)
        return {(count + fixed - 1) / fixed, std::min(fixed, count)};
    const float room = Rect().Width() - static_cast<float>(padding->left + padding->right) + spacing.X;
    const int columns =
        std::clamp(static_cast<int>(std::floor(room / std::max(cellSize.X + spacing.X, 1.0f))), 1, count);
    return {columns, (count + columns - 1) / columns};
}

Vector2 KVPGridLayoutGroup::PreferredSize() const {
    const auto [columns, rows] = GridShape(static_cast<int>(ChildrenOf(GetNode()).size()));
    const auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {span(columns, cellSize.X, spacing.X) + static_cast<float>(padding->left + padding->right),
            span(rows, cellSize.Y, spacing.Y) + static_cast<float>(padding->top + padding->bottom)};
}

void KVPGridLayoutGroup::ArrangeChildren() {
    const auto children = ChildrenOf(GetNode());
    const auto [columns, rows] = GridShape(static_cast<int>(children.size()));
    if (children.empty())
        return;
    const Vector2 used = PreferredSize();
    const Vector2 alignment = AlignmentFraction(childAlignment);
    const Vector2 size = Rect().Size();
    const Vector2 start{static_cast<float>(padding->left) + std::max(size.X - used.X, 0.0f) * alignment.X,
                        static_cast<float>(padding->top) + std::max(size.Y - used.Y, 0.0f) * alignment.Y};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const int position = static_cast<int>(index);
        int column = startAxis == Axis::Horizontal ? position % columns : position / rows;
        int row = startAxis == Axis::Horizontal ? position / columns : position % rows;
        if (fromRight)
            column = columns - 1 - column;
        if (fromBottom)
            row = rows - 1 - row;
        PlaceChild(children[index],
                   {start.X + static_cast<float>(column) * (cellSize.X + spacing.X),
                    start.Y + static_cast<float>(row) * (cellSize.Y + spacing.Y)},
                   cellSize);
    }
}

void KVPContentSizeFitter::Fit() const {
    const Vector2 preferred = KVPLayoutGroup::PreferredSizeOf(GetNode());
    const Vector2 minimum = KVPLayoutGroup::MinSizeOf(GetNode());
    const auto fitted = [](FitMode mode, float preferredLength, float minimumLength) {
        return mode == FitMode::PreferredSize ? preferredLength : minimumLength;
    };
    const RectTransform rect = Rect();
    const ScrollRect scroll(GetNode().Parent());
    const bool isScrollContent = scroll && scroll.Has("content") && scroll.Content() == GetNode();
    if (horizontalFit != FitMode::Unconstrained) {
        rect.SetWidth(fitted(horizontalFit, preferred.X, minimum.X));
        if (isScrollContent && !scroll.IsVertical())
            scroll.SetContentLength(rect.Width());
    }
    if (verticalFit != FitMode::Unconstrained) {
        rect.SetHeight(fitted(verticalFit, preferred.Y, minimum.Y));
        if (isScrollContent && scroll.IsVertical())
            scroll.SetContentLength(rect.Height());
    }
}

void KVPContentSizeFitter::Settle() const {
    if (const auto group = GetNode().GetComponent<KVPLayoutGroup>())
        group->Arrange();
    Fit();
}

// ---- Layout strategies -------------------------------------------------------------------------------------------

void KVPListViewLayout::RefuseOtherGroups(const Node& content, LayoutType layoutType) {
    const bool hasGrid = content.GetComponent<KVPGridLayoutGroup>().Get() != nullptr;
    const bool hasVertical = content.GetComponent<KVPVerticalLayoutGroup>().Get() != nullptr;
    const bool hasHorizontal = content.GetComponent<KVPHorizontalLayoutGroup>().Get() != nullptr;
    bool hasOther = false;
    switch (layoutType) {
    case LayoutType::Horizontal:
        hasOther = hasGrid || hasVertical;
        break;
    case LayoutType::Vertical:
        hasOther = hasGrid || hasHorizontal;
        break;
    case LayoutType::Grid:
        hasOther = hasHorizontal || hasVertical;
        break;
    default:
        // The engine has no not-supported error: a layout or scroll that a list refuses is an invalid operation.
        throw InvalidOperationError(std::string("Not supported layout type. layoutType :") +
                                    LayoutTypeNames[static_cast<int>(layoutType) & 3]);
    }
    if (hasOther)
        throw InvalidOperationError("The content object already has a layout group of another kind; remove it "
                                    "before this one can be used.");
}

Handle<KVPContentSizeFitter> KVPListViewLayout::AddSizeFitter(const Node& content,
                                                              KVPContentSizeFitter::FitMode horizontalFit,
                                                              KVPContentSizeFitter::FitMode verticalFit) {
    Handle<KVPContentSizeFitter> fitter = content.GetComponent<KVPContentSizeFitter>();
    if (!fitter)
        fitter = content.AddComponent<KVPContentSizeFitter>();
    fitter->horizontalFit = horizontalFit;
    fitter->verticalFit = verticalFit;
    return fitter;
}

Handle<KVPGridLayoutGroup> KVPListViewLayout::SetGridLayout(const Node& content,
                                                            const KVPGridLayoutProperty& property) {
    const auto group = AddLayoutGroup<KVPGridLayoutGroup>(content, LayoutType::Grid);
    if (property.padding)
        group->padding = property.padding;
    group->childAlignment = property.childAlignment;
    group->spacing = property.spacing;
    group->cellSize = property.cellSize;
    group->startCorner = property.startCorner;
    group->startAxis = property.startAxis;
    group->constraint = property.constraint;
    group->constraintCount = property.constraintCount;
    return group;
}

void KVPListViewLayout::ScrollTo(float) {
    throw InvalidOperationError("This layout is not supported ScrollTo(float offset). Use ScrollTo(Vector2 offset) "
                                "or ScrollTo(float x, float y) instead.");
}

void KVPListViewLayout::ScrollTo(Vector2) {
    throw InvalidOperationError("This layout is not supported ScrollTo(Vector2 offset).");
}

void KVPListViewLayout::ScrollTo(float, float) {
    throw InvalidOperationError("This layout is not supported ScrollTo(float x, float y).");
}

void KVPListViewLayout::JumpAfterFrame(float horizontal, float vertical) const {
    // After the frame's layout, so that the content's new length counts. A view scrolls along its one axis. The jump
    // is the view's: one that has been taken down or switched off meanwhile is left where it is.
    FrameLoop::Poll(FramePhase::EndOfFrame, [scroll = scroll, horizontal, vertical] {
        if (!scroll || !scroll.IsActive())
            return true;
        const float wanted = scroll.IsVertical() ? vertical : horizontal;
        if (!std::isnan(wanted))
            scroll.SetNormalizedPosition(wanted);
        return true;
    });
}

KVPListViewGridLayout::KVPListViewGridLayout(RectTransform content, ScrollRect scroll,
                                             const KVPGridLayoutProperty& property)
    : KVPListViewLayout(std::move(content), std::move(scroll)) {
    SetGridLayout(this->content, property);
}

void KVPListViewGridLayout::ScrollTo(Vector2 offset) {
    JumpAfterFrame(offset.X, offset.Y);
}

void KVPListViewGridLayout::ScrollTo(float offsetX, float offsetY) {
    JumpAfterFrame(offsetX, offsetY);
}

KVPListViewLinearLayout::KVPListViewLinearLayout(RectTransform content, ScrollRect scroll,
                                                 const KVPLinearLayoutProperty& property, bool isVertical)
    : KVPListViewLayout(std::move(content), std::move(scroll)), _isVertical(isVertical) {
    // A column scrolls up and down, a row sideways. A grid or no layout leaves the view's axis as it is: the kit's
    // scroll view moves along one axis only.
    this->scroll.Set("vertical", isVertical);
    const auto apply = [&]<class Group>(LayoutType type) {
        SetHorizontalOrVerticalLayout<Group>(this->content, type, property.padding, property.childAlignment,
                                             property.spacing, property.childControlWidth, property.childControlHeight,
                                             property.childForceExpandWidth, property.childForceExpandHeight);
    };
    if (isVertical)
        apply.operator()<KVPVerticalLayoutGroup>(LayoutType::Vertical);
    else
        apply.operator()<KVPHorizontalLayoutGroup>(LayoutType::Horizontal);
}

void KVPListViewLinearLayout::ScrollTo(float offset) {
    constexpr float Unchanged = std::numeric_limits<float>::quiet_NaN();
    JumpAfterFrame(_isVertical ? Unchanged : offset, _isVertical ? offset : Unchanged);
}

void KVPListViewLinearLayout::ScrollTo(Vector2) {
    throw InvalidOperationError(UnsupportedScrolls[_isVertical][0]);
}

void KVPListViewLinearLayout::ScrollTo(float, float) {
    throw InvalidOperationError(UnsupportedScrolls[_isVertical][1]);
}

void KVPListViewNoneLayout::ScrollTo(Vector2 offset) {
    JumpAfterFrame(offset.X, offset.Y);
}

void KVPListViewNoneLayout::ScrollTo(float offsetX, float offsetY) {
    JumpAfterFrame(offsetX, offsetY);
}

// ---- The list view -----------------------------------------------------------------------------------------------

void KVPListView::CreateLayout() {
    const Node self = GetNode();
    // A part of the scroll view that is missing is a key not found, as any part looked up by name is.
    if (!self.Has("content"))
        throw KeyNotFoundError("The scroll component was not found. Check that ScrollView is correct.");
    const ScrollRect scroll(self);
    viewport = scroll.Viewport();
    if (!viewport)
        throw KeyNotFoundError("Not found Viewport object. Check that ScrollView is correct.");
    content = scroll.Content();
    if (!content)
        throw KeyNotFoundError("Not found Content object. Check that ScrollView is correct.");
    using enum KVPListViewLayout::LayoutType;
    switch (layoutType) {
    case Horizontal:
        layout = std::make_unique<KVPListViewHorizontalLayout>(content, scroll, linearLayoutProperty);
        break;
    case Vertical:
        layout = std::make_unique<KVPListViewVerticalLayout>(content, scroll, linearLayoutProperty);
        break;
    case Grid:
        layout = std::make_unique<KVPListViewGridLayout>(content, scroll, gridLayoutProperty);
        break;
    default:
        layout = std::make_unique<KVPListViewNoneLayout>(content, scroll);
        break;
    }
}

KVPListViewLayout& KVPListView::Layout() const {
    if (!layout)
        throw InvalidOperationError("The list view has no layout: its scroll view lacks a part.");
    return *layout;
}

void KVPListView::AddItem(const Node& item) const {
    item.SetParent(content);
}

Node KVPListView::AddItemInstantiate(const Template& item) const {
    return item.Instantiate(content);
}

void KVPListView::Discard(const Node& item) {
    // Out of the content at once, destroyed at the end of the frame: a second removal in the same frame takes the
    // next item, not this one again, and the count never includes what is going.
    item.SetActive(false);
    item.SetParent(item.Parent().Parent());
    item.Destroy();
}

void KVPListView::RemoveItemAtIndex(int index) const {
    const auto items = GetAllItems();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    Discard(items[static_cast<std::size_t>(index)]);
}

void KVPListView::RemoveAllItems() const {
    for (const Node& item : GetAllItems())
        Discard(item);
}

std::vector<Node> KVPListView::GetAllItems() const {
    return content ? content.Children() : std::vector<Node>{};
}

int KVPListView::ItemCount() const {
    return static_cast<int>(GetAllItems().size());
}

} // namespace VEXO::Sample
