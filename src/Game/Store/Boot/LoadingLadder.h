#pragma once

#include "Core/Store/Action.h"
#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// The progress at which each piece of the server's data is loaded.
namespace Rung {
inline constexpr float Account = 0;
inline constexpr float Tutorial = 0.1f;
inline constexpr float Managers = 0.2f;
inline constexpr float CrestsJerseys = 0.3f;
inline constexpr float PresetFormations = 0.4f;
inline constexpr float RankedModes = 0.5f;
inline constexpr float Shop = 0.65f;
inline constexpr float BlacklistedPlayers = 0.7f;
inline constexpr float WebMall = 0.8f;
inline constexpr float ClubHouse = 0.85f;
inline constexpr float TradeStatus = 0.9f;
inline constexpr float PrivacyAgreement = 0.92f;
inline constexpr float FinalCheck = 1;
} // namespace Rung

/// Loads, one rung at a time, what the first screen of the game needs.
namespace LoadingLadder {

/// The account, asked for as the loading starts, so that its reply is read while the database is unpacked. Its records
/// wait for the first rung, which needs the database and the static tables to make cards of them.
class AskedAccount {
public:
    AskedAccount();

    /// Hands the records to the stores and gives the outcome, once.
    ApiTask<> Take();

private:
    CompletionSource<> _release;
    ApiTask<> _reply;
};

/// Runs the first rung that is not below `progress`. It gives the next progress, an action that the boot flow turns
/// into the next progress once the stores have taken it, or at the top `BootCompletedAction`. It throws when it fails.
/// The first rung takes the account that was asked for ahead, if there is one.
Task<Core::Store::AnyAction> RunRung(float progress, std::optional<AskedAccount> asked = std::nullopt);

/// Throws unless the call for that data has succeeded.
void Require(const ApiResult<>& result, const std::string& dataName);

} // namespace LoadingLadder
} // namespace VEXO::Game
