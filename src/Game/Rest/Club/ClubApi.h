#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Why a card loses its intensive training.
enum class IntensiveMarketResetReason { TransferMarker, TeamManagement, Craft, Trade, Agent, IntensiveTraining };

/// The club house and its intensive training.
class ClubHouseApi final : public BaseApi {
public:
    ApiTask<> PostClubHouse();
    /// A refusal is the caller's to show.
    ApiRequest<> PostIntensiveTrainingComplete(const std::string& playerId, const std::string& statName);
    ApiRequest<> ResetPlayerIntensiveTraining(const std::string& playerId, IntensiveMarketResetReason reason);
};

/// Fetches the resource `ClubDashboardInfo`.
class InGameClubApi final : public BaseApi {
public:
    ApiRequest<> GetClubInfo(const std::string& clubId);
};

} // namespace VEXO::Game
