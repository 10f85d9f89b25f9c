#pragma once

#include "Core/Store/Action.h"
#include "Game/Rest/Api.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Managers/ManagersActions.h"
#include "Game/Store/Team/TeamActions.h"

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

class ServerReadsAhead;

/// What a loading asks for before its steps come to it. The static tables and the account are asked for as the loading
/// starts, the smaller tables first, so that their replies are read while the database is unpacked and its players
/// copied; their records wait for the steps that take them, in the loading's order: the tables for the static step,
/// the account for the first rung, which needs the database and the static tables to make cards of them. That rung
/// also starts reading the tables of the next three rungs from the database, behind the account's cards.
///
/// From the static step on, once nothing before the account's rung can fail and the server has answered for the
/// account, the server's reads of the later rungs follow, one after another in the ladder's order and each only once
/// the one before it has succeeded, as the ladder itself would send them; their records wait for their rungs, where a
/// failure is told too. What changes the server goes in its turn, and so does every read after it.
class Ahead {
public:
    Ahead();

    /// Sets the server's reads of the later rungs going, the first time only, from the static step, whose own steps
    /// before have succeeded: they go once the static tables' answer is a success and `databaseOpened` has ended
    /// without failing, and none goes once `session` is cancelled.
    void SendServerReads(Task<> databaseOpened, CancellationToken session);
    /// Hands the static tables' records to the stores and gives the outcome, the first time only.
    std::optional<ApiTask<>> TakeStaticTables();
    /// Hands the account's records to the stores and gives the outcome, the first time only. The server's reads of the
    /// later rungs follow.
    std::optional<ApiTask<>> TakeAccount();
    /// The rung of this threshold, if it was started ahead and not taken yet.
    std::optional<Task<Core::Store::AnyAction>> TakeRung(float threshold);
    /// Shared with the rungs, which may outlive the loading that asked.
    const std::shared_ptr<ServerReadsAhead>& ServerReads() const { return _serverReads; }

private:
    CompletionSource<> _staticTablesRelease;
    CompletionSource<> _release;
    /// Made before the static tables and the account are asked for, whose answers they wait for.
    std::shared_ptr<ServerReadsAhead> _serverReads;
    ApiTask<> _staticTables;
    ApiTask<> _account;
    std::optional<Task<ManagersStoreDataPreloadedAction>> _managers;
    std::optional<Task<CrestsJerseysStoreDataPreLoadedAction>> _crestsJerseys;
    std::optional<Task<PresetFormationsLoadedAction>> _presetFormations;
};

/// Runs the first rung that is not below `progress`. It gives the next progress, an action that the boot flow turns
/// into the next progress once the stores have taken it, or at the top `BootCompletedAction`. It throws when it fails.
/// A rung takes what was asked for ahead, if there is any.
Task<Core::Store::AnyAction> RunRung(float progress, Ahead* ahead = nullptr);

/// Throws unless the call for that data has succeeded.
void Require(const ApiResult<>& result, const std::string& dataName);

} // namespace LoadingLadder
} // namespace VEXO::Game
