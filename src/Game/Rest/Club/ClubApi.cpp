/*
 * Turns club house and club calls into REST requests. `PostClubHouse` sends at once, while the
 * others return an `ApiRequest` that does nothing until its caller invokes `Send`. Completing a
 * training takes the queued channel; the other calls use the immediate one.
 */
#include "Game/Rest/Club/ClubApi.h"

#include "Server/CommonRecords.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Game {

ApiTask<> ClubHouseApi::PostClubHouse() {
    return GetResult(Provider().SendPostAsync("/clubhouse", Server::EmptyRequest{}));
}

ApiRequest<> ClubHouseApi::PostIntensiveTrainingComplete(const std::string& playerId, const std::string& statName) {
    const Server::CompletePlayerIntensiveTrainingRequest body{playerId, statName};
    return As(Provider()
                  .PushPostAsync("/clubhouse/intensivetraining/complete", body)
                  .WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

ApiRequest<> ClubHouseApi::ResetPlayerIntensiveTraining(const std::string& playerId,
                                                        IntensiveMarketResetReason reason) {
    // The reason travels as the enumerator's position, so `TransferMarker` is sent as 0 and
    // `Trade` as 3. Reordering the enum or inserting into it would change what the server is told.
    const Server::ResetPlayerIntensiveTrainingRequest body{playerId, static_cast<std::int64_t>(reason)};
    return As(Provider().SendPostAsync("/clubhouse/intensivetraining/reset", body));
}

ApiRequest<> InGameClubApi::GetClubInfo(const std::string& clubId) {
    return As(Provider().SendGetAsync(Path("/clubsystem/{}/info", clubId)));
}

} // namespace VEXO::Game
