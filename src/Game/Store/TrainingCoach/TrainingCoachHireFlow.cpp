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
    // A full staff is the hire popup's to explain; every other failure reaches the error popup.
    constexpr auto CoachLimit = Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED;
    // The popup stays while a lost answer is looked into: its confirm must not hire again meanwhile.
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
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<TrainingCoachApi>()
                                                  .HireTrainerCandidate(action.TrainerCandidateCode, action.IsReplaced)
                                                  .WithInterceptor(InterceptCodes(CoachLimit))
                                                  .Send());
    // A hire whose answer was lost counts as made once the reloads bring a new coach of the candidate's code.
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
