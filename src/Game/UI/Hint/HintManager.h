#pragma once

#include "Core/ServiceLocator.h"
#include "Core/UI/IInputProvider.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Tween.h"
#include "Game/UI/Hint/HintData.h"

#include <map>

namespace VEXO::Game::UI {

/// A point on the rectangle of a hint's target.
enum class HintOnBoundsPosition { UpLeft, Up, UpRight, Right, DownRight, Down, DownLeft, Left };
/// The side to which a hint opens from its anchor; by default, downwards.
enum class HintDirection { Default, UpLeft, Up, UpRight, Right, DownRight, Down, DownLeft, Left, Center };

/// Where a hint opens: at a point of an item's bounds, at an item's centre, or at a position on the canvas.
/// A missing item is reported, and the hint then opens where the finger is.
struct HintPositioningConfig {
    HintPositioningConfig(const Node& target, HintOnBoundsPosition onBoundsPosition,
                          HintDirection direction = HintDirection::Default, Vector2 offset = {});
    HintPositioningConfig(const Node& target, HintDirection direction = HintDirection::Default, Vector2 offset = {});
    HintPositioningConfig(Vector2 targetPosition, HintDirection direction = HintDirection::Default, Vector2 offset = {})
        : Anchor(targetPosition + offset), Direction(direction) {}

    Vector2 Anchor;
    HintDirection Direction;
    /// What was tapped to open the hint, if it is known: a press there is the start of a tap that closes it.
    Node Target;
};

/// The layout of each kind of hint, from content/config/Hints.json. A kind without one falls back to the basic hint's.
class HintsRegistry {
public:
    explicit HintsRegistry(const Json& layouts);

    /// Empty, and reported, when neither the kind nor the basic hint has a layout.
    std::string GetHintAsset(HintType hintType) const;

private:
    std::map<HintType, std::string> _hintsDictionary;
};

/// Base of the hint views, which lie in a `HintFrame`. Each is made for one hint and destroyed with it.
class HintPopupBase : public Component {
public:
    /// Fills the view, places it wholly on the screen and plays its entrance.
    void SetUp(const HintPositioningConfig& positioningConfig, const HintData& data);
    /// Whether the view can show data of that kind.
    virtual bool Shows(HintType hintType) const = 0;

private:
    virtual void Fill(const HintData& data) = 0;
    // The size can still change, as when a text wraps anew.
    void LateUpdate() override { EnsureScreenBoundsPosition(); }
    void EnsureScreenBoundsPosition() const;

    Bound<Sequence> _opening{this, "opening"};
    /// How far below the top of the screen a hint lifted off the bottom may reach at most, where the layout says so.
    Bound<float> _startingPositionY{this, "startingPositionY", 0.0f};
    Vector2 _anchor;
};

/// The view of one kind of hint data.
template <class Data>
class HintOf : public HintPopupBase {
public:
    bool Shows(HintType hintType) const final { return hintType == Data::Type; }

protected:
    virtual void UpdateHint(const Data& data) = 0;

private:
    void Fill(const HintData& data) final { UpdateHint(data.As<Data>()); }
};

/// Shows one hint at a time, over everything, until the next touch anywhere or the back key.
class HintManager final : public Core::IService {
public:
    HintManager();

    /// Asking for the hint that was hidden last leaves it hidden, once: so a button toggles its hint.
    void ShowHint(const HintPositioningConfig& positioningConfig, const HintData& hintData);
    void HideHint();
    /// For each frame.
    void HideHintOnInput();

private:
    HintsRegistry _hintsRegistry;
    Node _hintParent;
    Node _currentHint;
    std::optional<HintData> _currentHintData;
    Node _currentTarget;
    std::optional<HintData> _lastHintData;
    std::int64_t _shownAtFrame = 0;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

/// Shorthand for the service's method.
void ShowHint(const HintPositioningConfig& positioningConfig, const HintData& hintData);

/// Has a button show a hint. It attaches itself to any button, which may declare where the hint opens.
class HintOnButtonClick final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    void SetUp(HintData hintData) { _hintData = std::move(hintData); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();

    Bound<Node> _targetTransform{this, "hintTarget", IfPresent};
    Bound<HintOnBoundsPosition> _onBoundsPosition{this, "hintOnBoundsPosition", HintOnBoundsPosition::Down};
    Bound<HintDirection> _openingDirection{this, "hintDirection", HintDirection::Down};
    Bound<Vector2> _offset{this, "hintOffset", IfPresent};
    std::optional<HintData> _hintData;
    bool _hasShownHint = false;
};

} // namespace VEXO::Game::UI
