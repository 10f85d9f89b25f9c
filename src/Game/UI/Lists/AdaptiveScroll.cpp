/*
 * Shows a long list with rows only for the part near the viewport, creating them as they scroll in
 * and releasing them as they leave. Begin stores the callbacks and lays out one span per line;
 * after that, scrolling, jumps and size changes lead to UpdateItemsVisibility, which compares the
 * wanted range with the one shown. The list and the grid differ in their line sizes and their
 * placing across, and take rows from the caller's callbacks or from pools kept by template name. A
 * sequential reveal can bring the rows in with scrolling switched off meanwhile.
 */
#include "Game/UI/Lists/AdaptiveScroll.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Time.h"
#include "Game/Logger/Loggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace VEXO::Game::UI {
namespace {

constexpr Vector2 TopLeft{0, 1};
constexpr TimeSpan DefaultRevealDuration = 200_ms;
/// A glide may come to rest a fraction short of the end.
constexpr float EndTolerance = 1;

} // namespace

void BaseAdaptiveScroll::LogMisuse(std::string_view what) const {
    Loggers::DefaultLogger.LogWarning(fmt::format("Adaptive scroll {} {}", GetNode().Name(), what));
}

void BaseAdaptiveScroll::OnCreate() {
    Keep(_scrollView->WatchScrolling([this] { ScrollMoved(); }));
}

void BaseAdaptiveScroll::LateUpdate() {
    if (!_isInitialized)
        return;
    // Comparing sizes each frame catches a resize from whatever cause. FitToViewport also updates
    // the visible rows, so the second half of a fill needs no branch of its own in that frame.
    if (_scrollView->Rect().Size() != _viewportSize)
        FitToViewport();
    else if (_fillingFrame && *_fillingFrame != Time::FrameCount())
        UpdateItemsVisibility();
    PreventContentVerticalFlick();
}

// Creates no rows itself. Each caller goes on to GoToPosition or StayInPlace, which makes the
// first ones once the offset is settled.
void BaseAdaptiveScroll::Begin(CreateItem create, ItemAction release, int itemCount,
                               const std::vector<float>& lineSizes) {
    _createItem = std::move(create);
    _releaseItem = std::move(release);
    _isInitialized = true;
    GetNode().Set("loading", false);
    // The stored size stays zero until the first FitToViewport, so up to then the layout is
    // rebuilt here, before lines and elasticity are worked out against the viewport.
    if (_viewportSize == Vector2{})
        Rect().RebuildLayout();
    // A notch of the wheel moves the list by one row.
    if (!lineSizes.empty())
        _scrollView->SetWheelStep(lineSizes.front() + LineSpacing());
    LayOut(itemCount, lineSizes);
}

// Keeps the offset when rows are replaced, unless the content now ends before it: with content 300
// long in a viewport of 200, an offset of 180 goes back to 100. During a drag it is left alone,
// since SetPosition would end the drag.
void BaseAdaptiveScroll::StayInPlace() {
    if (GetPosition() > ScrollableLength() && !_scrollView->IsDragging())
        SetPosition(ScrollableLength());
    else
        UpdateItemsVisibility();
}

// Spacing lies between lines but not after the last. With a leading padding of 10, a spacing of 5
// and sizes 40 and 60, the lines span 10 to 50 and 55 to 115, and a trailing padding of 8 makes
// the content 123 long. In a grid there are fewer lines than items, which is why the item count
// comes separately.
void BaseAdaptiveScroll::LayOut(int itemCount, const std::vector<float>& lineSizes) {
    ReleaseAllItems();
    _itemCount = itemCount;
    _lines.clear();
    float cursor = LeadingPadding();
    for (const float size : lineSizes) {
        _lines.push_back({cursor, size});
        cursor += size + LineSpacing();
    }
    const float trailingPadding = IsVertical() ? *_bottomPadding : *_rightPadding;
    _contentLength = (_lines.empty() ? LeadingPadding() : _lines.back().End()) + trailingPadding;

    // While the flag is up ScrollMoved returns at once, so a scroll report caused by the new
    // length creates no rows and raises no event before a position has been chosen.
    _isJumping = true;
    _scrollView->SetContentLength(_contentLength);
    _isJumping = false;
    GetNode().Set("empty", itemCount == 0);
    ApplyElasticity();
}

