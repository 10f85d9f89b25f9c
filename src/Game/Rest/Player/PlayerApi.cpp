/*
 * Sends the requests that register, release and lock players, set squad roles and fetch
 * live-performance data. Each call passes a provider request to GetResult, and the lock calls go
 * through a shared helper that silences errors. Live performance works in two steps: one call
 * refreshes the version, and the other needs a version to name the table it fetches.
 */
#include "Game/Rest/Player/PlayerApi.h"

namespace VEXO::Game {
namespace {

// Every PlayerLockApi method goes through here, so their callers must check the result to notice a
// failure.
ApiTask<> SendSilently(Core::Rest::RestRequest request) {
    return GetResult(request.WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

} // namespace

ApiTask<> PlayerApi::RegisterPlayer(const std::string& playerId) {
    return GetResult(Provider().PushPutAsync(Path("/players/registry/{}", playerId)));
}

ApiTask<> PlayerApi::UnregisterPlayer(const std::string& playerId) {
    return GetResult(Provider().PushDeleteAsync(Path("/players/registry/{}", playerId)));
}

// Releases the whole list in one request; an empty list is still sent.
ApiTask<> PlayerApi::ReleasePlayers(const std::vector<std::string>& playersIds) {
    return GetResult(Provider().PushPostAsync("/players/delete", Server::ReleasePlayersRequest{playersIds}));
}

ApiTask<> PlayerLockApi::LockPlayer(const Server::UpdatePlayerLockStatusRequest& data) {
    return SendSilently(Provider().PushPutAsync("/player/lock", data));
}

ApiTask<> PlayerLockApi::UnlockPlayer(const Server::UpdatePlayerLockStatusRequest& data) {
    return SendSilently(Provider().PushPutAsync("/player/unlock", data));
}

// A PUT marked as a read, unlike the other lock calls.
ApiTask<> PlayerLockApi::VerifyLockPassword(const Server::VerifyPlayerLockPasswordRequest& data) {
    return SendSilently(Provider().PushPutAsync("/player/verify/lock/password", data).AsRead());
}

ApiTask<> PlayerLockApi::SetLockPassword(const Server::SetPlayerLockPasswordRequest& data) {
    return SendSilently(Provider().PushPostAsync("/player/lock/password", data));
}

// Uses the same method and path as SetLockPassword, so the body is the only thing that differs.
ApiTask<> PlayerLockApi::ResetLockPassword(const Server::ResetPlayerLockPasswordRequest& data) {
    return SendSilently(Provider().PushPostAsync("/player/lock/password", data));
}

ApiTask<> PlayerLockApi::LockPlayerWithoutPassword(const Server::UpdatePlayerLockStatusRequest& data) {
    return SendSilently(Provider().PushPutAsync("/player/lock/bypass", data));
}

ApiTask<> PlayerLockApi::UnlockPlayerWithoutPassword(const Server::UpdatePlayerLockStatusRequest& data) {
    return SendSilently(Provider().PushPutAsync("/player/unlock/bypass", data));
}

// The path puts the team before the preset, the reverse of the parameters: preset 2 of team "t9"
// gives "/teamsquadlist/t9/2/role".
ApiTask<> PlayerRoleApi::UpdatePlayerRole(const Server::PlayerRolesUpdateRequest::BodyData& data, int preset,
                                          const std::string& teamId) {
    return GetResult(Provider().PushPutAsync(Path("/teamsquadlist/{}/{}/role", teamId, preset), data));
}

ApiTask<> LivePerformanceApi::UpdateLivePerformanceVersion() {
    return GetResult(Provider().SendGetAsync("/liveperformance/version").Aside());
}

// The version is part of the resource's name: "12" requests "/static/LIVE_PERFORMANCE/CLIENT_12".
ApiTask<> LivePerformanceApi::UpdateStaticLivePerformance(const std::string& version) {
    return GetResult(Provider().SendGetAsync(Path("/static/LIVE_PERFORMANCE/CLIENT_{}", version)).Aside());
}

// Sets a default header on the provider, so it reaches beyond this class. "app" and "1.0" give
// "app/1.0".
void LivePerformanceApi::SetUserAgent(const std::string& productId, const std::string& productVersion) {
    Provider().SetDefaultRequestHeader("User-Agent", productId + "/" + productVersion);
}

} // namespace VEXO::Game
