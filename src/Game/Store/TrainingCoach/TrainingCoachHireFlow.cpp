#include "Game/Store/TrainingCoach/TrainingCoachHireFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

void TrainingCoachHireFlow::OnActivated() {
    Register(&TrainingCoachHireFlow::OnHireConfirmed);
}

Task<> TrainingCoachHireFlow::OnHireConfirmed(TrainingCoachHireConfirmedAction action) {
    // A full staff is the hire popup's to explain; every other failure reaches the error popup, which the failure is
    // delivered after. The hire popup goes as the failure comes, so that it lies under the message and closing the
    // message shows the coach screen.
    constexpr auto CoachLimit = Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED;
    bool isClosed = false;
    const auto closeUnlessLimit = [&isClosed](const ApiError& error) {
        if (error.HasCode(CoachLimit))
            return true;
        isClosed = true;
        ClosePopup<TrainingCoachHirePopupConfig>({.Confirmed = true});
        return false;
    };
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<TrainingCoachApi>()
                                                  .HireTrainerCandidate(action.TrainerCandidateCode, action.IsReplaced)
                                                  .WithInterceptor(closeUnlessLimit)
                                                  .Send());
    if (!isClosed)
        ClosePopup<TrainingCoachHirePopupConfig>(
            {.Confirmed = true,
             .Succeeded = result.IsSuccess,
             .IsCoachLimitReached = result.Error && result.Error->HasCode(CoachLimit)});
}

} // namespace VEXO::Game