void BaseAdaptiveScroll::ApplyElasticity() const {
    const bool isElastic = *_isElastic && (ScrollableLength() > 0 || *_alwaysApplyElasticity);
    SetMovementType(isElastic ? ScrollRect::MovementType::Elastic : ScrollRect::MovementType::Clamped);
}

// The breadth of the rows depends on the viewport, so those already created are sized and placed
// anew before the range is worked out again.
void BaseAdaptiveScroll::FitToViewport() {
    _viewportSize = _scrollView->Rect().Size();
    ApplyElasticity();
    for (const auto& [index, item] : _createdItems)
        Place(item, index, Content(), LineOf(index).Start);
    StayInPlace();
}

void BaseAdaptiveScroll::CleanUp() {
    if (!_isInitialized || !_releaseItem)
        return LogMisuse("wasn't initialized properly and can't be cleaned up");
    // The reveal switches scrolling off and back on only in its completion callback, so cutting it
    // short means that scrolling has to be restored here.
    _reveal.Kill();
    _scrollView->SetScrollingEnabled(true);
    ReleaseAllItems();
    _isInitialized = false;
    _lines.clear();
    _itemCount = 0;
    _refreshItem = nullptr;
    GetNode().Set("empty", false);
}

// The loading mark stays on until the next Begin takes it off.
void BaseAdaptiveScroll::ShowLoading() {
    if (_isInitialized)
        CleanUp();
    GetNode().Set("loading", true);
}

// The reveal is finished first, because rows created while it plays are hidden and queued, and the
// ones remade here should be visible at once.
void BaseAdaptiveScroll::Refresh() {
    _reveal.Complete();
    ReleaseAllItems();
    UpdateItemsVisibility();
    if (!_refreshItem)
        return;
    // Walks a copy of the map, so that a refresh callback which changes the created rows doesn't
    // upset the loop.
    for (const auto& [index, item] : Items(_createdItems))
        _refreshItem(item);
}

float BaseAdaptiveScroll::GetScrollViewMaxSize() const {
    return Along(_scrollView->Rect().Size());
}

float BaseAdaptiveScroll::ScrollableLength() const {
    return std::max(_contentLength - GetScrollViewMaxSize(), 0.0f);
}

BaseAdaptiveScroll::Span BaseAdaptiveScroll::Breadth() const {
    const float before = IsVertical() ? *_leftPadding : *_topPadding;
    const float after = IsVertical() ? *_rightPadding : *_bottomPadding;
    return {before, std::max(Across(_scrollView->Rect().Size()) - before - after, 0.0f)};
}

BaseAdaptiveScroll::Span BaseAdaptiveScroll::LineOf(int index) const {
    if (_lines.empty())
        return {};
    return _lines.at(std::clamp(index, 0, _itemCount - 1) / ItemsPerLine());
}

// Leaves one spacing visible before the line: a line that starts at 55 with a spacing of 5 gives
// 50. The result can be negative for the first line, which SetPosition clamps to 0.
float BaseAdaptiveScroll::OffsetOf(int index) const {
    return LineOf(index).Start - LineSpacing();
}

void BaseAdaptiveScroll::SetPosition(float offset) {
    {
        // Keeps the view's own scroll reports out of ScrollMoved during the jump. The inner block
        // lowers the flag before the rows are updated, even if something throws, so that a jump
        // leads to one update and one ScrollMovement. ScrollReachedLastItem is not raised from
        // here.
        _isJumping = true;
        const ScopeExit landed([this] { _isJumping = false; });
        _scrollView->StopMovement();
        // A jump ends a drag as it ends a glide: the finger has to take the list anew.
        if (_scrollView->IsDragging()) {
            // Switching scrolling off drops the drag. The earlier state is put back rather than
            // plain true, so that a list which had scrolling off, as during a reveal, doesn't come
            // out of a jump with it on.
            const bool isInteractive = _scrollView->Get("interactive").ToBool();
            _scrollView->SetScrollingEnabled(false);
            _scrollView->SetScrollingEnabled(isInteractive);
        }
        _scrollView->SetOffset(std::clamp(offset, 0.0f, ScrollableLength()));
        // Records where the jump landed, so that the next scroll is judged as forward or backward
        // from here and not from the place before the jump.
        _lastOffset = GetPosition();
    }
    UpdateItemsVisibility();
    ScrollMovement.Invoke();
}

