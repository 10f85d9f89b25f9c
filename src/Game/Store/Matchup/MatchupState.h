#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Server/MatchRecords.h"

namespace VEXO::Game {

/// How far the request for a match has come.
enum class MatchupStates {
    NotInMatchNotWaiting,
    /// The registration is awaited.
    NotInMatchWaiting,
    /// Registered; the only state from which the user may cancel. It lasts through the match.
    InMatchNotWaiting,
    InMatchTryingToCancel,
};

/// The user's current ranked match, from the request to the closing of its facts screen.
struct MatchupState : Core::Store::BaseState {
    class Store;

    /// Null until an opponent has been found.
    Ref<Server::Match> CurrentMatch;
    Ref<Server::MobileManagerMatchState> MatchState;
    /// The opponent gave up.
    bool MatchEndedByForfeit = false;
    bool MatchAbandoned = false;
    /// As the feed last named it.
    MatchHalfType HalfType = MatchHalfType::None;
    MatchupStates MatchingState = MatchupStates::NotInMatchNotWaiting;
    /// The user has been told why the last match request failed.
    bool IsFailureTold = false;
    /// The next link joins a match that is already in play.
    bool IsReentry = false;
    /// The pre-match screen's guide may be showing.
    bool IsTutorialActive = false;

    /// One of `MatchServerState`; empty while the server has said nothing.
    std::string ServerState() const { return MatchState ? MatchState->State : std::string(); }
};

class MatchupState::Store final : public Core::Store::BaseStore<MatchupState> {
    void OnActivated() override;
    void RegisterMatchmaking();
};

/// The side on which the user's name is listed. It keeps the last match's values while there is none.
struct MatchDerivativeState : Core::Store::BaseState {
    class Store;

    /// "home", "away", "observer" or "admin".
    std::string UserSide = RankModeConstants::HomeTeam;
    /// The feed's number for it.
    int TeamSide = MatchupConstants::HomeSide;
    bool IsOurTeamAtHome = false;
};

class MatchDerivativeState::Store final : public Core::Store::BaseDerivativeStore<MatchDerivativeState> {
    void OnActivated() override;
    void OnRawDataUpdated() override;

    std::string MyGroupName() const;
    template <class Side>
    void ProcessSide(const char* sideName, const Ref<Side>& side);
};

} // namespace VEXO::Game
