#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/Items/PreOpenAnimationController.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Lists/Carousel.h"

namespace VEXO::Game::UI {

enum class CarouselShowAnimationType { None, Spread, OneByOne };

/// A large card of a result screen's carousel. Derive to fill it; call `SetData` first.
class ResultScreenCarouselItem : public Core::UI::ComponentEx, public ICarouselItem {
public:
    void SetData(int index, std::function<void(int)> onClicked, std::function<void()> onSwipedLeft,
                 std::function<void()> onSwipedRight);
    void SetDuplicatesTextActive(bool isActive) const;
    void SetDuplicatesText(int count) const;
    void SetPosition(float x, float y) const { Rect().SetAnchoredPosition({x, y}); }
    void SetScale(float value) const { Rect().SetScale(value); }
    void SetAlpha(float value) const { GetNode().SetAlpha(value); }
    void SetSelectionArrowActive(bool isActive) const;
    virtual void PlaySelectionAnimation() {}
    Handle<PreOpenAnimationController> AnimationController() const { return *_animationController; }

    void OnCreate() override;

private:
    void OnClicked() const;

    Bound<Node> _selectionArrow{this, "selectionArrow", IfPresent};
    Bound<GestureComponent> _gestureComponent{this, "gestureComponent"};
    Bound<Node> _duplicatesTextParent{this, "duplicatesTextParent", IfPresent};
    Bound<Text> _duplicatesText{this, "duplicatesText", IfPresent};
    Bound<PreOpenAnimationController> _animationController{this, "animationController", IfPresent};

    std::function<void(int)> _onClicked;
    std::function<void()> _onSwipedLeft;
    std::function<void()> _onSwipedRight;
};

/// A row of a result screen's list, which lights up while its entry is selected.
class ResultScreenScrollItem : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, std::function<void(int)> onClicked);
    void SetHighlight(bool isHighlighted) const { GetNode().Set("highlighted", isHighlighted); }
    void OnRelease() override { _onClicked = {}; }

private:
    void OnCreate() override;

    Bound<Button> _button{this, "button"};
    std::function<void(int)> _onClicked;
};

/// The cards of an opening side by side. Up to `carouselMovementThreshold` of them stand still in one row; more
/// turn in the looping carousel. Either way it keeps one selected, and reveals them as the screen opens.
class ResultScreenCarousel final : public Core::UI::ComponentEx {
public:
    using Item = Handle<ResultScreenCarouselItem>;

    void Initialize(std::function<Item(int index)> createItem, std::function<void(const Item&)> releaseItem,
                    std::function<void(int index)> newSelectedItem, int itemsCount,
                    PreOpenAnimationController::Mode openingMode, ItemType itemType, bool showDotsBar,
                    CarouselShowAnimationType showAnimationType);
    void Clear();
    void SetSelectedItem(int index);
    void MoveLeft() const;
    void MoveRight() const;
    bool IsInitialized() const { return _isInitialized; }
    /// Whether the reveal has shown every card.
    bool IsRevealed() const { return _animationPlayedAlready; }

    /// The centre of each card of a still row of `count` in a width, at `spacing` widths apart.
    static std::vector<float> StaticSlots(float width, int count, float spacing);
    /// How much the cards of such a row shrink, at most to nothing and never above 1, so that the selected one, at
    /// `selectedScale`, keeps `gap` from its neighbours and stays inside the width wherever it stands.
    static float StaticRowFit(float width, int count, float spacing, float cardWidth, float selectedScale, float gap);

private:
    void Start() override;
    Item CreateElement(int index);
    void ReleaseElement(const Item& item);
    void UpdateSelectedItem(int index);
    void PlayReveal();
    /// Hides the items and starts a chain, past the starting delay, for a reveal to fill.
    Tween BeginReveal();
    /// Marks the reveal played and shows every item whole once it ends, however far it got.
    void EndReveal(Tween sequence);
    void RevealOneByOne();
    void Spread();
    void PlayItemOpeningAnimation(const Item& item) const;
    float StaticSpacing() const;
    std::vector<float> SlotPositions() const;
    /// The cards in the order in which the one-by-one reveal shows them.
    std::vector<Item> RevealOrder() const;

    Bound<float> _carouselMovementThreshold{this, "carouselMovementThreshold", 5.f};
    Bound<Carousel> _carousel{this, "carousel"};
    Bound<PageDotsBar> _carouselDotsBar{this, "carouselDotsBar", IfPresent};
    Bound<Button> _carouselLeftButton{this, "carouselLeftButton"};
    Bound<Button> _carouselRightButton{this, "carouselRightButton"};
    Bound<RectTransform> _itemsParent{this, "itemsParent"};
    Bound<float> _defaultScale{this, "defaultScale", 1.f};
    Bound<float> _selectedScale{this, "selectedScale", 1.1f};
    Bound<std::vector<float>> _normalizedSpacing{this, "normalizedSpacing", std::vector<float>{0.15f}};
    /// The least room between two cards of a still row.
    Bound<float> _minimumGap{this, "minimumGap", 24.f};
    Bound<TimeSpan> _delayBetweenAnimatingItemsIn{this, "delayBetweenAnimatingItemsIn",
                                                  TimeSpan::FromMilliseconds(100)};
    Bound<TimeSpan> _startingDelay{this, "startingDelay", TimeSpan::FromMilliseconds(300)};
    Bound<TimeSpan> _spreadDuration{this, "spreadDuration", TimeSpan::FromMilliseconds(500)};
    Bound<bool> _playOnce{this, "playOnce", false};
    /// The one-by-one reveal keeps the selected card, the best of an opening, for last.
    Bound<bool> _revealsSelectedLast{this, "revealsSelectedLast", false};

    std::function<Item(int)> _createItem;
    std::function<void(const Item&)> _releaseItem;
    std::function<void(int)> _newSelectedItem;
    bool _isInitialized = false;
    bool _isScrollingModeActive = false;
    std::vector<Item> _items;
    int _selectedIndex = -1;
    int _itemsCount = 0;
    /// What a still row's cards are scaled by so that they keep apart.
    float _fit = 1;
    Tween _animationSequence;
    bool _animationPlayedAlready = false;
    PreOpenAnimationController::Mode _openingMode{};
    ItemType _itemType{};
    CarouselShowAnimationType _showAnimationType{};
};

/// One of a result screen's entrance groups, of which the screen shows exactly one (a single opening's, a batch's):
/// shown, it plays its clip from the start.
class ResultAnimationGroup final : public Component {
public:
    /// Shows the group, or hides it and stops its clip.
    void Show(bool isShown) const;

private:
    Bound<Sequence> _clip{this, "clip"};
};

} // namespace VEXO::Game::UI