void BaseAdaptiveScroll::GoToPosition(int index) {
    SetPosition(OffsetOf(index));
}

void BaseAdaptiveScroll::GoToPositionAtTheEnd(int index) {
    SetPosition(OffsetOf(index) + LineOf(index).Length - GetScrollViewMaxSize());
}

// The start is tested first, so a line longer than the viewport that sticks out at both ends is
// aligned by its start.
void BaseAdaptiveScroll::SnapToEdgeIfItemNotFullyVisible(int index) {
    const Span line = LineOf(index);
    if (line.Start < GetPosition())
        GoToPosition(index);
    else if (line.End() > GetPosition() + GetScrollViewMaxSize())
        GoToPositionAtTheEnd(index);
}

// The row must have been created as well as fit: a line inside the window whose row could not be
// made doesn't count.
bool BaseAdaptiveScroll::IsWholeItemVisible(int index) const {
    const Span line = LineOf(index);
    return _createdItems.contains(index) && line.Start > std::max(GetPosition(), 0.0f) &&
           line.End() < GetPosition() + GetScrollViewMaxSize();
}

void BaseAdaptiveScroll::ScrollMoved() {
    if (!_isInitialized || _isJumping)
        return;
    // The rows are brought up to date before the listeners hear of the move, so they find the rows
    // of the new position.
    UpdateItemsVisibility();
    ScrollMovement.Invoke();
    CheckScrollReachLastItem();
}

void BaseAdaptiveScroll::CheckScrollReachLastItem() {
    // The view reports no speed while a finger drags it, so the way it goes is read from its offset. Any move that is
    // not onto the end re-arms the event, the spring back from a pull at the foot too: each pull there asks again, and
    // an owner whose next page failed gets another chance without leaving the end.
    const float offset = GetPosition();
    // The exchange comes first so that the last offset is stored whatever the outcome. With a
    // scrollable length of 500, a move from 480 to 499.5 counts, as 499.5 is at least 499; a
    // further one to 500 counts too, but the flag keeps the event from being raised twice.
    const bool isMovingOntoEnd =
        offset > std::exchange(_lastOffset, offset) && offset >= ScrollableLength() - EndTolerance;
    if (!isMovingOntoEnd)
        _lastItemReachedEventInvoked = false;
    else if (!std::exchange(_lastItemReachedEventInvoked, true))
        ScrollReachedLastItem.Invoke();
}

// Catches an offset that is no number, or a free glide far outside the content. With a viewport of
// 200 and content of 1000, an offset below -200 returns to 0 and one above 1000 returns to 800.
// Smaller overshoots are left to the view's own spring.
void BaseAdaptiveScroll::PreventContentVerticalFlick() {
    const float offset = GetPosition();
    const bool isDragging = _scrollView->IsDragging();
    if (std::isnan(offset) || (!isDragging && offset < -GetScrollViewMaxSize()))
        RestoreContentAfterFlick(0);
    else if (!isDragging && offset > _contentLength)
        RestoreContentAfterFlick(ScrollableLength());
}

void BaseAdaptiveScroll::RestoreContentAfterFlick(float offset) {
    SetPosition(offset);
    // The rows were placed for a position that made no sense.
    Refresh();
}

std::pair<int, int> BaseAdaptiveScroll::ItemsWithin(float threshold) const {
    const float windowStart = std::max(GetPosition(), 0.0f) - threshold;
    const float windowEnd = GetPosition() + GetScrollViewMaxSize() + threshold;
    const auto firstItemOf = [this](auto line) {
        return std::min(static_cast<int>(line - _lines.begin()) * ItemsPerLine(), _itemCount);
    };
    return {firstItemOf(std::ranges::lower_bound(_lines, windowStart, {}, &Span::End)),
            firstItemOf(std::ranges::upper_bound(_lines, windowEnd, {}, &Span::Start))};
}

