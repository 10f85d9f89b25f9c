#pragma once

#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/ComponentPool.h"

namespace VEXO::Game::UI {

/// A ring with a percentage and a caption. It hides itself shortly after it is full.
class CircularProgressBar final : public Component {
public:
    /// From 0 to 1. Ignored while the bar is inactive.
    void SetProgress(float value);
    void SetDescription(const std::string& key) const { _description->SetKey(key); }

private:
    void OnDisable() override { _tweener.Kill(); }

    Bound<Image> _progressIndicator{this, "ring"};
    Bound<Text> _progressPercentage{this, "percentage"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<TimeSpan> _progressBarAnimationSmoothness{this, "smoothness", 600_ms};
    Bound<TimeSpan> _progressBarCompletedDuration{this, "completedDuration", 1300_ms};
    Tween _tweener;
};

/// "3/25", with the count in the accent or the label's `countColor`. It attaches itself to any label.
class ColoredLimitText final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    void UpdateText(const TextArgument& firstNumber, const TextArgument& secondNumber) const;

private:
    Bound<Color> _color{this, "countColor", ThemeColor("accent")};
};

/// Hides items and shows them again one by one, playing the `Sequence` of each that has one as its `entrance`.
class ItemsActivateWithDelay final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// With `playOnce`, every call after the first complete run shows all items at once. Keeps the settings.
    void HideItemsAndShowSequentially(std::vector<Node> content, TimeSpan delayBetweenItems, TimeSpan firstItemDelay,
                                      bool animateBottomToTop, bool playOnce);
    void HideItemsAndShowSequentially(std::vector<Node> content);
    bool ShowedSequentiallyAlready() const { return _showedSequentiallyAlready; }

private:
    Bound<TimeSpan> _delayBetweenItems{this, "delayBetweenItems", 30_ms};
    Bound<TimeSpan> _firstItemDelay{this, "firstItemDelay", IfPresent};
    Bound<bool> _animateBottomToTop{this, "animateBottomToTop", false};
    Bound<bool> _playOnce{this, "playOnce", false};
    bool _showedSequentiallyAlready = false;
    Tween _animateItemsInSequence;
};

/// The header of a `ScreenFrame`, to which it attaches itself.
class ScreenHeader final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// Replaces what the arrow did, which is to act as the back key.
    void SetBackArrowOnClick(std::function<void()> action) const { _button->SetOnClick(std::move(action)); }
    void SetHeaderButtonText(const std::string& text) const { _text->SetText(text); }

private:
    Bound<Button> _button{this, "backButton"};
    Bound<LocalizedText> _text{this, "title"};
};

class PageDot final : public Component {
public:
    void SetSelected(bool selected) const { GetNode().Set("selected", selected); }
    void SetOnClick(std::function<void()> callback) const { Button(GetNode()).SetOnClick(std::move(callback)); }
};

/// One dot for each page of a paged view, when there are two or more. The owner selects the current one.
class PageDotsBar final : public Component {
public:
    /// Leaves no dot selected.
    void SetDotsCount(int value);
    void SelectDot(int index) const;
    void SetOnDotClicked(std::function<void(int index)> callback) { _onDotClicked = std::move(callback); }
    void Cleanup();

private:
    ComponentPool<PageDot> _pool{this, "dotTemplate", "dotsParent"};
    std::vector<Handle<PageDot>> _dots;
    std::function<void(int)> _onDotClicked;
};

/// A window whose content, when it is too wide, swings from one end to the other. It notices changes of size itself.
class SwingComponent final : public Component {
public:
    void RestartSwingAnimation();

private:
    void OnCreate() override;
    /// A swing that was hidden plays on from where it stood.
    void OnEnable() override;
    void OnDisable() override;

    Bound<float> _swingAnimationSpeed{this, "swingSpeed", 200};
    Bound<TimeSpan> _delayBeforeChangingDirection{this, "delayBeforeChangingDirection", 500_ms};
    Tween _animationSequence;
    bool _isPaused = false;
};

/// Gives its item the size of `sizeMatch`, less whatever would stick out of `sizeBounds`. Either may be left out.
class SizeMatcher final : public Component {
public:
    void Resize() const;

private:
    void LateUpdate() override { Resize(); }
    float MatchedSize(float Vector2::* axis) const;

    Bound<RectTransform> _sizeMatch{this, "sizeMatch", IfPresent};
    Bound<RectTransform> _sizeBounds{this, "sizeBounds", IfPresent};
    Bound<bool> _horizontalResize{this, "horizontalResize", true};
    Bound<bool> _verticalResize{this, "verticalResize", true};
};

} // namespace VEXO::Game::UI
