/*
 * Shows one player with his coach in a reusable list row. SetData stores the records and redraws
 * the row, while SetButtons wires the optional buttons to those stored records and so belongs
 * after it. A tap on the row itself goes to the callback that the list supplied, whereas the extra
 * buttons dispatch store actions. OnRelease drops the callback and hides the row until it is used
 * again.
 */
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentScrollItem.h"

#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

void TrainingCoachAssignmentScrollItem::OnCreate() {
    TeamSquadPlayerDataSynchronizer::OnCreate();
    // Set once per row: the handler reads the callback and Index at the time of the tap, so a
    // refilled row needs no new handler, and a released one ignores taps.
    _button->SetOnClick([this] {
        if (_onClicked)
            _onClicked(Index);
    });
    GetNode().SetActive(true);
}

void TrainingCoachAssignmentScrollItem::OnRelease() {
    _onClicked = nullptr;
    GetNode().SetActive(false);
}

// Zero also stands for an animation that is not playing. With the setter below, a caller can carry
// a running animation over to another row: 0.4 read here continues from 0.4 there.
float TrainingCoachAssignmentScrollItem::AssignAnimationProgress() const {
    return _assignAnimationController->IsPlaying() ? _assignAnimationController->Progress() : 0;
}

void TrainingCoachAssignmentScrollItem::SetAssignAnimationProgress(float progress) const {
    _assignAnimationController->SetProgress(progress);
    _assignAnimationController->PlayForward();
}

void TrainingCoachAssignmentScrollItem::PlayAssignAnimation() const {
    // Stopping and rewinding first makes a repeated call start from the beginning, even while the
    // animation is under way.
    _assignAnimationController->Stop();
    _assignAnimationController->Rewind();
    _assignAnimationController->Play();
}

void TrainingCoachAssignmentScrollItem::SetData(int index, const TrainingCoachAssignmentScrollItemContent& content,
                                                const Ref<TeamSquadData>& squadContext,
                                                const Ref<Server::Tactic>& tacticFilterValue,
                                                std::function<void(int)> onClicked,
                                                const std::optional<PlayerInfoOverrides>& overrides) {
    GetNode().SetName(fmt::format("TrainingCoachAssignmentScrollItem[{}] ({})", index, content.Player->Name));
    Index = index;
    _trainer = content.Trainer;
    _tacticFilterValue = tacticFilterValue;
    _onClicked = std::move(onClicked);
    _player = content.Player;
    _squadData = squadContext;
    _currentPlayerOverrideData = overrides;
    _button->SetInteractable(content.IsEnabled);
    _disabledOverlay->SetActive(content.IsDimmed);
    SetOverrideData(overrides);
    RefreshComponents(_player, squadContext, false);

    if (_trainer) {
        if (content.PlayerAssignedAnimation)
            PlayAssignAnimation();
        _coachUnassignedContainer->SetActive(false);
        _coachInfoDisplay->SetActive(true);
        _coachInfoDisplay->SetCoachData(*_trainer);
        if (_trainer->Train) {
            const auto& statics = GetStore<StaticDataState::Store>();
            std::vector<int> ids;
            std::map<int, int> levels;
            std::map<int, int> maxLevels;
            // The three containers share the same numeric ids, so key "7" gives id 7 with its
            // level and highest level. Unlike the coach card, this loop keeps traits that have no
            // static row.
            for (const auto& [id, level] : _trainer->Train->Traits) {
                const int traitId = std::stoi(id);
                ids.push_back(traitId);
                levels[traitId] = static_cast<int>(level);
                maxLevels[traitId] = static_cast<int>(TrainingCoachHandler::GetTraitMaxLevel(
                    *_trainer, statics.GetTrainingCoachTraitById(id), *statics.PlayerGrowth()));
            }
            _traitButtons->SetTraitIds(std::move(ids), std::move(levels));
            _traitButtons->SetMaxLevels(maxLevels);
            // Leaves before the clearing call at the end, which would wipe the traits just set.
            return;
        }
        Loggers::DefaultLogger.LogError("Trainer " + _trainer->Id + " doesn't have any traits.");
    } else {
        _coachUnassignedContainer->SetActive(true);
        _coachInfoDisplay->SetActive(false);
    }
    // Reached without a coach or with one who has no training data; it clears traits left from the
    // row's previous use.
    _traitButtons->SetTraitIds({}, {});
}

// Without a coach the assign button shows; with one, management, swap and unassign do. The
// handlers read the members when clicked, and some dereference the coach, so this must run again
// whenever SetData changes whether there is one.
void TrainingCoachAssignmentScrollItem::SetButtons() const {
    const bool hasCoach = _trainer != nullptr;
    const auto set = [](const Bound<Button>& button, bool isShown, std::function<void()> action) {
        if (!*button)
            return;
        button->SetActive(isShown);
        button->SetInteractable(true);
        if (isShown)
            button->SetOnClick(std::move(action));
    };
    // Assign and swap send the same request, naming only player, squad and filter. The selection
    // tab finds out for itself whether the player already has a coach.
    const auto askForCoach = [this] {
        Dispatch(SetTrainingCoachAssignmentContextAction{_player, _squadData, _tacticFilterValue});
    };
    set(_playerInfoButton, true, [this] {
        PlayerInfoOverrides overrides{.SquadData = _squadData};
        // Of the row's overrides only the team colour boost is carried into the popup; the squad
        // comes from the row itself.
        if (_currentPlayerOverrideData)
            overrides.TeamColorBoostData = _currentPlayerOverrideData->TeamColorBoostData;
        Dispatch(ShowPlayerInformationPopupAction{_player, overrides});
    });
    set(_assignButton, !hasCoach, askForCoach);
    set(_coachManagementButton, hasCoach, [this] {
        Dispatch(TrainingCoachManagementPopupRequestedAction{_trainer, _squadData, CoachManagementTabs::Info});
    });
    set(_swapButton, hasCoach, askForCoach);
    set(_unAssignButton, hasCoach,
        [this] { Dispatch(TrainingCoachUnAssignAction{_trainer->Id, _player->ServerPlayerId(), _squadData->Id()}); });
}

VEXO_COMPONENT(TrainingCoachAssignmentScrollItem)

} // namespace VEXO::Game::UI