void BaseAdaptiveScroll::UpdateItemsVisibility() {
    if (!_isInitialized)
        return;
    // A list that fills makes the rows in sight in this frame, and those beyond them in the next, which the player
    // does not wait for.
    const bool isFilling = _firstShown == _endShown || _fillingFrame == Time::FrameCount();
    const auto near = ItemsWithin(*_visibilityThreshold);
    auto [first, end] = near;
    // With 4 rows in sight and 8 within the threshold, this pass makes 4 and notes the frame, and
    // LateUpdate calls again in a later frame for the other 4. If nothing is in sight, or the
    // threshold adds no rows, one pass does it all.
    if (const auto inSight = ItemsWithin(0); isFilling && inSight.first < inSight.second && inSight != near) {
        std::tie(first, end) = inSight;
        _fillingFrame = Time::FrameCount();
    } else {
        _fillingFrame.reset();
    }

    // Must come before the stored range is replaced, which it reads to know what to release.
    // Releasing before creating also lets the rows that just left serve those that come in.
    ReleaseItemsOutside(first, end);
    const int oldFirst = std::exchange(_firstShown, first);
    const int oldEnd = std::exchange(_endShown, end);
    for (int index = first; index < std::min(end, _itemCount); ++index) {
        // An index whose row could not be made stays within the stored range, so it isn't tried
        // again on each scroll, only once it has left the range and come back or all rows have
        // been released.
        if (index >= oldFirst && index < oldEnd)
            continue;
        if (const Item item = Create(index)) {
            _createdItems[index] = item;
            Place(item, index, Content(), LineOf(index).Start);
            // A row that appears during a reveal has no step in its chain, so it waits hidden
            // until the completion callback shows it.
            if (_reveal.IsPlaying()) {
                item->SetActive(false);
                _lateReveals.push_back(index);
            }
        }
    }
    OnItemsUpdated();
}

void BaseAdaptiveScroll::ReleaseItemsOutside(int first, int end) {
    // From the last row up, so that a pool hands each row back to the index that it had.
    for (int index = _endShown - 1; index >= _firstShown; --index) {
        if (index >= first && index < end)
            continue;
        // The row leaves the map before its release callback runs, so code called from there no
        // longer finds it among the created items.
        const auto entry = _createdItems.extract(index);
        if (entry && entry.mapped()) {
            Release(entry.mapped());
        } else {
            // Its row could not be made.
            Loggers::DefaultLogger.LogWarning(fmt::format(
                "[BaseAdaptiveScroll] Couldn't release item with index {} for adaptive scroll {}. Item is null.", index,
                GetNode().Name()));
        }
    }
}

void BaseAdaptiveScroll::ReleaseAllItems() {
    OnReleasingItems();
    // No index lies in the empty range from 0 to 0, so every row shown is released.
    ReleaseItemsOutside(0, 0);
    _firstShown = _endShown = 0;
}

void BaseAdaptiveScroll::Release(const Item& item) const {
    if (!_releaseItem)
        return LogMisuse("wasn't initialized properly and can't release items");
    _releaseItem(item);
}

// Gives null, after a warning, when there is no callback or it yields no item; the callers have to
// check for that.
BaseAdaptiveScroll::Item BaseAdaptiveScroll::Create(int index) const {
    if (!_createItem) {
        LogMisuse("wasn't initialized properly and can't create items");
        return {};
    }
    const Item item = _createItem(index);
    if (!item) {
        Loggers::DefaultLogger.LogWarning(
            fmt::format("Couldn't create item with index {} for adaptive scroll {}", index, GetNode().Name()));
    } else if (auto* scrollItem = dynamic_cast<IScrollItem*>(item.Get())) {
        scrollItem->Index = index;
    }
    return item;
}

