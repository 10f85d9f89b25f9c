/*
 * Lays out the received cards as a turning carousel or, for a few, as a static row, keeps one of
 * them selected and plays their reveal. Initialize picks the layout by the number of cards, has
 * the owner create them, selects index 0 and starts the reveal. A selection in either layout ends
 * in UpdateSelectedItem, which marks the card and reports the index to the owner: the static row
 * calls it directly, the turning one through the inner carousel's callback. Clear belongs before a
 * further Initialize, because it releases the cards by the mode still set.
 */
#include "Game/UI/Items/ResultScreenCarousel.h"

#include <algorithm>

namespace VEXO::Game::UI {

// The handlers read the stored callbacks when a gesture comes, so SetData can give a reused card
// new ones without subscribing again.
void ResultScreenCarouselItem::OnCreate() {
    Keep(_gestureComponent->OnTap.Subscribe([this] { OnClicked(); }));
    Keep(_gestureComponent->OnSwipeLeft.Subscribe([this] {
        if (_onSwipedLeft)
            _onSwipedLeft();
    }));
    Keep(_gestureComponent->OnSwipeRight.Subscribe([this] {
        if (_onSwipedRight)
            _onSwipedRight();
    }));
}

void ResultScreenCarouselItem::SetData(int index, std::function<void(int)> onClicked,
                                       std::function<void()> onSwipedLeft, std::function<void()> onSwipedRight) {
    Index = index;
    _onClicked = std::move(onClicked);
    _onSwipedLeft = std::move(onSwipedLeft);
    _onSwipedRight = std::move(onSwipedRight);
    // A reused card may still show the count of its former entry. Callers that want the text must
    // therefore turn it on after SetData.
    SetDuplicatesTextActive(false);
}

void ResultScreenCarouselItem::SetDuplicatesTextActive(bool isActive) const {
    // The layout may leave this part out, as it may the count text and the selection arrow; the
    // call then does nothing.
    if (*_duplicatesTextParent)
        _duplicatesTextParent->SetActive(isActive);
}

void ResultScreenCarouselItem::SetDuplicatesText(int count) const {
    if (*_duplicatesText)
        _duplicatesText->SetText("×" + std::to_string(count));
}

void ResultScreenCarouselItem::SetSelectionArrowActive(bool isActive) const {
    if (*_selectionArrow)
        _selectionArrow->SetActive(isActive);
}

void ResultScreenCarouselItem::OnClicked() const {
    if (_onClicked)
        _onClicked(Index);
}

void ResultScreenScrollItem::OnCreate() {
    _button->SetOnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
}

void ResultScreenScrollItem::SetData(int index, std::function<void(int)> onClicked) {
    Index = index;
    _onClicked = std::move(onClicked);
}

// Centres the slots on the width. Three cards on 1000 with spacing 0.25 step by 250 and stand at
// 250, 500 and 750. An even count has no middle card: four with spacing 0.2 stand at 200, 400, 600
// and 800.
std::vector<float> ResultScreenCarousel::StaticSlots(float width, int count, float spacing) {
    const float step = width * spacing;
    const float first = count % 2 == 1 ? width / 2 - step * static_cast<float>(count / 2)
                                       : width / 2 - step / 2 - step * static_cast<float>(count / 2 - 1);
    std::vector<float> slots;
    for (int index = 0; index < count; ++index)
        slots.push_back(first + step * static_cast<float>(index));
    return slots;
}

// Finds the factor that shrinks a static row until no card overlaps a neighbour or the edge. For
// width 1000, three cards, spacing 0.25, card width 240, selected scale 1.5 and gap 10, the edge
// allows 500 / 360, about 1.39, and the neighbours 480 / 600 = 0.8, so the result is 0.8.
float ResultScreenCarousel::StaticRowFit(float width, int count, float spacing, float cardWidth, float selectedScale,
                                         float gap) {
    if (count <= 0 || cardWidth <= 0)
        return 1;
    // The selected card may be any of them: its half and a neighbour's half, with the gap, fit in one step, and at
    // either end its half fits between the slot and the edge.
    const float firstSlot = StaticSlots(width, count, spacing).front();
    float fit = 2 * firstSlot / (cardWidth * selectedScale);
    if (count > 1)
        fit = std::min(fit, (width * spacing - gap) * 2 / (cardWidth * (1 + selectedScale)));
    // Cards are never enlarged to fill spare room, and a gap wider than the step gives 0 instead
    // of a negative scale.
    return std::clamp(fit, 0.f, 1.f);
}

void ResultScreenCarousel::Start() {
    _carouselLeftButton->SetOnClick([this] { MoveLeft(); });
    _carouselRightButton->SetOnClick([this] { MoveRight(); });
}

void ResultScreenCarousel::Initialize(std::function<Item(int)> createItem, std::function<void(const Item&)> releaseItem,
                                      std::function<void(int)> newSelectedItem, int itemsCount,
                                      PreOpenAnimationController::Mode openingMode, ItemType itemType, bool showDotsBar,
                                      CarouselShowAnimationType showAnimationType) {
    _openingMode = openingMode;
    _itemType = itemType;
    _showAnimationType = showAnimationType;
    // No card has index -1, so the selection of index 0 below counts as a change and plays its
    // animation.
    _selectedIndex = -1;
    _itemsCount = itemsCount;
    _fit = 1;
    _createItem = std::move(createItem);
    _releaseItem = std::move(releaseItem);
    _newSelectedItem = std::move(newSelectedItem);

    // The threshold itself still gives a static row: at 5, five cards stand still and six turn.
    _isScrollingModeActive = static_cast<float>(itemsCount) > *_carouselMovementThreshold && itemsCount > 0;
    _carousel->SetActive(_isScrollingModeActive);
    _carouselLeftButton->SetActive(_isScrollingModeActive);
    _carouselRightButton->SetActive(_isScrollingModeActive);
    _itemsParent->SetActive(!_isScrollingModeActive);
    if (*_carouselDotsBar) {
        _carouselDotsBar->SetDotsCount(_isScrollingModeActive ? itemsCount : 0);
        _carouselDotsBar->SetActive(_isScrollingModeActive && showDotsBar);
        GetNode().Set("showsDots", _isScrollingModeActive && showDotsBar);
    }

    if (_isScrollingModeActive) {
        _carousel->Initialize(
            [this](int index) { return Carousel::Item(CreateElement(index)); },
            [this](const Carousel::Item& item) { ReleaseElement(item.As<ResultScreenCarouselItem>()); },
            [this](int index) { UpdateSelectedItem(index); }, itemsCount);
    } else {
        // Taken before any card is created, so the spacing is chosen by the final count and not by
        // a row that is still growing.
        const auto slots = SlotPositions();
        float cardWidth = 0;
        for (int index = 0; index < itemsCount; ++index) {
            const Item item = CreateElement(index);
            // The widest card decides the fit, as any card may stand next to the selected one.
            cardWidth = std::max(cardWidth, item->Rect().Width());
            const RectTransform rect = item->Rect();
            rect.SetParent(*_itemsParent);
            rect.SetAnchors({0, 0}, {0, 0});
            item->SetPosition(slots.at(index), _itemsParent->Height() / 2);
            rect.SetSiblingIndex(0);
        }
        // Measured at the default scale, with the selected scale given relative to it, because
        // UpdateSelectedItem multiplies both scales by this fit.
        _fit = StaticRowFit(_itemsParent->Width(), itemsCount, StaticSpacing(), cardWidth * *_defaultScale,
                            *_selectedScale / *_defaultScale, *_minimumGap);
    }
    // Comes before the reveal, which needs the selected index to put that card last, and after the
    // fit, which it applies to the static cards.
    UpdateSelectedItem(0);
    PlayReveal();
    _isInitialized = true;
}

// The list holds one spacing per card count: three cards use its third entry. A count beyond the
// list takes the first entry, and an empty list gives 0.15.
float ResultScreenCarousel::StaticSpacing() const {
    const auto& spacing = *_normalizedSpacing;
    const int count = static_cast<int>(_items.size() > 0 ? _items.size() : _itemsCount);
    return count >= 1 && count <= static_cast<int>(spacing.size()) ? spacing[count - 1]
           : spacing.empty()                                       ? 0.15f
                                                                   : spacing[0];
}

std::vector<float> ResultScreenCarousel::SlotPositions() const {
    if (_isScrollingModeActive)
        return _carousel->GetItemPositions();
    return StaticSlots(_itemsParent->Width(), _itemsCount, StaticSpacing());
}

ResultScreenCarousel::Item ResultScreenCarousel::CreateElement(int index) {
    const Item item = _createItem(index);
    _items.push_back(item);
    item->Rect().SetAnchors({0, 0}, {0, 0});
    item->Rect().SetPivot({0.5f, 0.5f});
    item->SetSelectionArrowActive(false);
    // A card waiting for its reveal starts inactive. One created after the reveal has played, as a
    // turning row may do, is active from the start.
    item->SetActive(_showAnimationType == CarouselShowAnimationType::None || _animationPlayedAlready);
    return item;
}

void ResultScreenCarousel::ReleaseElement(const Item& item) {
    std::erase(_items, item);
    if (_releaseItem)
        _releaseItem(item);
}

// Static cards are released here directly and not through ReleaseElement, which erases from _items
// and would break the running iteration. In a turning row the inner carousel does the cleanup.
void ResultScreenCarousel::Clear() {
    if (_isScrollingModeActive) {
        if (*_carouselDotsBar)
            _carouselDotsBar->Cleanup();
        _carousel->Cleanup();
    } else {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item)
            if (_releaseItem)
                _releaseItem(*item);
    }
    _items.clear();
    _isInitialized = false;
}

