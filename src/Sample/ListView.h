#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace VEXO::Sample {

/// Where the children sit inside their group, by the nine points of a box.
enum class KVPTextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The space between a group's edges and its children.
struct KVPRectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// What a child asks of the group that arranges it, beyond the size its content asks for; -1 leaves a value to the
/// content. The flexible sizes share out the room that is left once every child has its preferred size.
class KVPLayoutElement final : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

/// Arranges the active children of its node, and asks for the room they need as its node's implicit size, so that
/// a group above it, or a layout file around it, reads that size at once. The outermost group arranges every group
/// inside it in the same pass, outer before inner, so a text that wraps is measured at the width it is given.
class KVPLayoutGroup : public Component {
public:
    /// Shared with the property record of a list view that made the group.
    std::shared_ptr<KVPRectOffset> padding = std::make_shared<KVPRectOffset>();
    KVPTextAnchor childAlignment = KVPTextAnchor::UpperLeft;

    /// Places the children now, and the children's children.
    void Arrange();
    /// The size the children ask for, with the padding.
    virtual Vector2 PreferredSize() const = 0;

    /// What a node asks for: its own group's size, else its content's, as its `KVPLayoutElement` corrects them.
    static Vector2 PreferredSizeOf(const Node& node);
    static Vector2 MinSizeOf(const Node& node);
    static Vector2 FlexibleSizeOf(const Node& node);
    /// The children that a group arranges.
    static std::vector<RectTransform> ChildrenOf(const Node& node);

protected:
    virtual void ArrangeChildren() = 0;
    /// Puts a child's top-left corner at (x, y) below the group's top-left corner, at that size.
    static void PlaceChild(const RectTransform& child, Vector2 position, Vector2 size);

private:
    void LateUpdate() override;
};

/// A column or a row.
class KVPHorizontalOrVerticalLayoutGroup : public KVPLayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    Vector2 PreferredSize() const override;

protected:
    explicit KVPHorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

private:
    void ArrangeChildren() override;

    bool _isVertical;
};

class KVPVerticalLayoutGroup final : public KVPHorizontalOrVerticalLayoutGroup {
public:
    KVPVerticalLayoutGroup() : KVPHorizontalOrVerticalLayoutGroup(true) {}
};

class KVPHorizontalLayoutGroup final : public KVPHorizontalOrVerticalLayoutGroup {
public:
    KVPHorizontalLayoutGroup() : KVPHorizontalOrVerticalLayoutGroup(false) {}
};

/// Cells of one size, filled row by row or column by column from a corner.
class KVPGridLayoutGroup final : public KVPLayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;
    /// Columns and rows for `count` cells in the group's present width.
    std::pair<int, int> GridShape(int count) const;

private:
    void ArrangeChildren() override;
};

/// Sizes its node to what its content asks for, along the axes that say so. A scroll view's content also sets the
/// length the view scrolls over.
class KVPContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit() const;
    /// Arranges its node's group, then fits.
    void Settle() const;

private:
    void LateUpdate() override { Settle(); }
};

/// How a list view arranges its items and scrolls. The position is normalized: 1 is the top, or the right end.
class KVPListViewLayout {
public:
    enum class LayoutType { None, Grid, Vertical, Horizontal };

    struct KVPLayout {
        std::shared_ptr<KVPRectOffset> padding = std::make_shared<KVPRectOffset>();
        KVPTextAnchor childAlignment = KVPTextAnchor::UpperLeft;
        bool childControlWidth = true;
        bool childControlHeight = true;
        bool childForceExpandWidth = true;
        bool childForceExpandHeight = true;
    };
    struct KVPGridLayoutProperty : KVPLayout {
        Vector2 cellSize{};
        Vector2 spacing{};
        KVPGridLayoutGroup::Corner startCorner = KVPGridLayoutGroup::Corner::UpperLeft;
        KVPGridLayoutGroup::Axis startAxis = KVPGridLayoutGroup::Axis::Horizontal;
        KVPGridLayoutGroup::Constraint constraint = KVPGridLayoutGroup::Constraint::Flexible;
        int constraintCount = 2;
    };
    struct KVPLinearLayoutProperty : KVPLayout {
        float spacing = 0;
    };

    KVPListViewLayout(RectTransform content, ScrollRect scroll)
        : content(std::move(content)), scroll(std::move(scroll)) {}
    virtual ~KVPListViewLayout() = default;

    /// Each jumps there after the end of the frame; the forms a layout does not support throw at once.
    virtual void ScrollTo(float offset);
    virtual void ScrollTo(Vector2 offset);
    virtual void ScrollTo(float offsetX, float offsetY);

