#pragma once

#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Rank/RankState.h"

namespace VEXO::Game::UI {

/// One point of a points bar.
class ManagerModePointsBarItem final : public Component {
public:
    void SetDefault() const { GetNode().Set("status", "default"); }
    void SetInProgress() const { GetNode().Set("status", "current"); }
    void SetEarned() const { GetNode().Set("status", "earned"); }
};

/// Marks a score on a points bar, and explains it when tapped.
class ManagerModePointsBarCutoffPointer final : public Component {
public:
    void SetupHint(std::string titleKey, std::string descriptionKey);
    /// Moves it to the right edge of that point.
    void SetValue(int score);

private:
    void OnCreate() override;

    Bound<Button> _button{this, "button"};
    Bound<Text> _scoreLabel{this, "scoreLabel"};
    std::string _hintTitleKey;
    std::string _hintDescriptionKey;
    int _scoreValue = 0;
};

/// The points of a cycle of ten matches, with the scores that mean staying and promotion and the best still possible.
class ManagerModePointsBar : public Component {
public:
    static constexpr int TotalBarPoints = 30;

    void SetData(const RankProgress& data);

protected:
    void OnCreate() override;
    void ShowTotal(std::int64_t score);

    std::vector<Handle<ManagerModePointsBarItem>> Points;

private:
    Bound<LocalizedText> _progressBarPointsLabel{this, "pointsLabel"};
    Bound<Template> _pointTemplate{this, "pointTemplate"};
    Bound<Node> _pointsContainer{this, "pointsContainer"};
    Bound<ManagerModePointsBarCutoffPointer> _stayPointer{this, "stayPointer"};
    Bound<ManagerModePointsBarCutoffPointer> _promotePointer{this, "promotePointer"};
    Bound<ManagerModePointsBarCutoffPointer> _maxPointer{this, "maxPointer"};
    Bound<bool> _highlightCurrentBar{this, "highlightCurrentBar", false};
};

/// A points bar that shows the score before a match, and then earns that match's points one by one.
class AnimatedManagerModePointsBar final : public ManagerModePointsBar {
public:
    void SetDataForAnimation(RankProgress to, std::int64_t fromScore);
    /// Does nothing before `SetDataForAnimation`.
    void StartAnimation();

private:
    void Update() override;
    /// Earns that share of the match's points.
    void EarnUpTo(float progress) const;

    Bound<Sequence> _drawAnimation{this, "drawAnimation"};
    Bound<Sequence> _winAnimation{this, "winAnimation"};
    Bound<Node> _animatedBar{this, "animatedBar"};
    Bound<TimeSpan> _animatedBarFadeOutTime{this, "animatedBarFadeOutTime", 750_ms};
    Sequence _animationToUse;
    int _firstBarIndex = 0;
    int _difference = 0;
};

} // namespace VEXO::Game::UI