void ResultScreenCarousel::UpdateSelectedItem(int index) {
    for (const Item& item : _items) {
        const bool isSelected = item->Index == index && !item->IsMarkedForRemoval;
        // A turning row scales its cards by their places, in every frame of a step: a scale given here would hold
        // only until the first step.
        if (!_isScrollingModeActive)
            item->SetScale(_fit * (item->Index == index ? *_selectedScale : *_defaultScale));
        // Compares with the previous index, which is why _selectedIndex changes only after the
        // loop. Selecting the same card again does not replay its animation.
        if (isSelected && index != _selectedIndex)
            item->PlaySelectionAnimation();
        item->SetSelectionArrowActive(isSelected);
        // The selected card goes to the end of the siblings and the others to the start, so it
        // ends up last wherever it comes in the loop.
        if (item->Index == index)
            item->Rect().SetAsLastSibling();
        else
            item->Rect().SetSiblingIndex(0);
    }
    _selectedIndex = index;
    if (*_carouselDotsBar)
        _carouselDotsBar->SelectDot(index);
    // The owner hears of the selection last, when cards and dots already agree with it.
    if (_newSelectedItem)
        _newSelectedItem(index);
}

void ResultScreenCarousel::SetSelectedItem(int index) {
    if (index == _selectedIndex)
        return;
    if (!_isScrollingModeActive) {
        UpdateSelectedItem(index);
        return;
    }
    // The neighbour of the target on the side it comes from stands at the selected place, then the row takes one step.
    const int firstOfRow = 1 - _carousel->SelectedPlace();
    if (index < _selectedIndex) {
        _carousel->GoToItemByIndex(index + 1 + firstOfRow);
        _carousel->MoveLeft();
    } else {
        _carousel->GoToItemByIndex(index - 1 + firstOfRow);
        _carousel->MoveRight();
    }
}

