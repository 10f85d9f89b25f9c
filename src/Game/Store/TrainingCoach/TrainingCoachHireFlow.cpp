#include "Game/Store/TrainingCoach/TrainingCoachHireFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Server/ErrorCodes.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {

void TrainingCoachHireFlow::OnActivated() {
    Register(&TrainingCoachHireFlow::OnHireConfirmed);
}

Task<> TrainingCoachHireFlow::OnHireConfirmed(TrainingCoachHireConfirmedAction action) {
    // A full staff is the hire popup's to explain; every other failure reaches the error popup, which the failure is
    // delivered after. The hire popup goes as the failure comes, so that it lies under the message and closing the
    // message shows the coach screen.
    constexpr auto CoachLimit = Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED;
    // Another confirm must not hire again while a lost answer is looked into.
    if (_isHiring)
        co_return;
    _isHiring = true;
    const ScopeExit done([this] { _isHiring = false; });
    const auto staff = [this] {
        const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
        return coaches ? *coaches : TrainerList{};
    };
    std::set<std::string> heldBefore;
    for (const auto& coach : staff())
        heldBefore.insert(coach->Id);
    bool isClosed = false;
    const auto closeUnlessLimit = [&isClosed](const ApiError& error) {
        if (error.HasCode(CoachLimit))
            return true;
        // A hire that may have been made keeps its popup until the reloads tell.
        if (error.MayHaveBeenCarriedOut())
            return false;
        isClosed = true;
        ClosePopup<TrainingCoachHirePopupConfig>({.Confirmed = true});
        return false;
    };
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<TrainingCoachApi>()
                                                  .HireTrainerCandidate(action.TrainerCandidateCode, action.IsReplaced)
                                                  .WithInterceptor(closeUnlessLimit)
                                                  .Send());
    if (isClosed)
        co_return;
    // A hire whose answer was lost counts as made once the reloads bring a new coach of the candidate's code; its
    // popup waits for that under the notice, to give way to the hire's report.
    const auto isHired = [&] {
        return std::ranges::any_of(staff(), [&](const auto& coach) {
            return coach->Code == action.TrainerCandidateCode && !heldBefore.contains(coach->Id);
        });
    };
    const bool isSucceeded = result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                                                  co_await FindOutWhetherCarriedOut(isHired, FlowCancellationToken()));
    ClosePopup<TrainingCoachHirePopupConfig>(
        {.Confirmed = true,
         .Succeeded = isSucceeded,
         .IsCoachLimitReached = result.Error && result.Error->HasCode(CoachLimit)});
}

} // namespace VEXO::Game
