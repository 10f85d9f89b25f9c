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
    // A full staff is the hire popup's to explain; every other failure reaches the error popup.
    constexpr auto CoachLimit = Server::ErrorCodeGameServer::MAXIMUM_OF_TRAINERS_EXCEEDED;
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Core::ServiceLocator::Get<TrainingCoachApi>()
                                                  .HireTrainerCandidate(action.TrainerCandidateCode, action.IsReplaced)
                                                  .WithInterceptor(InterceptCodes(CoachLimit))
                                                  .Send());
    ClosePopup<TrainingCoachHirePopupConfig>(
        {.Confirmed = true,
         .Succeeded = result.IsSuccess,
         .IsCoachLimitReached = result.Error && result.Error->HasCode(CoachLimit)});
}

} // namespace VEXO::Game