// A static row has nothing to turn, so swipes and buttons have no effect there.
void ResultScreenCarousel::MoveLeft() const {
    if (_itemsCount > 0 && _isScrollingModeActive)
        _carousel->MoveLeft();
}

void ResultScreenCarousel::MoveRight() const {
    if (_itemsCount > 0 && _isScrollingModeActive)
        _carousel->MoveRight();
}

void ResultScreenCarousel::PlayReveal() {
    switch (_showAnimationType) {
    case CarouselShowAnimationType::OneByOne:
        RevealOneByOne();
        break;
    case CarouselShowAnimationType::Spread:
        Spread();
        break;
    case CarouselShowAnimationType::None:
        break;
    }
}

// Callers set the alpha to 0 first. It returns to 1 at once if there is no controller or its clip
// is already running, otherwise when Play reports the end, which it also does for a missing clip.
void ResultScreenCarousel::PlayItemOpeningAnimation(const Item& item) const {
    const auto controller = item->AnimationController();
    if (!controller || controller->CurrentlyPlaying()) {
        item->SetAlpha(1);
        return;
    }
    controller
        ->Play(_itemType, _openingMode,
               [item] {
                   // The card may be gone by the time the clip ends.
                   if (item)
                       item->SetAlpha(1);
               })
        .Forget();
}