    /// Takes the object's group of that kind or adds one, with its children at the upper left. A group of another
    /// kind on the object, or a type that is no group, is refused before anything changes.
    template <class Group>
    static Handle<Group> AddLayoutGroup(const Node& content, LayoutType layoutType) {
        RefuseOtherGroups(content, layoutType);
        Handle<Group> group = content.GetComponent<Group>();
        if (!group)
            group = content.AddComponent<Group>();
        group->childAlignment = KVPTextAnchor::UpperLeft;
        return group;
    }
    static Handle<KVPContentSizeFitter> AddSizeFitter(const Node& content, KVPContentSizeFitter::FitMode horizontalFit,
                                                      KVPContentSizeFitter::FitMode verticalFit);
    /// `Group` is `KVPVerticalLayoutGroup` or `KVPHorizontalLayoutGroup`. Without a padding the group keeps its own.
    template <class Group>
    static Handle<Group> SetHorizontalOrVerticalLayout(
        const Node& content, LayoutType layoutType, const std::shared_ptr<KVPRectOffset>& padding = {},
        KVPTextAnchor childAlignment = KVPTextAnchor::UpperLeft, float spacing = 0, bool childControlWidth = true,
        bool childControlHeight = true, bool childForceExpandWidth = true, bool childForceExpandHeight = true) {
        const Handle<Group> group = AddLayoutGroup<Group>(content, layoutType);
        group->spacing = spacing;
        if (padding)
            group->padding = padding;
        group->childAlignment = childAlignment;
        group->childControlWidth = childControlWidth;
        group->childControlHeight = childControlHeight;
        group->childForceExpandWidth = childForceExpandWidth;
        group->childForceExpandHeight = childForceExpandHeight;
        return group;
    }
    static Handle<KVPGridLayoutGroup> SetGridLayout(const Node& content, const KVPGridLayoutProperty& property);

protected:
    RectTransform content;
    ScrollRect scroll;

    /// Sets the normalized positions after the end of the frame; an axis given as NaN is left alone.
    void JumpAfterFrame(float horizontal, float vertical) const;

private:
    static void RefuseOtherGroups(const Node& content, LayoutType layoutType);
};

class KVPListViewGridLayout final : public KVPListViewLayout {
public:
    KVPListViewGridLayout(RectTransform content, ScrollRect scroll, const KVPGridLayoutProperty& property);
    using KVPListViewLayout::ScrollTo;
    void ScrollTo(Vector2 offset) override;
    void ScrollTo(float offsetX, float offsetY) override;
};

/// A column or a row, which scrolls along its one axis only.
class KVPListViewLinearLayout : public KVPListViewLayout {
public:
    void ScrollTo(float offset) override;
    void ScrollTo(Vector2 offset) override;
    void ScrollTo(float offsetX, float offsetY) override;

protected:
    KVPListViewLinearLayout(RectTransform content, ScrollRect scroll, const KVPLinearLayoutProperty& property,
                            bool isVertical);

private:
    bool _isVertical;
};

class KVPListViewVerticalLayout final : public KVPListViewLinearLayout {
public:
    KVPListViewVerticalLayout(RectTransform content, ScrollRect scroll, const KVPLinearLayoutProperty& property)
        : KVPListViewLinearLayout(std::move(content), std::move(scroll), property, true) {}
};

class KVPListViewHorizontalLayout final : public KVPListViewLinearLayout {
public:
    KVPListViewHorizontalLayout(RectTransform content, ScrollRect scroll, const KVPLinearLayoutProperty& property)
        : KVPListViewLinearLayout(std::move(content), std::move(scroll), property, false) {}
};

class KVPListViewNoneLayout final : public KVPListViewLayout {
public:
    using KVPListViewLayout::KVPListViewLayout;
    using KVPListViewLayout::ScrollTo;
    void ScrollTo(Vector2 offset) override;
    void ScrollTo(float offsetX, float offsetY) override;
};

/// A scroll view seen as a list: its items are the children of its content, arranged by the layout of
/// `layoutType`. A list view made in code first has none; set the type and the properties, then `CreateLayout`.
class KVPListView final : public Component {
public:
    KVPListViewLayout::LayoutType layoutType = KVPListViewLayout::LayoutType::None;
    KVPListViewLayout::KVPGridLayoutProperty gridLayoutProperty;
    KVPListViewLayout::KVPLinearLayoutProperty linearLayoutProperty;
    Node viewport;
    RectTransform content;

    /// Makes the layout for the present type and properties, in place of the last one.
    void CreateLayout();

    /// Keeps the item's placement relative to its new parent.
    void AddItem(const Node& item) const;
    Node AddItemInstantiate(const Template& item) const;
    /// The item leaves the list at once, so that the next index already names the next item; nothing happens for
    /// an index out of range.
    void RemoveItemAtIndex(int index) const;
    void RemoveAllItems() const;
    std::vector<Node> GetAllItems() const;
    int ItemCount() const;

    void ScrollToTop() const { Layout().ScrollTo(1.0f); }
    void ScrollToEnd() const { Layout().ScrollTo(0.0f); }
    void ScrollTo(float offset) const { Layout().ScrollTo(offset); }
    void ScrollTo(Vector2 offset) const { Layout().ScrollTo(offset); }
    void ScrollTo(float offsetX, float offsetY) const { Layout().ScrollTo(offsetX, offsetY); }

private:
    /// Throws when no layout could be made.
    KVPListViewLayout& Layout() const;
    void OnCreate() override { CreateLayout(); }
    static void Discard(const Node& item);

    std::unique_ptr<KVPListViewLayout> layout;
};

} // namespace VEXO::Sample
