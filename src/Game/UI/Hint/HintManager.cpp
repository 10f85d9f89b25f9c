/*
 * Opens, places and closes hints, one at a time. A request passes from `ShowHint` through the
 * registry, which names a layout, to a new view that fills and places itself. A watcher on the
 * hints' parent node checks the input in each frame and closes the open hint. The data of the hint
 * closed last is kept for one further request, which is how a press and the tap that ends it close
 * a hint without opening it again.
 */
#include "Game/UI/Hint/HintManager.h"

#include "Core/UI/Popup.h"
#include "Engine/Base/Time.h"
#include "Engine/Scene/Stage.h"
#include "Game/ConfigFile.h"
#include "Game/Logger/Loggers.h"

#include <fmt/format.h>

#include <array>

namespace VEXO::Game::UI {
namespace {

using Core::ServiceLocator;
using Loggers::DefaultLogger;

/// Fractions of a rectangle, in the order of `HintOnBoundsPosition` and of `HintDirection`.
constexpr std::array<Vector2, 8> BoundsPoints{{{0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}}};
// The point of the hint that is laid on the anchor, on the side away from the direction: for `Up`
// it is (0.5, 0), the middle of the bottom edge, so the hint rises from the anchor. `Default` and
// `Down` share (0.5, 1).
constexpr std::array<Vector2, 10> Pivots{
    {{0.5, 1}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {0.5, 0.5}}};

Vector2 PointOf(const Node& target, Vector2 fraction, std::string_view positioningType) {
    if (!target) {
        DefaultLogger.LogError(fmt::format("Missing transform for hint positioning type {}, changing type to {}",
                                           positioningType, "ClickPosition"));
        return ServiceLocator::Get<Core::UI::IInputProvider>().PointerPosition();
    }
    // Bounds from (100, 200) with a size of (80, 40) and the fraction (0.5, 1) give (140, 240),
    // the middle of the top edge.
    const Bounds bounds = target.Rect().WorldBounds();
    return bounds.Min + bounds.Size() * fraction;
}

bool IsUiReady() {
    return ServiceLocator::Get<Core::UI::IScreenManager>().IsUiReady;
}

// The manager is a service and not a component, so this stands in for it in the frame loop.
class HintInputWatcher final : public Component {
    void LateUpdate() override { ServiceLocator::Get<HintManager>().HideHintOnInput(); }
};

} // namespace

VEXO_COMPONENT(HintOnButtonClick)

HintsRegistry::HintsRegistry(const Json& layouts) {
    // A kind whose entry is no string, or names a template that does not exist, is left out, so
    // that `GetHintAsset` falls back to the basic hint for it.
    for (const HintType type : EnumValues<HintType>()) {
        if (const Json& layout = layouts[EnumName(type)]; layout.IsString() && Template::Exists(layout.AsString()))
            _hintsDictionary.emplace(type, layout.AsString());
    }
}

std::string HintsRegistry::GetHintAsset(HintType hintType) const {
    for (const HintType type : {hintType, HintType::BaseHint}) {
        if (const auto layout = _hintsDictionary.find(type); layout != _hintsDictionary.end())
            return layout->second;
    }
    DefaultLogger.LogError(
        fmt::format("No asset provided for hint type {} and missing fallback base hint", EnumName(hintType)));
    return {};
}

HintPositioningConfig::HintPositioningConfig(const Node& target, HintOnBoundsPosition onBoundsPosition,
                                             HintDirection direction, Vector2 offset)
    : HintPositioningConfig(
          PointOf(target, BoundsPoints.at(static_cast<std::size_t>(onBoundsPosition)), "TargetTransformRectBound"),
          direction, offset) {
    // The constructor called above knows only a position and leaves the target empty.
    Target = target;
}

HintPositioningConfig::HintPositioningConfig(const Node& target, HintDirection direction, Vector2 offset)
    : HintPositioningConfig(PointOf(target, {0.5, 0.5}, "TargetTransformPosition"), direction, offset) {
    Target = target;
}

// The order matters: the pivot and the filled, rebuilt layout decide the size and position that
// the placing works with, and the entrance plays only once the hint is in place.
void HintPopupBase::SetUp(const HintPositioningConfig& positioningConfig, const HintData& data) {
    _anchor = positioningConfig.Anchor;
    Rect().SetPivot(Pivots.at(static_cast<std::size_t>(positioningConfig.Direction)));
    Fill(data);
    Rect().RebuildLayout();
    EnsureScreenBoundsPosition();
    _opening->Play();
}

void HintPopupBase::EnsureScreenBoundsPosition() const {
    const Bounds screen = Stage::SafeArea();
    // The range for the pivot within which the hint fits. On a screen from 0 to 1000, a hint 300
    // wide with its pivot at 0.5 may have it from 150 to 850; an anchor at 950 is moved to 850,
    // which puts the right edge at 1000.
    const Vector2 lowest = screen.Min + Rect().Size() * Rect().Pivot();
    const Vector2 highest = lowest + screen.Size() - Rect().Size();
    // A hint wider than the screen keeps its left edge in view. One that would reach below the screen is lifted until
    // its bottom edge is in view, but no higher than the layout's starting height allows.
    const float x = _anchor.X < lowest.X ? lowest.X : std::min(_anchor.X, highest.X);
    const float y =
        _anchor.Y < lowest.Y ? std::min(lowest.Y, screen.Max.Y - *_startingPositionY) : std::min(_anchor.Y, highest.Y);
    Rect().SetWorldPosition({x, y});
}

HintManager::HintManager()
    : _hintsRegistry(ReadConfigFile("Hints")), _hintParent(Node::Create("Hints", Node::Canvas())) {
    _hintParent.SetSortingOrder(Core::UI::Popup::ErrorSortingOrder + 1);
    _hintParent.AddComponent<HintInputWatcher>();
}

void HintManager::ShowHint(const HintPositioningConfig& positioningConfig, const HintData& hintData) {
    if (!IsUiReady())
        return DefaultLogger.LogWarning("[HintManager] Must not call ShowHint when UI is not ready.");
    // Moves the data of an open hint to `_lastHintData`, so it must come before the comparison.
    // When a press has already closed the hint, it changes nothing and the data kept then is
    // compared.
    HideHint();
    // Taken out whether or not it matches: the first repeat leaves the hint hidden, the next one
    // shows it.
    if (const auto last = std::exchange(_lastHintData, {}); last && last->Equals(hintData))
        return;
    const std::string asset = _hintsRegistry.GetHintAsset(hintData.GetHintType());
    if (asset.empty())
        return DefaultLogger.LogError("[HintManager] Missing hint game object in hints registry. Won't show any hint");

    const auto hint = Template::Load(asset).Instantiate<HintPopupBase>(_hintParent);
    // Checked before `SetUp`, where a view would throw on a record of another kind. This also
    // applies to a kind that fell back to the basic layout: it is shown only if that view accepts
    // it.
    if (!hint->Shows(hintData.GetHintType())) {
        hint->GetNode().Destroy();
        return DefaultLogger.LogError(fmt::format("[HintManager] The hint {} cannot show a hint of type {}", asset,
                                                  EnumName(hintData.GetHintType())));
    }
    _currentHint = hint->GetNode();
    _currentHintData = hintData;
    _currentTarget = positioningConfig.Target;
    _shownAtFrame = Time::FrameCount();
    hint->SetUp(positioningConfig, hintData);
}

void HintManager::HideHint() {
    if (!IsUiReady())
        return DefaultLogger.LogWarning("[HintManager] Must not call HideHint when UI is not ready.");
    if (!_currentHint)
        return;
    _lastHintData = std::exchange(_currentHintData, {});
    _currentTarget = {};
    _currentHint.SetActive(false);
    // The field is emptied before the destruction begins, so a nested `HideHint` finds nothing to
    // hide.
    std::exchange(_currentHint, {}).Destroy();
}

void HintManager::HideHintOnInput() {
    if (!IsUiReady())
        return;
    // A press is reported in the frame after it, by when a quick tap has already opened its hint.
    const bool isNewPress = _inputProvider->HasPointerPressBegan() && Time::FrameCount() > _shownAtFrame + 1;
    if (!isNewPress && !_inputProvider->IsBackButtonPressed())
        return;
    if (!_currentHint)
        return;
    // Copied first, because `HideHint` clears the field.
    const Node target = _currentTarget;
    HideHint();
    // Only a press on the item that opened the hint is the first half of a toggle, whose tap then leaves the hint
    // hidden. After a press elsewhere, or the back key, the item's next tap shows its hint again at once.
    if (target && !(isNewPress && _inputProvider->IsPointerOverRect(target)))
        _lastHintData.reset();
}

void ShowHint(const HintPositioningConfig& positioningConfig, const HintData& hintData) {
    ServiceLocator::Get<HintManager>().ShowHint(positioningConfig, hintData);
}

void HintOnButtonClick::OnCreate() {
    Button(GetNode()).OnClick([this] { OnClick(); });
}

// A button that has never asked for a hint leaves the service alone.
void HintOnButtonClick::OnDestroy() {
    if (_hasShownHint)
        ServiceLocator::Get<HintManager>().HideHint();
}

void HintOnButtonClick::OnClick() {
    if (!_hintData)
        return DefaultLogger.LogError("No hint data provided");
    _hasShownHint = true;
    HintPositioningConfig config{_targetTransform ? *_targetTransform : GetNode(), *_onBoundsPosition,
                                 *_openingDirection, *_offset};
    // The constructor has set the item that the hint points at, but the tap lands on the button.
    // Without this, a press on a button with a separate `hintTarget` would count as a press
    // elsewhere, and its tap would open the hint again.
    config.Target = GetNode();
    ShowHint(config, *_hintData);
}

} // namespace VEXO::Game::UI
