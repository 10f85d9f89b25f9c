#pragma once

#include "Game/Rest/Api.h"
#include "Server/PlayerRecords.h"

namespace VEXO::Game {

/// Moves cards into and out of the club's registry, and releases them.
class PlayerApi final : public BaseApi {
public:
    ApiTask<> RegisterPlayer(const std::string& playerId);
    /// Only for a card that is in no squad; see `TeamApi::SwapOutRegisteredPlayer`.
    ApiTask<> UnregisterPlayer(const std::string& playerId);
    ApiTask<> ReleasePlayers(const std::vector<std::string>& playersIds);
};

/// Locks cards and manages the lock password. Every call fails silently.
class PlayerLockApi final : public BaseApi {
public:
    ApiTask<> LockPlayer(const Server::UpdatePlayerLockStatusRequest& data);
    /// Starts the wait after which the card is unlocked.
    ApiTask<> UnlockPlayer(const Server::UpdatePlayerLockStatusRequest& data);
    ApiTask<> VerifyLockPassword(const Server::VerifyPlayerLockPasswordRequest& data);
    ApiTask<> SetLockPassword(const Server::SetPlayerLockPasswordRequest& data);
    ApiTask<> ResetLockPassword(const Server::ResetPlayerLockPasswordRequest& data);
    ApiTask<> LockPlayerWithoutPassword(const Server::UpdatePlayerLockStatusRequest& data);
    ApiTask<> UnlockPlayerWithoutPassword(const Server::UpdatePlayerLockStatusRequest& data);
};

/// Saves a squad's captain and set-piece takers.
class PlayerRoleApi final : public BaseApi {
public:
    ApiTask<> UpdatePlayerRole(const Server::PlayerRolesUpdateRequest::BodyData& data, int preset,
                               const std::string& teamId);
};

/// Fetches the week's live-performance version and its table, which arrive as resources.
class LivePerformanceApi final : public BaseApi {
public:
    ApiTask<> UpdateLivePerformanceVersion();
    ApiTask<> UpdateStaticLivePerformance(const std::string& version);
    /// For every request that goes out from now on.
    void SetUserAgent(const std::string& productId, const std::string& productVersion);
};

} // namespace VEXO::Game
