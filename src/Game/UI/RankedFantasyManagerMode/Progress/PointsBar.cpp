/*
 * Draws rank progress as a row of items, one per point, with pointers at the cut-off scores, and
 * animates the gain from a match. `SetData` paints a fixed state. For the animation,
 * `SetDataForAnimation` must come first: it paints the earlier score and works out the stretch to
 * fill, which `StartAnimation` plays while `Update` marks the points passed.
 */
#include "Game/UI/RankedFantasyManagerMode/Progress/PointsBar.h"

#include "Game/Logger/Loggers.h"
#include "Game/UI/Hint/HintManager.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

// A score outside 1 to `TotalBarPoints` has no place on the bar, so its pointer is hidden and
// keeps its old value.
void SetupCutoffPointer(ManagerModePointsBarCutoffPointer& pointer, std::int64_t score, bool isWanted = true) {
    const bool isVisible = isWanted && score >= 1 && score <= ManagerModePointsBar::TotalBarPoints;
    pointer.SetActive(isVisible);
    if (isVisible)
        pointer.SetValue(static_cast<int>(score));
}

int OnBar(std::int64_t score) {
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, ManagerModePointsBar::TotalBarPoints));
}

} // namespace

VEXO_COMPONENT(ManagerModePointsBarItem)
VEXO_COMPONENT(ManagerModePointsBarCutoffPointer)
VEXO_COMPONENT(ManagerModePointsBar)
VEXO_COMPONENT(AnimatedManagerModePointsBar)

void ManagerModePointsBarCutoffPointer::OnCreate() {
    _button->OnClick([this] {
        ShowHint({*_button, HintOnBoundsPosition::Down},
                 BaseHintData{LocalizeKey(_hintTitleKey), LocalizeKey(_hintDescriptionKey, {_scoreValue})});
    });
}

void ManagerModePointsBarCutoffPointer::SetupHint(std::string titleKey, std::string descriptionKey) {
    _hintTitleKey = std::move(titleKey);
    _hintDescriptionKey = std::move(descriptionKey);
}

void ManagerModePointsBarCutoffPointer::SetValue(int score) {
    _scoreValue = score;
    _scoreLabel->SetText(std::to_string(score));
    GetNode().Set("share", static_cast<double>(score) / ManagerModePointsBar::TotalBarPoints);
}

void ManagerModePointsBar::OnCreate() {
    // Fills up to the fixed total, so items that already exist are kept and counted.
    while (Points.size() < TotalBarPoints)
        Points.push_back(_pointTemplate->Instantiate<ManagerModePointsBarItem>(*_pointsContainer));
    _stayPointer->SetupHint("RANK_POPUP_STAY_POINT_TITLE", "M_RANK_POPUP_STAY_POINT");
    _promotePointer->SetupHint("RANK_POPUP_PROMOTION_POINT_TITLE", "M_RANK_POPUP_PROMOTION_POINT");
    _maxPointer->SetupHint("RANK_POPUP_EX_POINT_TITLE", "M_RANK_POPUP_EX_POINT");
}

void ManagerModePointsBar::SetData(const RankProgress& data) {
    ShowTotal(data.Score);
    // Indexes start at 0: with a score of 5, items 0 to 4 are earned and item 5 is the one in
    // progress.
    for (int index = 0; index < TotalBarPoints; ++index) {
        if (index < data.Score)
            Points[index]->SetEarned();
        else if (index == data.Score && *_highlightCurrentBar)
            Points[index]->SetInProgress();
        else
            Points[index]->SetDefault();
    }
    // The pointer for the best reachable score is left out where it would cover the stay or
    // promotion pointer.
    const std::int64_t best = RankHandler::CalculateMaxScores(data.Score, data.PlayedGames);
    SetupCutoffPointer(**_stayPointer, data.StayScore);
    SetupCutoffPointer(**_promotePointer, data.PromoteScore);
    SetupCutoffPointer(**_maxPointer, best, best != data.StayScore && best != data.PromoteScore);
}

void ManagerModePointsBar::ShowTotal(std::int64_t score) {
    _progressBarPointsLabel->SetKey("$M_MANAGER_DASHBOARD_RANK_MATCH_PROGRESS_POINT", {score});
}

void AnimatedManagerModePointsBar::SetDataForAnimation(RankProgress to, std::int64_t fromScore) {
    if (fromScore < 0) {
        Loggers::DefaultLogger.LogError("Invalid previous score: " + std::to_string(fromScore));
        fromScore = 0;
    }
    // The bar starts at the score before the match; every other field, the games played among them, is the target's.
    const std::int64_t total = std::exchange(to.Score, fromScore);
    SetData(to);
    ShowTotal(total);

    // From 4 to 7 the first index is 4 and the difference 3, so items 4, 5 and 6 fill. A falling
    // score gives 0 and fills none.
    _firstBarIndex = OnBar(fromScore);
    _difference = std::max(OnBar(total) - _firstBarIndex, 0);
    // The gain is compared before clamping, so a win on an already full bar still gets the win
    // animation.
    _animationToUse = total - fromScore >= RankModeConstants::MathResultWinPoint ? *_winAnimation : *_drawAnimation;
    _animatedBar->Set("fromShare", static_cast<double>(_firstBarIndex) / TotalBarPoints);
    _animatedBar->Set("toShare", static_cast<double>(_firstBarIndex + _difference) / TotalBarPoints);
    _animatedBar->SetActive(false);
}

void AnimatedManagerModePointsBar::StartAnimation() {
    if (!_animationToUse)
        return;
    _animatedBar->SetActive(true);
    _animationToUse.Play([this] {
        // The last `Update` may come before the animation's end, so the whole stretch is completed
        // here.
        EarnUpTo(1);
        Tween::Fade(*_animatedBar, 0, _animatedBarFadeOutTime);
    });
}

void AnimatedManagerModePointsBar::Update() {
    if (_animationToUse && _animationToUse.IsPlaying())
        EarnUpTo(_animationToUse.Progress());
}

void AnimatedManagerModePointsBar::EarnUpTo(float progress) const {
    // Rounds down, so a point counts only once fully passed: half of a difference of 3 gives 1.
    // Calling it again with more progress marks the earlier items anew.
    const int earned = static_cast<int>(progress * static_cast<float>(_difference));
    for (int index = _firstBarIndex; index < _firstBarIndex + earned; ++index)
        Points.at(index)->SetEarned();
}

} // namespace VEXO::Game::UI
