#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"

namespace VEXO::Game::UI {

/// Any component can be a row of a list. One that also derives from this learns where it stands and when it is done.
class IScrollItem {
public:
    virtual ~IScrollItem() = default;
    /// It has left the view and is about to wait for its next use.
    virtual void OnRelease() {}

    /// The data index that it shows.
    int Index = -1;
};

/// A long list that keeps only the rows in and near its viewport. Rows are reused, so binding one has to set all that
/// it shows, and replace its listeners with `SetOnClick`.
///
///     AdaptiveScroll { id: list; itemTemplate: Component { PlayerRow {} } emptyKey: "$M_NO_PLAYERS" }
///
///     _list->Show<PlayerRow>(players, [](PlayerRow& row, const auto& player) { row.SetData(player); });
///
/// Positions are offsets from the top, or the left. The list sizes and places its rows: leave their roots unanchored.
/// It keeps rows up to `visibilityThreshold` beyond the viewport; a list that fills makes those a frame after the rows
/// in sight.
///
/// Rows made from the template in the frame that shows the list cost a millisecond or more each. A list that a screen
/// shows as it opens asks for a screenful of them with `spareRowCount: 8`: they are built with the screen, each in
/// steps of its own after the screen's layout, and wait in the pool.
class BaseAdaptiveScroll : public Core::UI::ComponentEx {
public:
    using Item = Handle<Component>;
    using Items = std::map<int, Item>;
    using CreateItem = std::function<Item(int index)>;
    using ItemAction = std::function<void(const Item&)>;

    static constexpr auto ItemTemplate = "itemTemplate";
    static constexpr auto HeaderTemplate = "headerTemplate";

    /// Replaces the rows by one `itemTemplate` for each entry, and stays where it is scrolled to. With no entries it
    /// shows its empty state. `bind` takes `(Row&, const Data&)` and is kept.
    template <class Row, class Data, class Bind>
    void Show(std::vector<Data> entries, Bind bind) {
        const auto kept = std::make_shared<std::vector<Data>>(std::move(entries));
        Show<Row>(static_cast<int>(kept->size()), [kept, bind](Row& row, int index) { bind(row, kept->at(index)); });
    }
    /// The same for an owner that holds the data itself.
    template <class Row>
    void Show(int count, std::function<void(Row&, int index)> bind) {
        ShowUniformRows(count, [this, bind](int index) {
            const Handle<Row> row = TakePooled<Row>(ItemTemplate, index);
            bind(*row, index);
            return Item(row);
        });
    }
    /// Drops the rows and shows a spinner until new ones are given.
    void ShowLoading();
    /// In place of the layout's property of that name, before any such row has been made.
    void SetTemplate(const std::string& name, const Template& layout);

    bool IsInitialized() const { return _isInitialized; }
    /// Releases every row. The list may then be initialized again; before it has been, this only warns.
    void CleanUp();
    /// Binds every row anew.
    void Refresh();

    /// The rows that exist, by data index.
    const Items& GetCreatedItems() const { return _createdItems; }
    template <class Row>
    std::vector<Handle<Row>> GetVisibleItems() const {
        std::vector<Handle<Row>> rows;
        for (const auto& [index, item] : _createdItems) {
            if (const Handle<Row> row = item.template As<Row>())
                rows.push_back(row);
        }
        return rows;
    }

    /// False for a row that touches an edge of the viewport.
    bool IsWholeItemVisible(int index) const;
    /// These bring a row to the start, or the end, of the viewport.
    void GoToPosition(int index);
    void GoToPositionAtTheEnd(int index);
    void SnapToEdgeIfItemNotFullyVisible(int index);
    float GetPosition() const { return _scrollView->Offset(); }
    /// Also ends a glide, or a drag, in progress.
    void SetPosition(float offset);
    void SetMovementType(ScrollRect::MovementType type) const { _scrollView->SetMovementType(type); }
    /// Whether the list may be pulled past its ends where its rows overflow it; the layout's `elastic` is the first.
    void SetElastic(bool isElastic) {
        *_isElastic = isElastic;
        ApplyElasticity();
    }
    bool IsElastic() const { return Viewport().Get("elastic").ToBool(); }

    const ScrollRect& Viewport() const { return *_scrollView; }
    RectTransform Content() const { return _scrollView->Content(); }
    /// The lengths of the viewport and of the content.
    float GetScrollViewMaxSize() const;
    float GetContentViewMaxSize() const { return _contentLength; }