// Also serves the floating header, which is placed again and again. Parent, pivot and size are
// written only when they differ, so that a repeated placing changes little more than the position.
void BaseAdaptiveScroll::Place(const Item& item, int index, const Node& parent, float start) const {
    const RectTransform rect = item->Rect();
    const Span cross = CrossSpanOf(index);
    const float length = LineOf(index).Length;
    if (rect.Parent() != parent)
        rect.SetParent(parent);
    if (rect.Pivot() != TopLeft)
        rect.SetPivot(TopLeft);
    if (const Vector2 size = IsVertical() ? Vector2{cross.Length, length} : Vector2{length, cross.Length};
        size != rect.Size())
        rect.SetSize(size);
    // Positions count from the top left corner with y pointing up, hence the minus sign: a line at
    // 55 with a cross start of 10 goes to (10, -55) in a vertical list and to (55, -10) in a
    // horizontal one.
    rect.SetAnchoredPosition(IsVertical() ? Vector2{cross.Start, -start} : Vector2{start, -cross.Start});
}

void BaseAdaptiveScroll::SetTemplate(const std::string& name, const Template& layout) {
    _pools[name].Layout = layout;
}

BaseAdaptiveScroll::RowPool& BaseAdaptiveScroll::PoolOf(const std::string& templateName) {
    RowPool& pool = _pools[templateName];
    // A layout given through SetTemplate wins; otherwise it is looked up once on the node under
    // the template's name.
    if (!pool.Layout)
        pool.Layout = GetNode().Get(templateName.c_str()).ToTemplate();
    if (templateName == ItemTemplate) {
        // The first row shown is the first spare, so that the rows stand in order among the content's children as
        // rows made one after the other do.
        const std::vector<Node> spares = std::exchange(*_spareRows, {});
        for (const Node& spare : spares) {
            spare.SetActive(false);
            spare.SetParent(Content());
        }
        // Spares A, B and C are stored as C, B, A, and since TakeFromPool takes from the back, A
        // is lent first. The exchange above emptied the list of spares, so later calls add
        // nothing.
        pool.Idle.insert(pool.Idle.end(), spares.rbegin(), spares.rend());
    }
    return pool;
}

Vector2 BaseAdaptiveScroll::MeasureTemplate(const std::string& templateName) {
    RowPool& pool = PoolOf(templateName);
    // Measured once per template and then kept. The sample must be active to be laid out, and one
    // made just for this goes into the pool, so it becomes the first row lent.
    if (!pool.RowSize) {
        const bool isSpare = !pool.Idle.empty();
        const RectTransform sample = isSpare ? pool.Idle.back().Rect() : pool.Layout.Instantiate(Content()).Rect();
        sample.SetActive(true);
        sample.RebuildLayout();
        const Vector2 preferred = sample.PreferredSize();
        // A template without a length of its own along the scrolling axis falls back on the size
        // that its content prefers.
        pool.RowSize = Along(sample.Size()) > 0 ? sample.Size() : preferred;
        sample.SetActive(false);
        if (!isSpare)
            pool.Idle.push_back(sample);
    }
    return *pool.RowSize;
}

Node BaseAdaptiveScroll::TakeFromPool(const std::string& templateName, int index) {
    RowPool& pool = PoolOf(templateName);
    if (pool.Idle.empty())
        pool.Idle.push_back(pool.Layout.Instantiate(Content()));
    const Node row = pool.Idle.back();
    pool.Idle.pop_back();
    // Remembers the pool that the row came from, since the row itself doesn't tell. The pointer
    // must stay valid while the row is lent, so a pool may not be moved or erased in that time.
    _lentRows.emplace_back(row, &pool);
    row.SetActive(true);
    // Create sets the index as well, but only after the create callback has returned; set here, it
    // is already right when the row gets bound.
    if (auto* scrollItem = dynamic_cast<IScrollItem*>(row.GetComponent<Component>().Get()))
        scrollItem->Index = index;
    return row;
}

