/*
 * Keeps a row of items in numbered places along a curve and moves it one place at a time. An
 * entry's `Key` is the place it belongs to or is heading for, while its `Time` is where it stands
 * now; the views are laid out from `Time`. A press holds the row, a drag shifts it by at most one
 * place, and the release slides each item to its key. Swipes and taps go through `Move`, which
 * shifts the keys and lets slides catch up. `Initialize` has to come first, as it supplies the
 * callbacks and the item count.
 */
#include "Game/UI/Lists/Carousel.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {
namespace {

/// Straight between the keys, and level beyond them.
float Evaluate(const std::vector<Vector2>& curve, float time) {
    // The keys have to ascend in X. The bound is strictly greater than `time`, so the division
    // below is never by zero, even where two keys share an X. Between (0, 1) and (0.5, 2), time
    // 0.25 gives 1.5.
    const auto next = std::ranges::upper_bound(curve, time, {}, &Vector2::X);
    if (next == curve.begin() || next == curve.end())
        return next == curve.end() ? curve.at(curve.size() - 1).Y : next->Y;
    const Vector2 previous = *std::prev(next);
    return std::lerp(previous.Y, next->Y, (time - previous.X) / (next->X - previous.X));
}

/// The higher lies on top.
float DepthOf(float time, CarouselSortingType sortingType) {
    // Time 0.5 gives 0, the highest depth, and 0.25 gives -0.25.
    if (sortingType == CarouselSortingType::MiddleOnTop)
        return -std::abs(time - 0.5f);
    return sortingType == CarouselSortingType::RightOnTop ? time : -time;
}

} // namespace

VEXO_COMPONENT(Carousel)

void Carousel::OnCreate() {
    // Places are shares of the carousel's size, so a resize has to lay out every item again.
    for (const char* signal : {"widthChanged", "heightChanged"})
        Keep(GetNode().Watch(signal, [this] { UpdateAllItems(); }));
    GetNode().OnPointer(PointerEventType::Down, [this](const PointerEvent& event) {
        _pressX = event.PressPosition.X;
        HoldRow();
    });
    GetNode().OnPointer(PointerEventType::Move, [this](const PointerEvent& event) { FollowFinger(event); });
    GetNode().OnPointer(PointerEventType::Up, [this](const PointerEvent&) { SettleRow(); });
}

void Carousel::HoldRow() {
    _isHeld = !_items.empty();
    for (const auto& entry : _items) {
        // Items on their way out keep sliding, because the end of that slide is what removes them.
        if (IsOutside(entry->Key))
            continue;
        entry->Slide.Kill();
        // A row caught in mid-slide is dragged from where it stands, not from its places.
        entry->PressTime = entry->Time;
    }
}

void Carousel::FollowFinger(const PointerEvent& event) {
    const float width = Rect().WorldBounds().Size().X;
    if (!_isHeld || width <= 0)
        return;
    const float place = _scaleCurve->at(2).X - _scaleCurve->at(1).X;
    // With places 0.3 apart and a width of 1000, a drag of 450 gives 0.45, which is cut to 0.3.
    const float travel = std::clamp((event.Position.X - event.PressPosition.X) / width, -place, place);
    for (const auto& entry : _items) {
        if (!IsOutside(entry->Key))
            entry->Time = entry->PressTime + travel;
    }
    ShowNextItem(travel, place);
    UpdateAllItems();
}

/// The item that a move in the finger's direction would bring in comes along from outside, and stands in its place
/// when the finger has gone one place.
void Carousel::ShowNextItem(float travel, float place) {
    if (travel == 0 || place <= 0)
        return;
    const int keyChange = travel > 0 ? +1 : -1;
    const int enteringKey = EnteringKey(keyChange);
    const int outsideKey = enteringKey - keyChange;
    // The finger has crossed its starting point, so the item brought in from the other side goes
    // at once.
    if (_nextItem && _nextItem->Key != outsideKey)
        Remove(std::exchange(_nextItem, nullptr));
    // If key 1 is entered with `keyChange` +1 and shows index 4, index 3 starts at key 0. The item
    // keeps this outside key while the finger is down, so the loop in `FollowFinger` passes over
    // it.
    if (!_nextItem)
        _nextItem = Enter(IndexAt(enteringKey) - keyChange, outsideKey);
    const float outside = _scaleCurve->at(outsideKey).X;
    _nextItem->Time = std::lerp(outside, _scaleCurve->at(enteringKey).X, std::abs(travel) / place);
}

