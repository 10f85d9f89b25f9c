#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/UI/CommonComponents/Gestures.h"

namespace VEXO::Game::UI {

enum class CarouselSortingType { LeftOnTop, MiddleOnTop, RightOnTop };

/// Any component can be an item of a carousel. One that also derives from this is told where it stands.
class ICarouselItem {
public:
    virtual ~ICarouselItem() = default;

    /// The data index that it shows.
    int Index = -1;
    /// It is sliding out.
    bool IsMarkedForRemoval = false;
};

/// Shows a few items of a circular list side by side, and moves them one place for each swipe. The row follows a
/// finger that drags it sideways, by up to one place, with the next item coming in from the far side, and on release
/// either moves on or settles back.
///
/// Its layout gives three curves over its width: scale, height and opacity. The scale curve's keys are the places; the
/// first and the last lie outside, where items enter and leave. An item keeps its own size and stands on its centre,
/// unless the row is too narrow for it to show its side share beside the middle item; then it shrinks to do so.
class Carousel final : public Core::UI::ComponentEx {
public:
    using Item = Handle<Component>;

    /// Starts with data index `selectedIndex` at the selected place. `newSelectedItem` may be empty; it hears of each
    /// move as that starts. With no items nothing is shown.
    void Initialize(std::function<Item(int index)> createItem, std::function<void(const Item&)> releaseItem,
                    std::function<void(int index)> newSelectedItem, int itemsCount, int selectedIndex = 0);
    /// To the next item, and to the previous one.
    void MoveRight() { Move(-1); }
    void MoveLeft() { Move(+1); }
    /// Puts that item at the *first* place, unreported. From then on swipes are the owner's to forward.
    void GoToItemByIndex(int index);
    /// The place, counted from 1 at the left, whose item is the selected one.
    int SelectedPlace() const { return *_firstItemPosition; }
    void UpdateAllItems();
    /// The x of each place that shows.
    std::vector<float> GetItemPositions() const;
    /// Ends every move and releases every item.
    void Cleanup();

private:
    struct Entry {
        Item View;
        int Index = 0;
        /// Where it stands or is heading, and where it is now, as a share of the width.
        int Key = 0;
        float Time = 0;
        /// Where it was when the finger went down.
        float PressTime = 0;
        Tween Slide;
    };

    void OnCreate() override;
    void OnDestroy() override { Cleanup(); }

    int ShownItemsCount() const { return static_cast<int>(_scaleCurve->size()) - 2; }
    bool IsOutside(int key) const { return key < 1 || key > ShownItemsCount(); }
    /// The place where an item that comes in ends, when the row moves by `keyChange`.
    int EnteringKey(int keyChange) const { return keyChange > 0 ? 1 : ShownItemsCount(); }
    int Wrap(int index) const { return (index % _itemsDataCount + _itemsDataCount) % _itemsDataCount; }
    void Fill(int firstIndex);
    std::shared_ptr<Entry> Add(int index, int key);
    /// An item for `index` outside at `key`: the one still sliding out there, if it shows that index, or a new one.
    std::shared_ptr<Entry> Enter(int index, int key);
    int IndexAt(int key) const;
    void Move(int keyChange);
    void SlideTo(const std::shared_ptr<Entry>& entry, int key);
    void Remove(const std::shared_ptr<Entry>& entry);
    void UpdateItem(const Entry& entry) const;
    /// Of an item of this width, at every place: 1, or less in a row too narrow for it.
    float FitOf(float itemWidth) const;
    void HoldRow();
    void FollowFinger(const PointerEvent& event);
    void ShowNextItem(float travel, float place);
    void SettleRow();
    void BringTappedItem();

    Bound<GestureComponent> _gestureComponent{this, "gestureComponent"};
    Bound<TimeSpan> _movementDuration{this, "movementDuration"};
    Bound<CarouselSortingType> _sortingType{this, "sortingType"};
    Bound<int> _firstItemPosition{this, "firstItemPosition"};
    Bound<std::vector<Vector2>> _scaleCurve{this, "scaleCurve"};
    Bound<std::vector<Vector2>> _positionCurve{this, "positionCurve"};
    Bound<std::vector<Vector2>> _alphaCurve{this, "alphaCurve"};
    Bound<float> _sideItemShownShare{this, "sideItemShownShare"};

    std::function<Item(int)> _createItem;
    std::function<void(const Item&)> _releaseItem;
    std::function<void(int)> _newSelectedItem;
    int _itemsDataCount = 0;
    /// Those that are sliding out included.
    std::vector<std::shared_ptr<Entry>> _items;
    Subscription _swipes;
    bool _isHeld = false;
    /// Where the finger last went down, across the world.
    float _pressX = 0;
    /// The item that a held row is drawing in from outside.
    std::shared_ptr<Entry> _nextItem;
};

} // namespace VEXO::Game::UI