// Accepts only rows that are lent at the moment: the first return erases the entry, so a second
// one for the same row throws.
void BaseAdaptiveScroll::ReturnToPool(const Item& item) {
    const auto lent = std::ranges::find(_lentRows, item->GetNode(), &std::pair<Node, RowPool*>::first);
    if (lent == _lentRows.end())
        throw InvalidOperationError("The row was not lent by this list.");
    lent->second->Idle.push_back(lent->first);
    _lentRows.erase(lent);
    if (auto* scrollItem = dynamic_cast<IScrollItem*>(item.Get()))
        scrollItem->OnRelease();
    item->SetActive(false);
}

// Acts on the rows already created. Without any, nothing is played and onComplete isn't called.
void BaseAdaptiveScroll::HideItemsAndShowSequentially(TimeSpan delayBetweenItems, TimeSpan firstItemDelay,
                                                      bool animateBottomToTop, bool playOnce,
                                                      std::function<void()> onComplete) {
    _reveal.Kill();
    _lateReveals.clear();
    if (_createdItems.empty())
        return;
    _scrollView->SetScrollingEnabled(false);
    std::vector<int> order;
    for (const auto& [index, item] : _createdItems) {
        item->SetActive(false);
        order.push_back(index);
    }
    if (animateBottomToTop)
        std::ranges::reverse(order);

    // With playOnce, later runs go through the same chain without intervals or animation, so the
    // rows appear together and the completion callback still runs.
    const bool isAnimated = !(playOnce && _showedSequentiallyAlready);
    _reveal = Tween::Chain(GetNode());
    // With a first delay of 100 ms and 30 ms between items, three rows appear at 100, 130 and 160
    // ms, and the chain completes at 190 ms.
    if (!playOnce)
        _reveal.AppendInterval(firstItemDelay);
    for (const int index : order) {
        _reveal.AppendCallback([this, index, isAnimated] { RevealItem(index, isAnimated); });
        if (isAnimated)
            _reveal.AppendInterval(delayBetweenItems);
    }
    _reveal.OnComplete([this, onComplete, isAnimated] {
        // The rows that came in during the reveal are shown together at its end. Some may have
        // been released since, and some may be active already, so each is looked up and checked
        // first.
        for (const int index : std::exchange(_lateReveals, {})) {
            const auto late = _createdItems.find(index);
            if (late != _createdItems.end() && !late->second->IsActiveSelf())
                RevealItem(index, isAnimated);
        }
        _scrollView->SetScrollingEnabled(true);
        _showedSequentiallyAlready = true;
        if (onComplete)
            onComplete();
    });
}

// Looks the row up by index when its turn comes, because it may have been released or replaced
// since the chain was built.
void BaseAdaptiveScroll::RevealItem(int index, bool isAnimated) const {
    const auto entry = _createdItems.find(index);
    if (entry == _createdItems.end())
        return;
    const Node row = entry->second->GetNode();
    row.SetActive(true);
    if (row.Has("reveal")) {
        const Sequence reveal(row.Get("reveal").ToNode());
        // Without animation the row's own clip jumps to its end, so that the row looks as it would
        // after playing it.
        isAnimated ? reveal.Play() : reveal.Complete();
    } else if (isAnimated) {
        row.SetAlpha(0);
        Tween::Fade(row, 1, DefaultRevealDuration);
    }
}

ListRow ListRow::Header(const std::string& text) {
    return Header<SorterScrollItem>([text](SorterScrollItem& header) { header.SetData(text); });
}

// The floating indexes must ascend, because UpdateFloating finds the current one by binary search.
// A second call does nothing until CleanUp has run.
void AdaptiveScroll::Initialize(CreateItem createItem, ItemAction releaseItem, const std::vector<float>& itemSizes,
                                int startingPositionIndex, std::vector<int> floatingDataIndexes,
                                ItemAction refreshItem) {
    if (IsInitialized())
        return;
    _floatingDataIndexes = std::move(floatingDataIndexes);
    _refreshItem = std::move(refreshItem);
    Begin(std::move(createItem), std::move(releaseItem), static_cast<int>(itemSizes.size()), itemSizes);
    GoToPosition(startingPositionIndex);
}