/// A swipe has moved the row on, or not: either way each item slides from where the finger left it to its place.
void Carousel::SettleRow() {
    if (!std::exchange(_isHeld, false))
        return;
    // The key is still an outside one, so the item slides back out and is removed. A `Move` that
    // comes later finds it again through `Enter`; one that came earlier has already taken it.
    if (const auto next = std::exchange(_nextItem, nullptr))
        SlideTo(next, next->Key);
    for (const auto& entry : std::vector(_items)) {
        if (!IsOutside(entry->Key) && entry->Time != _scaleCurve->at(entry->Key).X)
            SlideTo(entry, entry->Key);
    }
}

void Carousel::Initialize(std::function<Item(int)> createItem, std::function<void(const Item&)> releaseItem,
                          std::function<void(int)> newSelectedItem, int itemsCount, int selectedIndex) {
    // Has to run before the callbacks are replaced: the old items go back through the old
    // `_releaseItem`.
    Cleanup();
    _createItem = std::move(createItem);
    _releaseItem = std::move(releaseItem);
    _newSelectedItem = std::move(newSelectedItem);
    _itemsDataCount = itemsCount;
    // Puts the selected item at `_firstItemPosition`. For index 5 and position 2 the first index
    // is 4, so keys 1, 2 and 3 ask for 4, 5 and 6.
    Fill(selectedIndex + 1 - *_firstItemPosition);
    _swipes = Subscription::Both(Subscription::Both(_gestureComponent->OnSwipeLeft.Subscribe([this] { MoveRight(); }),
                                                    _gestureComponent->OnSwipeRight.Subscribe([this] { MoveLeft(); })),
                                 _gestureComponent->OnTap.Subscribe([this] { BringTappedItem(); }));
}

/// A tap on an item beside the selected one brings it to the middle, as a swipe towards the other side would.
void Carousel::BringTappedItem() {
    const Bounds bounds = Rect().WorldBounds();
    if (bounds.Size().X <= 0)
        return;
    const float share = (_pressX - bounds.Min.X) / bounds.Size().X;
    const float middle = _scaleCurve->at(2).X;
    // With places 1 and 2 at 0.2 and 0.5, a press below 0.35 moves left, one above 0.65 moves
    // right, and one between does nothing.
    const float halfPlace = (middle - _scaleCurve->at(1).X) / 2;
    if (share < middle - halfPlace)
        MoveLeft();
    else if (share > middle + halfPlace)
        MoveRight();
}

void Carousel::GoToItemByIndex(int index) {
    Cleanup();
    Fill(index);
}

void Carousel::Cleanup() {
    _swipes.Reset();
    _isHeld = false;
    _nextItem.reset();
    // Goes over a copy, since `Remove` erases from `_items`.
    for (const auto& entry : std::vector(_items))
        Remove(entry);
}

void Carousel::Fill(int firstIndex) {
    // Without data no item is created. With fewer data than places, the same index stands in
    // several places.
    for (int key = 1; _itemsDataCount > 0 && key <= ShownItemsCount(); ++key)
        Add(firstIndex + key - 1, key);
    UpdateAllItems();
}

std::shared_ptr<Carousel::Entry> Carousel::Add(int index, int key) {
    const int wrapped = Wrap(index);
    const Item view = _createItem(wrapped);
    if (auto* item = dynamic_cast<ICarouselItem*>(view.Get())) {
        item->Index = wrapped;
        // A view that its owner hands out again may still carry the mark from its last exit.
        item->IsMarkedForRemoval = false;
    }
    view->GetNode().SetParent(GetNode());
    view->Rect().SetPivot({0.5f, 0.5f});
    return _items.emplace_back(std::make_shared<Entry>(Entry{view, wrapped, key, _scaleCurve->at(key).X, {}}));
}

// Takes back an item that is still at or leaving for this outside key, rather than creating a
// second view of it. Index and key both have to match. Killing the slide also keeps its completion
// from removing the item.
std::shared_ptr<Carousel::Entry> Carousel::Enter(int index, int key) {
    const auto leaving = std::ranges::find_if(
        _items, [&](const auto& entry) { return entry->Key == key && entry->Index == Wrap(index); });
    if (leaving == _items.end())
        return Add(index, key);
    (*leaving)->Slide.Kill();
    if (auto* item = dynamic_cast<ICarouselItem*>((*leaving)->View.Get()))
        item->IsMarkedForRemoval = false;
    return *leaving;
}

// Releases a view once, however often it is called for the entry. `entry` must not refer to an
// element of `_items`, because erasing shifts those; callers pass a copy.
void Carousel::Remove(const std::shared_ptr<Entry>& entry) {
    entry->Slide.Kill();
    if (std::erase(_items, entry) > 0 && entry->View)
        _releaseItem(entry->View);
}