    /// Brings the rows in one by one, each with its `reveal` sequence if it declares that property, and holds the list
    /// still meanwhile; a row made meanwhile comes in at the end. With no rows nothing happens, not even `onComplete`.
    void HideItemsAndShowSequentially(TimeSpan delayBetweenItems, TimeSpan firstItemDelay = {},
                                      bool animateBottomToTop = false, bool playOnce = false,
                                      std::function<void()> onComplete = {});
    void CompleteHideItemsAndShowSequence() const { _reveal.Complete(); }
    bool ShowedSequentiallyAlready() const { return _showedSequentiallyAlready; }

    Event<> ScrollMovement;
    /// Once each time the user scrolls onto the end, and once for each pull at the end.
    Event<> ScrollReachedLastItem;

protected:
    /// A stretch along one axis.
    struct Span {
        float Start = 0;
        float Length = 0;

        float End() const { return Start + Length; }
    };

    /// `lineSizes` has one entry for each row of a list, or each group of a grid.
    void Begin(CreateItem create, ItemAction release, int itemCount, const std::vector<float>& lineSizes);
    /// Makes the rows for where the view is, without ending a glide unless the content has become too short.
    void StayInPlace();
    void LayOut(int itemCount, const std::vector<float>& lineSizes);
    /// Where the view has to be for the item to lead it.
    float OffsetOf(int index) const;
    Item Create(int index) const;
    void Release(const Item& item) const;
    void Place(const Item& item, int index, const Node& parent, float start) const;

    template <class Row>
    Handle<Row> TakePooled(const std::string& templateName, int index) {
        const Node node = TakeFromPool(templateName, index);
        const Handle<Row> row = node.GetComponent<Row>();
        if (!row)
            Detail::ThrowNoSuchComponent(typeid(Row));
        return row;
    }
    void ReturnToPool(const Item& item);
    /// The size that such a row asks for.
    Vector2 MeasureTemplate(const std::string& templateName);

    bool IsVertical() const { return *_vertical; }
    float Along(Vector2 size) const { return IsVertical() ? size.Y : size.X; }
    float Across(Vector2 size) const { return IsVertical() ? size.X : size.Y; }
    /// The viewport across the axis, less the padding.
    Span Breadth() const;
    Span LineOf(int index) const;
    float LeadingPadding() const { return IsVertical() ? *_topPadding : *_leftPadding; }

    virtual void ShowUniformRows(int count, CreateItem create) = 0;
    virtual int ItemsPerLine() const { return 1; }
    virtual Span CrossSpanOf(int) const { return Breadth(); }
    /// After the rows in the window have been brought up to date, and before all of them are released.
    virtual void OnItemsUpdated() {}
    virtual void OnReleasingItems() {}

    /// The gap between two lines along the axis.
    virtual float LineSpacing() const = 0;

    ItemAction _refreshItem;

private:
    struct RowPool {
        Template Layout;
        std::vector<Node> Idle;
        std::optional<Vector2> RowSize;
    };

    void OnCreate() override;
    void LateUpdate() override;
    void LogMisuse(std::string_view what) const;

    RowPool& PoolOf(const std::string& templateName);
    Node TakeFromPool(const std::string& templateName, int index);
    float ScrollableLength() const;
    void ScrollMoved();
    void CheckScrollReachLastItem();
    void UpdateItemsVisibility();
    /// The data indexes from the first to past the last whose lines lie in the viewport widened by `threshold`.
    std::pair<int, int> ItemsWithin(float threshold) const;
    void ReleaseItemsOutside(int first, int end);
    void ReleaseAllItems();
    void ApplyElasticity() const;
    void FitToViewport();
    /// Brings a content that was flung out of all bounds, or to no number at all, back to its start or its end.
    void PreventContentVerticalFlick();
    void RestoreContentAfterFlick(float offset);
    void RevealItem(int index, bool isAnimated) const;

    Bound<ScrollRect> _scrollView{this, "scrollView"};
    Bound<bool> _vertical{this, "vertical"};
    Bound<float> _visibilityThreshold{this, "visibilityThreshold"};
    Bound<float> _leftPadding{this, "leftPadding"};
    Bound<float> _rightPadding{this, "rightPadding"};
    Bound<float> _topPadding{this, "topPadding"};
    Bound<float> _bottomPadding{this, "bottomPadding"};
    Bound<bool> _isElastic{this, "elastic"};
    Bound<bool> _alwaysApplyElasticity{this, "alwaysApplyElasticity"};
    /// Rows of `itemTemplate` that the layout made, which wait in its pool from the start.
    Bound<std::vector<Node>> _spareRows{this, "spareRows", IfPresent};

