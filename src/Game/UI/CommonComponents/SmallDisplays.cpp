/*
 * Drives small display components, most of their motion through tween chains. Whoever starts a
 * chain kills the one before it, so that two never write to the same item at once. State that must
 * outlast a chain, such as whether a swing was paused or a sequence has finished, is kept in
 * separate flags. The dots bar borrows its dots from a pool and gives them back before building
 * anew, and the size matcher recomputes its size in every late update.
 */
#include "Game/UI/CommonComponents/SmallDisplays.h"

#include <fmt/format.h>

#include <cmath>

namespace VEXO::Game::UI {

/// Base of the components that show either an `icon` or a `text`, the latter for the codes in `setTextFor`.
class ReplacedIcon : public Component {
protected:
    explicit ReplacedIcon(std::vector<std::string> defaultCodes)
        : _setTextFor(this, "setTextFor", std::move(defaultCodes)) {}

    // Exactly one of the two nodes is active afterwards, whichever was before.
    void Apply(const std::string& code) const {
        const bool showsText = std::ranges::find(*_setTextFor, code) != _setTextFor->end();
        _text->SetActive(showsText);
        _icon->SetActive(!showsText);
    }

    Core::Inject<Localization> _localization;

private:
    Bound<Node> _icon{this, "icon"};
    Bound<Node> _text{this, "text"};
    Bound<std::vector<std::string>> _setTextFor;
};

/// By the identifier of the language, which it follows.
class LocalizationReplacedIcon final : public ReplacedIcon {
public:
    // No code is listed by default, so the icon shows for every language unless the layout names
    // some in `setTextFor`.
    LocalizationReplacedIcon() : ReplacedIcon({}) {}

private:
    void Start() override {
        Keep(_localization->Tables().SelectedLocaleChanged.Subscribe(
            [this](const Locale& locale) { Apply(locale.Identifier); }));
        // Covers the language already selected at the start; the subscription handles later
        // changes.
        Apply(_localization->GetCurrentLocale().Identifier);
    }
};

class RegionReplacedIcon final : public ReplacedIcon {
public:
    RegionReplacedIcon() : ReplacedIcon({"kr", "cn"}) {}

private:
    void Start() override { Apply(_localization->GetRegion()); }
};

VEXO_COMPONENT(LocalizationReplacedIcon)
VEXO_COMPONENT(RegionReplacedIcon)
VEXO_COMPONENT(CircularProgressBar)
VEXO_COMPONENT(ItemsActivateWithDelay)
VEXO_COMPONENT(PageDot)
VEXO_COMPONENT(PageDotsBar)
VEXO_COMPONENT(SwingComponent)
VEXO_COMPONENT(SizeMatcher)

void CircularProgressBar::SetProgress(float value) {
    constexpr float CompletionTolerance = 0.001f;
    if (!IsActiveSelf())
        return;
    // A reset to 0 takes no time, so the ring doesn't run backwards.
    const TimeSpan duration = value == 0 ? TimeSpan() : *_progressBarAnimationSmoothness;
    // The percentage counts with the ring as it fills: a figure that waited for the ring would still read the last
    // progress beside a sale that has ended.
    const auto fill = [this](float amount) {
        _progressIndicator->SetFillAmount(amount);
        _progressPercentage->SetText(fmt::format("{}%", std::lround(amount * 100)));
    };

    // The new chain starts from the ring's present fill, so an interrupted one continues without a
    // jump. Killing the old chain also cancels a hide that it still had pending.
    _tweener.Kill();
    _tweener = Tween::Chain(GetNode()).Append(
        Tween::Value(GetNode(), _progressIndicator->FillAmount(), value, duration, fill));
    // Compared with a tolerance because the value is a float: 0.9995 counts as full, 0.998 does
    // not. Once hidden, the bar ignores further progress until it is activated again.
    if (std::abs(value - 1) < CompletionTolerance)
        _tweener.AppendInterval(_progressBarCompletedDuration).OnComplete([this] { SetActive(false); });
}

void ColoredLimitText::UpdateText(const TextArgument& firstNumber, const TextArgument& secondNumber) const {
    Text(GetNode()).SetMarkup(
        FormatMarkup("<color=#" + _color->ToHex() + ">{0}</color>/{1}", {firstNumber, secondNumber}));
}

void ItemsActivateWithDelay::HideItemsAndShowSequentially(std::vector<Node> content, TimeSpan delayBetweenItems,
                                                          TimeSpan firstItemDelay, bool animateBottomToTop,
                                                          bool playOnce) {
    *_delayBetweenItems = delayBetweenItems;
    *_firstItemDelay = firstItemDelay;
    *_animateBottomToTop = animateBottomToTop;
    *_playOnce = playOnce;
    HideItemsAndShowSequentially(std::move(content));
}

void ItemsActivateWithDelay::HideItemsAndShowSequentially(std::vector<Node> content) {
    _animateItemsInSequence.Kill();
    _animateItemsInSequence = Tween::Chain(GetNode());
    // With _playOnce the first delay is left out, even on the first run.
    if (!*_playOnce)
        _animateItemsInSequence.AppendInterval(_firstItemDelay);
    if (*_animateBottomToTop)
        std::ranges::reverse(content);

    const bool isInstant = *_playOnce && _showedSequentiallyAlready;
    for (const Node& item : content) {
        item.SetActive(false);
        // The node is held by value and tested when its turn comes, so one that is gone by then is
        // skipped and the rest still appear.
        _animateItemsInSequence.AppendCallback([item, isInstant] {
            if (!item)
                return;
            item.SetActive(true);
            if (const Sequence entrance(item.Find("entrance")); entrance) {
                entrance.Play();
                if (isInstant)
                    entrance.Complete();
            }
        });
        if (!isInstant)
            _animateItemsInSequence.AppendInterval(_delayBetweenItems);
    }
    // Last step of the chain: three items 30 ms apart, with no first delay, appear at 0, 30 and 60
    // ms, and the flag is set at 90. A run killed earlier leaves it unset, so the next one is
    // staggered again.
    _animateItemsInSequence.AppendCallback([this] { _showedSequentiallyAlready = true; });
}

void PageDotsBar::SetDotsCount(int value) {
    Cleanup();
    if (value < 2)
        return;
    for (int index = 0; index < value; ++index) {
        const Handle<PageDot> dot = _dots.emplace_back(_pool.Get());
        dot->SetSelected(false);
        dot->SetOnClick([this, index] {
            // The callback is looked up at the click, so it may be set or replaced after the dots
            // are made.
            if (_onDotClicked)
                _onDotClicked(index);
        });
    }
}

// An index that matches no dot deselects them all.
void PageDotsBar::SelectDot(int index) const {
    for (int position = 0; position < std::ssize(_dots); ++position)
        _dots[position]->SetSelected(position == index);
}

void PageDotsBar::Cleanup() {
    for (const Handle<PageDot>& dot : std::exchange(_dots, {}))
        _pool.Release(dot);
}

void SwingComponent::OnCreate() {
    Keep(GetNode().Watch("overflowChanged", [this] { RestartSwingAnimation(); }));
}

void SwingComponent::OnEnable() {
    if (std::exchange(_isPaused, false))
        _animationSequence.Resume();
    else
        RestartSwingAnimation();
}

void SwingComponent::OnDisable() {
    // Noted before the pause, so that OnEnable resumes only a swing that was under way and
    // otherwise starts afresh.
    _isPaused = _animationSequence.IsPlaying();
    _animationSequence.Pause();
}

void SwingComponent::RestartSwingAnimation() {
    _isPaused = false;
    _animationSequence.Kill();
    // Comes before the early return, so content that now fits goes back to its start. If the
    // component is inactive, OnEnable starts the swing later, as _isPaused has been cleared.
    GetNode().Set("offset", 0);
    const auto overflow = GetNode().Get("overflow").As<float>();
    if (overflow <= 0 || !IsActiveAndEnabled())
        return;

    const float contentWidth = Rect().Width() + overflow;
    // The time grows with the whole content, not just the hidden part: a window of 300 with an
    // overflow of 100 at speed 200 takes (400 + 50) / 200 = 2.25 seconds each way.
    const TimeSpan leg = TimeSpan::FromSeconds((contentWidth + overflow / 2) / *_swingAnimationSpeed);
    const auto swing = [&](float from, float to) {
        // Holds its own copy of the node, because the tween calls it long after this method has
        // returned.
        const auto move = [window = GetNode()](float offset) { window.Set("offset", offset); };
        return Tween::Value(GetNode(), from, to, leg, move).SetEase(Ease::InOutSine);
    };
    _animationSequence = Tween::Chain(GetNode())
                             .Append(swing(0, overflow))
                             .AppendInterval(_delayBeforeChangingDirection)
                             .Append(swing(overflow, 0))
                             .AppendInterval(_delayBeforeChangingDirection)
                             .SetLoops(Tween::Forever);
}

void SizeMatcher::Resize() const {
    if (*_horizontalResize)
        Rect().SetWidth(MatchedSize(&Vector2::X));
    if (*_verticalResize)
        Rect().SetHeight(MatchedSize(&Vector2::Y));
}

float SizeMatcher::MatchedSize(float Vector2::* axis) const {
    const float size = (_sizeMatch ? _sizeMatch->Size() : Rect().Size()).*axis;
    if (!_sizeBounds)
        return size;
    const Bounds bounds = _sizeBounds->WorldBounds();
    const float low = Rect().WorldPosition().*axis - size * Rect().Pivot().*axis;
    // Takes off the overhang at both ends. With size 100, pivot 0.5 and position 80 the item spans
    // 30 to 130; bounds of 40 to 120 cut 10 at each end, leaving 80.
    return size - std::max(low + size - bounds.Max.*axis, 0.0f) - std::max(bounds.Min.*axis - low, 0.0f);
}

} // namespace VEXO::Game::UI