int Carousel::IndexAt(int key) const {
    const auto entry = std::ranges::find(_items, key, &Entry::Key);
    if (entry == _items.end())
        throw ArgumentError("The carousel has no such place.");
    return (*entry)->Index;
}

void Carousel::Move(int keyChange) {
    if (_items.empty())
        return;
    const int enteringKey = EnteringKey(keyChange);
    // Read before the loop below, which changes the keys that `IndexAt` searches by.
    const int enteringIndex = IndexAt(enteringKey) - keyChange;
    for (const auto& entry : _items) {
        if (!IsOutside(entry->Key))
            SlideTo(entry, entry->Key + keyChange);
    }
    const auto entering = Enter(enteringIndex, enteringKey - keyChange);
    // The finger had brought in an item on the side away from this move; it slides back out.
    if (_nextItem && _nextItem != entering)
        SlideTo(_nextItem, _nextItem->Key);
    _nextItem.reset();
    SlideTo(entering, enteringKey);
    UpdateAllItems();
    // Keys already name the new places, so the selection is reported while the items are still
    // sliding.
    if (_newSelectedItem)
        _newSelectedItem(IndexAt(_firstItemPosition));
}

void Carousel::SlideTo(const std::shared_ptr<Entry>& entry, int key) {
    // The entry owns the tween, so a shared pointer in its callback would make a cycle.
    const std::weak_ptr<Entry> sliding = entry;
    // Changes at once, ahead of the movement, so that another `Move` in mid-slide counts from the
    // new places.
    entry->Key = key;
    entry->Slide.Kill();
    entry->Slide =
        Tween::Value(GetNode(), entry->Time, _scaleCurve->at(key).X, _movementDuration, [this, sliding](float time) {
            sliding.lock()->Time = time;
            UpdateAllItems();
        });
    if (!IsOutside(key))
        return;
    if (auto* item = dynamic_cast<ICarouselItem*>(entry->View.Get()))
        item->IsMarkedForRemoval = true;
    entry->Slide.OnComplete([this, sliding] { Remove(sliding.lock()); });
}

void Carousel::UpdateAllItems() {
    // Reorders `_items`, so entries have to be found by `Key`, not by position. Being stable, the
    // sort keeps the order of items at equal depth, such as 0.25 and 0.75 with the middle on top.
    std::ranges::stable_sort(_items, {}, [this](const auto& entry) { return DepthOf(entry->Time, _sortingType); });
    int order = 0;
    for (const auto& entry : _items) {
        if (!entry->View)
            continue;
        UpdateItem(*entry);
        entry->View->GetNode().SetSortingOrder(++order);
    }
}

void Carousel::UpdateItem(const Entry& entry) const {
    const RectTransform rect = entry.View->Rect();
    rect.SetLocalPosition(Vector2{entry.Time, Evaluate(_positionCurve, entry.Time)} * Rect().Size());
    rect.SetScale(Evaluate(_scaleCurve, entry.Time) * FitOf(rect.Width()));
    rect.SetAlpha(Evaluate(_alphaCurve, entry.Time));
}

/// A side item of width w·fit, scaled s, shows (its distance from the middle) − w·fit·(s_middle − s) / 2 beside the
/// middle one; the fit is the largest, up to 1, for which that is the side share of w·fit·s.
float Carousel::FitOf(float itemWidth) const {
    const int middle = *_firstItemPosition;
    // The neighbour before the middle, or the one after it when the middle is the first place. A
    // row of one place has neither and is not fitted.
    const int side = middle > 1 ? middle - 1 : middle + 1;
    if (*_sideItemShownShare <= 0 || itemWidth <= 0 || side > ShownItemsCount())
        return 1;
    const Vector2 middlePlace = _scaleCurve->at(middle);
    const Vector2 sidePlace = _scaleCurve->at(side);
    const float distance = std::abs(middlePlace.X - sidePlace.X) * Rect().Width();
    // For a row 1000 wide, places 0.5 and 0.2 with scales 1 and 0.8, a share of 0.5 and an item
    // 750 wide, the distance is 300 and this is 375, so the fit is 0.8. The side item then shows
    // 240 of its 480.
    const float needed = itemWidth * (*_sideItemShownShare * sidePlace.Y + (middlePlace.Y - sidePlace.Y) / 2);
    return needed > 0 ? std::min(1.0f, distance / needed) : 1;
}

// The resting places in key order, whatever the items are doing at the moment.
std::vector<float> Carousel::GetItemPositions() const {
    std::vector<float> positions;
    for (int key = 1; key <= ShownItemsCount(); ++key)
        positions.push_back(_scaleCurve->at(key).X * Rect().Width());
    return positions;
}

} // namespace VEXO::Game::UI