    CreateItem _createItem;
    ItemAction _releaseItem;
    std::vector<Span> _lines;
    Items _createdItems;
    /// The data indexes in the window, whether or not their rows could be made.
    int _firstShown = 0;
    int _endShown = 0;
    /// The frame in which the list filled with the rows in sight, while those beyond them are still to be made.
    std::optional<std::int64_t> _fillingFrame;
    int _itemCount = 0;
    float _contentLength = 0;
    Vector2 _viewportSize;
    std::map<std::string, RowPool> _pools;
    std::vector<std::pair<Node, RowPool*>> _lentRows;
    Tween _reveal;
    /// Rows made while the rows are brought in, such as those that a growing viewport uncovers: they wait for the end.
    std::vector<int> _lateReveals;
    bool _isInitialized = false;
    bool _isJumping = false;
    bool _showedSequentiallyAlready = false;
    bool _lastItemReachedEventInvoked = false;
    /// Where the last move left the view, which tells the way that the next one goes.
    float _lastOffset = 0;
};

/// One row of a list whose rows differ.
struct ListRow {
    /// `templateName` is a `Component` property of the list in its layout.
    template <class Row>
    static ListRow Of(std::function<void(Row&)> bind, std::string templateName = BaseAdaptiveScroll::ItemTemplate,
                      float size = 0) {
        const auto bindNode = [bind](const Node& node) {
            const Handle<Row> row = node.GetComponent<Row>();
            bind(*row);
        };
        return {std::move(templateName), bindNode, size};
    }
    /// A `headerTemplate` that sticks to the start of the viewport while its section passes.
    template <class Row>
    static ListRow Header(std::function<void(Row&)> bind) {
        ListRow header = Of<Row>(std::move(bind), BaseAdaptiveScroll::HeaderTemplate);
        header.IsFloating = true;
        return header;
    }
    /// The same with the standard header.
    static ListRow Header(const std::string& text);

    std::string TemplateName;
    std::function<void(const Node&)> Bind;
    /// Along the axis; 0 stands for the template's implicit size.
    float Size = 0;
    bool IsFloating = false;
};

/// A list of rows, each of its own size.
class AdaptiveScroll final : public BaseAdaptiveScroll {
public:
    /// As `Show`, for sections and rows of several kinds.
    void ShowRows(std::vector<ListRow> rows);

    /// For an owner that makes and pools the rows itself. It is ignored until `CleanUp` follows an earlier call.
    /// `floatingDataIndexes` ascend.
    void Initialize(CreateItem createItem, ItemAction releaseItem, const std::vector<float>& itemSizes,
                    int startingPositionIndex = 0, std::vector<int> floatingDataIndexes = {},
                    ItemAction refreshItem = {});
    /// Also changes the number of rows. The view stays where it is.
    void UpdateSizes(const std::vector<float>& newSizes);

private:
    void ShowUniformRows(int count, CreateItem create) override;
    void OnItemsUpdated() override { UpdateFloating(); }
    void OnReleasingItems() override { ReleaseFloating(); }
    void ShowPooled(CreateItem create, const std::vector<float>& sizes, std::vector<int> floatingDataIndexes);
    void UpdateFloating();
    /// Shows again the row hidden last, and hides this one, if any.
    void HideUnderFloating(const Item& row);
    void ReleaseFloating();
    float LineSpacing() const override { return *_spacing; }

    Bound<float> _spacing{this, "spacing"};
    Bound<Node> _floatingObjectParent{this, "floatingObjectParent"};
    /// The face of a floating header, so that the rows passing beneath do not show through it.
    Bound<Color> _floatingBackground{this, "floatingBackground"};
    std::vector<int> _floatingDataIndexes;
    int _floatingIndex = -1;
    Item _floatingObject;
    Item _hiddenUnderFloating;
};

/// A grid of equal cells, `itemsPerGroup` abreast, which share the breadth unless the layout gives an `itemSize`.
/// Every index is a cell's. Its `spacing` is a pair: the gap across the screen (x) and down it (y).
class GridAdaptiveScroll final : public BaseAdaptiveScroll {
public:
    /// For an owner that makes and pools the cells itself. It is ignored until `CleanUp` follows an earlier call.
    void Initialize(CreateItem createItem, ItemAction releaseItem, int itemCount, int startingPositionIndex = 0);

private:
    void ShowUniformRows(int count, CreateItem create) override;
    int ItemsPerLine() const override { return std::max(*_itemsPerGroup, 1); }
    Span CrossSpanOf(int index) const override;
    std::vector<float> GroupSizes(int itemCount);
    float LineSpacing() const override { return Along(*_spacing); }

    Bound<Vector2> _spacing{this, "spacing"};
    Bound<Vector2> _itemSize{this, "itemSize"};
    Bound<int> _itemsPerGroup{this, "itemsPerGroup"};
};

/// The standard header of a section.
class SorterScrollItem final : public Component, public IScrollItem {
public:
    /// The text shows literally.
    void SetData(const std::string& text) const;
    void OnRelease() override { _text->SetText(""); }

private:
    Bound<Text> _text{this, "text"};
};

} // namespace VEXO::Game::UI
