#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Server/MatchFactRecords.h"

#include <set>

namespace VEXO::Game {

/// The server's statistics of the finished match, until its facts screen is closed.
struct ManagerModeMatchFactState : Core::Store::BaseState {
    class Store;
    class Flow;

    Ref<Server::MobileManagerMatchFact> MatchFact;
};

class ManagerModeMatchFactState::Store final : public Core::Store::BaseStore<ManagerModeMatchFactState> {
    void OnActivated() override;
};

class ManagerModeMatchFactState::Flow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

struct ManagerModeRankScreensState : Core::Store::BaseState {
    class Store;

    /// The division's icon has played its intro since the mode's main screen was opened.
    bool WasDivisionIconShowed = false;
};

class ManagerModeRankScreensState::Store final : public Core::Store::BaseStore<ManagerModeRankScreensState> {
    void OnActivated() override;
};

/// The user's substitutions in this match, by which the formation popup marks players and keeps to the limit.
struct ManagerModeSwappedPlayersState : Core::Store::BaseState {
    class Store;

    /// Sent to the match, and not yet made.
    std::set<std::int64_t> RequestedSubstitutionsOut;
    std::set<std::int64_t> RequestedSubstitutionsIn;
    std::set<std::int64_t> ConfirmedSubstitutionsOut;
    /// Taken off in the open popup; the user may still put them back.
    std::set<std::int64_t> PotentionalSubstitutions;
    /// The ids of the cards that were on the pitch when the popup opened.
    std::set<std::string> FormationScreenFieldPlayers;
    /// The feed says "ready to play" again after every stall, and only the first time starts a match.
    bool HasMatchStarted = false;
};

class ManagerModeSwappedPlayersState::Store final : public Core::Store::BaseStore<ManagerModeSwappedPlayersState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