// With card 0 selected out of four, the order becomes 1, 2, 3, 0. The partition is stable, so the
// other cards keep their order.
std::vector<ResultScreenCarousel::Item> ResultScreenCarousel::RevealOrder() const {
    std::vector<Item> order = _items;
    if (*_revealsSelectedLast)
        std::ranges::stable_partition(order, [this](const Item& item) { return item->Index != _selectedIndex; });
    return order;
}

// Hides the cards and ends a reveal still under way, whose remaining callbacks would otherwise
// show cards in the middle of the new one.
Tween ResultScreenCarousel::BeginReveal() {
    for (const Item& item : _items)
        item->SetActive(false);
    _animationSequence.Kill();
    if (_isScrollingModeActive)
        _carousel->UpdateAllItems();
    Tween sequence = Tween::Chain(GetNode());
    if (*_startingDelay > TimeSpan())
        sequence = sequence.AppendInterval(*_startingDelay);
    return sequence;
}

void ResultScreenCarousel::EndReveal(Tween sequence) {
    sequence = sequence.AppendCallback([this] { _animationPlayedAlready = true; });
    // Makes every card visible at the end, whatever the steps before did. Spread relies on this
    // when it returns early or has fewer slots than cards.
    _animationSequence = sequence.OnComplete([this] {
        for (const Item& item : _items) {
            item->SetAlpha(1);
            item->SetActive(true);
        }
        _animationSequence = {};
    });
}

void ResultScreenCarousel::RevealOneByOne() {
    Tween sequence = BeginReveal();
    // Decided once for the whole reveal. When the clips may play only once and have done so, the
    // cards still appear one after another, but without them.
    const bool replays = !(*_playOnce && _animationPlayedAlready);
    for (const Item& item : RevealOrder()) {
        sequence = sequence.AppendCallback([this, item, replays] {
            if (!item)
                return;
            item->SetAlpha(0);
            item->SetActive(true);
            if (replays)
                PlayItemOpeningAnimation(item);
            else
                item->SetAlpha(1);
        });
        // The interval also follows the last card: four cards with half a second between them
        // appear at 0, 0.5, 1 and 1.5 after the starting delay, and the sequence completes at 2.
        sequence = sequence.AppendInterval(*_delayBetweenAnimatingItemsIn);
    }
    EndReveal(std::move(sequence));
}

// Starts the cards together at the centre and moves each to its slot. The slots are read when the
// callback runs, after the starting delay, so they reflect the layout of that moment.
void ResultScreenCarousel::Spread() {
    Tween sequence = BeginReveal();
    sequence = sequence.AppendCallback([this] {
        if (*_playOnce && _animationPlayedAlready)
            return;
        const auto slots = SlotPositions();
        const RectTransform area = _isScrollingModeActive ? _carousel->Rect() : *_itemsParent;
        for (std::size_t index = 0; index < _items.size() && index < slots.size(); ++index) {
            const Item& item = _items[index];
            item->SetAlpha(0);
            item->SetActive(true);
            PlayItemOpeningAnimation(item);
            const Vector2 resting = item->Rect().AnchoredPosition();
            // Only the horizontal place changes; the card keeps its resting height throughout.
            item->SetPosition(area.Width() / 2, resting.Y);
            Tween::Move(item->GetNode(), {slots[index], resting.Y}, *_spreadDuration).SetEase(Ease::OutBack);
        }
    });
    EndReveal(std::move(sequence));
}

void ResultAnimationGroup::Show(bool isShown) const {
    // Stopping comes first in both cases, so a group being hidden leaves no clip running.
    _clip->Stop();
    SetActive(isShown);
    if (isShown)
        _clip->Play();
}

VEXO_COMPONENT(ResultAnimationGroup)
VEXO_COMPONENT(ResultScreenCarouselItem)
VEXO_COMPONENT(ResultScreenScrollItem)
VEXO_COMPONENT(ResultScreenCarousel)

} // namespace VEXO::Game::UI