// LayOut drops all rows because their spans have changed, and Refresh then makes them anew with
// the same callbacks.
void AdaptiveScroll::UpdateSizes(const std::vector<float>& newSizes) {
    LayOut(static_cast<int>(newSizes.size()), newSizes);
    Refresh();
}

void AdaptiveScroll::ShowUniformRows(int count, CreateItem create) {
    ShowPooled(std::move(create), std::vector(count, Along(MeasureTemplate(ItemTemplate))), {});
}

void AdaptiveScroll::ShowRows(std::vector<ListRow> rows) {
    std::vector<float> sizes;
    std::vector<int> floating;
    for (const ListRow& row : rows) {
        // The number of sizes gathered so far is this row's own index, so the size is added only
        // afterwards.
        if (row.IsFloating)
            floating.push_back(static_cast<int>(sizes.size()));
        sizes.push_back(row.Size > 0 ? row.Size : Along(MeasureTemplate(row.TemplateName)));
    }
    // The rows outlive this call inside the create callback. Sharing them through a pointer means
    // that copies of the callback don't copy the rows and their bindings.
    auto create = [this, kept = std::make_shared<std::vector<ListRow>>(std::move(rows))](int index) {
        const ListRow& row = kept->at(index);
        const Item item = TakePooled<Component>(row.TemplateName, index);
        row.Bind(item->GetNode());
        return item;
    };
    ShowPooled(std::move(create), sizes, std::move(floating));
}

void AdaptiveScroll::ShowPooled(CreateItem create, const std::vector<float>& sizes,
                                std::vector<int> floatingDataIndexes) {
    if (IsInitialized())
        CleanUp();
    _floatingDataIndexes = std::move(floatingDataIndexes);
    Begin(std::move(create), [this](const Item& item) { ReturnToPool(item); }, static_cast<int>(sizes.size()), sizes);
    // Stays at the old offset as far as the new content allows, so that new data doesn't throw the
    // player back to the top.
    StayInPlace();
}

void AdaptiveScroll::UpdateFloating() {
    const float offset = GetPosition();
    // Finds the first header that starts beyond the offset; the one before it heads the section at
    // the viewport's start.
    const auto next =
        std::ranges::upper_bound(_floatingDataIndexes, offset, {}, [this](int index) { return LineOf(index).Start; });
    // Above the first section's header no header floats: the last section's, which would be the only candidate, names
    // rows that are nowhere near.
    if (next == _floatingDataIndexes.begin()) {
        ReleaseFloating();
        return;
    }
    if (const int index = *std::prev(next); index != _floatingIndex) {
        ReleaseFloating();
        _floatingIndex = index;
        // The copy is a second item for an index that may already have its row, so the create
        // callback must be able to serve the same index twice. If it yields nothing, it isn't
        // asked again until the section changes.
        _floatingObject = Create(index);
        if (_floatingObject)
            _floatingObject->GetNode().SetColor(*_floatingBackground);
    }
    if (!_floatingObject)
        return;
    // The header's own row lies at the start of the viewport or above it, where the copy stands in for it.
    const auto own = GetCreatedItems().find(_floatingIndex);
    HideUnderFloating(own == GetCreatedItems().end() ? Item() : own->second);
    // The next section's header pushes this one out.
    const float length = LineOf(_floatingIndex).Length;
    // With a header 40 long and the next one starting at 300, an offset of 280 leaves room for 20,
    // so the copy moves to 20 - 40 = -20. At offset 100 the room is 200 and the copy stays at 0.
    const float room = next == _floatingDataIndexes.end() ? length : LineOf(*next).Start - offset;
    Place(_floatingObject, _floatingIndex, _floatingObjectParent, std::min(room - length, 0.0f));
}

void AdaptiveScroll::HideUnderFloating(const Item& row) {
    if (_hiddenUnderFloating == row)
        return;
    // The row hidden before gets its alpha back first, since a pooled row may by now stand for
    // another index. Alpha is used rather than deactivating, so the row remains active in its
    // place.
    if (_hiddenUnderFloating)
        _hiddenUnderFloating->GetNode().SetAlpha(1);
    _hiddenUnderFloating = row;
    if (row)
        row->GetNode().SetAlpha(0);
}

