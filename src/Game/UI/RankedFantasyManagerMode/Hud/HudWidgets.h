#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"

namespace VEXO::Game {

class LocalizedText;

namespace UI {

/// The match clock. It stands at 00:00 until it is told of a half.
class ManagerModeMatchTimer final : public Component {
public:
    void SetTime(int seconds) const;
    /// The halves only ever move forward; an earlier one is ignored.
    void SetHalfType(MatchHalfType halfType) { _currentHalfType = std::max(_currentHalfType, halfType); }
    /// They show once the half's regular time is over.
    void SetExtraMinutes(int value) const;

private:
    Bound<Text> _matchTime{this, "matchTime"};
    Bound<LocalizedText> _extraMinutes{this, "extraMinutes"};
    MatchHalfType _currentHalfType = MatchHalfType::None;
};

class ManagerModeMatchPossessionBar final : public Component {
public:
    /// In percent.
    void SetPossession(float ourPossession) const;

private:
    void OnCreate() override { SetPossession(50); }

    Bound<LocalizedText> _ourPossessionPercents{this, "ourPercents"};
    Bound<LocalizedText> _opponentPossessionPercents{this, "opponentPercents"};
};

/// A round button that unfolds a set of choices, and shows the icon of the chosen one.
class FloatingButton final : public Component {
public:
    /// Unfolds, from the start whatever it was doing.
    void OnClick() const;
    /// Folds, from wherever it stands.
    void OnClose() const;
    /// Shows the choice made, and folds.
    void OnNewIconSelected(const Sprite& icon);
    /// An empty icon shows the present one again.
    void ChangeIcon(const Sprite& icon);

    Sprite Icon;

private:
    Bound<Sequence> _animationController{this, "unfold"};
    Bound<Image> _iconImage{this, "iconImage"};
};

/// Chooses what the tokens are labelled with.
class PlayerGoStoneDetailViewButton final : public Core::UI::ComponentEx {
public:
    PlayerGoStoneDetailedInformationEnum Mode() const;
    Sprite Icon() const { return _icon->GetSprite(); }

    /// Raised on every tap, also on the chosen one.
    Event<> WasClickedAction;

private:
    void Start() override;
    bool IsChosen() const { return GetState<RankedManagerHudState>().CurrentPlayerDetailMode == Mode(); }

    Bound<std::string> _thisButtonViewDetailMode{this, "mode"};
    Bound<Image> _icon{this, "glyph"};
};

} // namespace UI
} // namespace VEXO::Game
