#pragma once

#include "Core/UI/IInputProvider.h"
#include "Engine/Scene/Tween.h"
#include "Game/UI/Players/PlayerDisplays.h"

namespace VEXO::Game::UI {

class FieldPlayerSpecialEffects;
class PlayerPositionDisplay;

/// A card that can be picked and swapped: a token on the pitch, or an entry of the bench.
/// Its position is that of its centre.
class IFieldPlayer : public TeamSquadPlayerInMatchDataSynchronizer {
public:
    static constexpr bool AttachesOnDemand = false;
    using Colors = Ref<SimulatedTeamColorBoostData>;

    IFieldPlayer();

    const Ref<PlayerExpanded>& GetPlayerData() const { return _player; }
    /// Shows another card, at rest, and dimmed if its loan has run out.
    virtual void UpdatePlayerData(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                                  const Colors& colors);
    /// Names and rates the card as if it stood there. Without colours the rating is the card's own.
    void SetupPlayerPosition(PlayerPosition position, const Colors& colors = {}) const;
    void ShowPreferredPosition(const Colors& colors = {}) const;

    /// Undoes all that selecting and dragging do to its looks.
    virtual void ResetVisuals();
    void SetHighlight(bool isOn) const { GetNode().Set("highlighted", isOn); }
    void SetDragTransparency(bool isOn) const;
    /// Dims it, as for a loan that has run out.
    void SetTransparentMode(bool isOn) const;

    bool IsSelectable() const { return _isSelectable; }
    /// One that is not selectable is faded, and takes no presses. A token fades its avatar alone, and keeps its
    /// alpha whatever is asked of it until it may be picked again.
    void SetSelectable(bool isSelectable);
    bool GetSalaryWarningStatus() const { return GetNode().Get("overCap").ToBool(); }
    void SetSalaryWarningActive(bool isActive) const { GetNode().Set("overCap", isActive); }

    virtual bool IsFielded() const = 0;
    Vector2 GetDragCenter() const { return Rect().WorldPosition(); }
    /// From where it was last pressed to its centre.
    Vector2 GetDragOffset() const { return GetDragCenter() - _pressedOriginPosition; }
    Vector2 PressPosition() const { return _pressedOriginPosition; }

    Event<> Pressed;

private:
    bool KeepsAlphaWhileLocked() const { return !_isSelectable && IsFielded(); }

    Bound<PlayerPositionDisplay> _positionDisplay{this, "positionDisplay"};
    Ref<PlayerExpanded> _player;
    Vector2 _pressedOriginPosition;
    bool _isSelectable = true;
};

/// A token on the pitch. A press on it ends in exactly one of `Clicked` and `Dragged`.
class FieldPlayerV2 final : public IFieldPlayer {
public:
    /// What letting go of a dragged token would do.
    enum class Mark { None, Move, Swap, Refused };

    void UpdatePlayerData(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                          const Colors& colors) override;
    void ResetVisuals() override;
    bool IsFielded() const override { return true; }

    void SetMark(Mark mark) const;
    void SetAdditionalIconsActive(bool isActive) const { GetNode().Set("showsIcons", isActive); }
    void PlayAvatarEnlarge() const { _animator->Play(); }

    Event<> Clicked;
    Event<> Dragged;

private:
    void OnCreate() override;
    void OnDisable() override { _pressed = false; }
    void Update() override;

    Bound<Sequence> _animator{this, "animator"};
    Bound<FieldPlayerSpecialEffects> _specialEffects{this, "specialEffects"};
    bool _pressed = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

/// An entry of the bench, whose grid decides what a press on it means.
class FieldGridPlayer final : public IFieldPlayer {
public:
    bool IsFielded() const override { return false; }
    /// Its card's, or "Not inited" before it has one.
    std::string ToString() const { return GetPlayerData() ? GetPlayerData()->ToString() : "Not inited"; }
};

} // namespace VEXO::Game::UI