void AdaptiveScroll::ReleaseFloating() {
    HideUnderFloating({});
    _floatingIndex = -1;
    if (const Item copy = std::exchange(_floatingObject, {}))
        Release(copy);
}

VEXO_COMPONENT(AdaptiveScroll)

void GridAdaptiveScroll::Initialize(CreateItem createItem, ItemAction releaseItem, int itemCount,
                                    int startingPositionIndex) {
    if (IsInitialized())
        return;
    Begin(std::move(createItem), std::move(releaseItem), itemCount, GroupSizes(itemCount));
    GoToPosition(startingPositionIndex);
}

void GridAdaptiveScroll::ShowUniformRows(int count, CreateItem create) {
    if (IsInitialized())
        CleanUp();
    Begin(std::move(create), [this](const Item& item) { ReturnToPool(item); }, count, GroupSizes(count));
    StayInPlace();
}

std::vector<float> GridAdaptiveScroll::GroupSizes(int itemCount) {
    const float size = Along(*_itemSize) > 0 ? Along(*_itemSize) : Along(MeasureTemplate(ItemTemplate));
    // Rounds up, so that a last line only partly filled still gets its length: 7 items at 3 per
    // line give (7 + 2) / 3 = 3 lines.
    return std::vector((itemCount + ItemsPerLine() - 1) / ItemsPerLine(), size);
}

BaseAdaptiveScroll::Span GridAdaptiveScroll::CrossSpanOf(int index) const {
    const Span breadth = Breadth();
    const float gap = Across(*_spacing);
    // The added gap makes up for the last column, which has none after it. A breadth of 320 with
    // gaps of 10 and 3 columns gives 330 / 3 - 10 = 100 each, and item 4 in column 1 then starts
    // 110 past the leading padding. A set item size replaces this share.
    const float share = (breadth.Length + gap) / static_cast<float>(ItemsPerLine()) - gap;
    const float length = Across(*_itemSize) > 0 ? Across(*_itemSize) : share;
    return {breadth.Start + static_cast<float>(index % ItemsPerLine()) * (length + gap), length};
}

VEXO_COMPONENT(GridAdaptiveScroll)

void SorterScrollItem::SetData(const std::string& text) const {
    _text->SetText(text);
    GetNode().SetName(text + " Sorter");
}

VEXO_COMPONENT(SorterScrollItem)

namespace {

/// Shows a scroll bar from the start of a drag until the content has been at rest for a moment.
class HidableScrollBar final : public Component {
    // Compared with the square of the velocity, so that the direction doesn't matter; it stands
    // for a speed of about 14.1.
    static constexpr float RestingSpeedSquared = 200;

    void Start() override {
        Keep(_scrollView->Watch("draggingChanged", [this] { OnDraggingChanged(); }));
    }

    void OnEnable() override { GetNode().SetAlpha(0); }

    void Update() override {
        if (!_isGliding || _scrollView->Velocity() * _scrollView->Velocity() >= RestingSpeedSquared)
            return;
        // Cleared so that the fade out starts once per glide and isn't restarted in each frame at
        // rest.
        _isGliding = false;
        FadeTo(0).SetDelay(_hideTimeOut);
    }

    void OnDraggingChanged() {
        // Letting go only starts the watch for rest in Update. A new drag ends that watch, and its
        // fade in kills a fade out that is still waiting or running.
        _isGliding = !_scrollView->IsDragging();
        if (!_isGliding)
            FadeTo(1);
    }

    Tween FadeTo(float alpha) {
        _fade.Kill();
        _fade = Tween::Fade(GetNode(), alpha, _fadeEffectTime).SetEase(Ease::Linear);
        return _fade;
    }

    Bound<ScrollRect> _scrollView{this, "view"};
    Bound<TimeSpan> _hideTimeOut{this, "hideTimeOut", 600_ms};
    Bound<TimeSpan> _fadeEffectTime{this, "fadeEffectTime", 60_ms};
    Tween _fade;
    bool _isGliding = false;
};

VEXO_COMPONENT(HidableScrollBar)

} // namespace

} // namespace VEXO::Game::UI
