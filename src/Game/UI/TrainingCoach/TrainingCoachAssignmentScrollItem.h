#pragma once

#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game::UI {

/// A player of a squad with the coach who trains him there.
struct TrainingCoachAssignmentScrollItemContent {
    Ref<PlayerExpanded> Player;
    PlayerPosition Position{};
    PlayerStatus Status{};
    Ref<Server::Trainer> Trainer;
    bool IsEnabled = true;
    bool IsDimmed = false;
    /// Plays the assignment animation when the row is shown.
    bool PlayerAssignedAnimation = false;
};

/// The starters by position, then the substitutes, the reserve and the unregistered.
struct PlayerTacticsSorter {
    bool operator()(const TrainingCoachAssignmentScrollItemContent& left,
                    const TrainingCoachAssignmentScrollItemContent& right) const {
        if (left.Status != right.Status)
            return left.Status < right.Status;
        return left.Position < right.Position;
    }
};

/// One row of an assignment list: the player, his coach's card and traits, or an empty coach slot, and the buttons
/// that start an assignment.
class TrainingCoachAssignmentScrollItem final : public TeamSquadPlayerDataSynchronizer, public IScrollItem {
public:
    static constexpr bool AttachesOnDemand = false;

    const std::string& PlayerId() const { return _player->ServerPlayerId(); }
    float AssignAnimationProgress() const;
    void SetAssignAnimationProgress(float progress) const;
    void PlayAssignAnimation() const;

    void SetData(int index, const TrainingCoachAssignmentScrollItemContent& content,
                 const Ref<TeamSquadData>& squadContext, const Ref<Server::Tactic>& tacticFilterValue,
                 std::function<void(int)> onClicked, const std::optional<PlayerInfoOverrides>& overrides);
    void SetButtons() const;
    void OnRelease() override;

private:
    void OnCreate() override;

    Bound<Button> _button{this, "rowButton"};
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
    Bound<Node> _coachUnassignedContainer{this, "coachUnassignedContainer"};
    Bound<TraitsDisplay> _traitButtons{this, "traitButtons"};
    Bound<Node> _disabledOverlay{this, "disabledOverlay"};
    Bound<Sequence> _assignAnimationController{this, "assignAnimationController"};
    Bound<Button> _playerInfoButton{this, "playerInfoButton", IfPresent};
    Bound<Button> _assignButton{this, "assignButton", IfPresent};
    Bound<Button> _coachManagementButton{this, "coachManagementButton", IfPresent};
    Bound<Button> _swapButton{this, "swapButton", IfPresent};
    Bound<Button> _unAssignButton{this, "unAssignButton", IfPresent};

    std::function<void(int)> _onClicked;
    Ref<Server::Trainer> _trainer;
    Ref<Server::Tactic> _tacticFilterValue;
    Ref<PlayerExpanded> _player;
    Ref<TeamSquadData> _squadData;
    std::optional<PlayerInfoOverrides> _currentPlayerOverrideData;
};

} // namespace VEXO::Game::UI
