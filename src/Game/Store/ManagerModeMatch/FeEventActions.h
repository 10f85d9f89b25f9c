/*
 * Each event has a struct of its own because handlers are registered by action type, so a store or
 * flow receives just the events it names. The structs hold no logic and keep their record by
 * value.
 */
#pragma once

#include "Game/ManagerMode/FeEvents.h"

// The feed's events that stores and flows react to, each carrying its record unchanged.

namespace VEXO::Game {

// There is no record to carry: the arrival of the action is the whole message, as with the next
// one.
struct Q7FeEventRelayServerInitiatedReceivedAction {};

struct Q7FeEventReadyToPlayReceivedAction {};

struct Q7FeEventConfigDataReceivedAction {
    Q7FeEventMatchEventConfigData ConfigDataEvent;
};

struct Q7FeEventMatchEventStartHalfReceivedAction {
    // The three half events name their record FeEvent, while the team and player events below use
    // Q7Event.
    Q7FeEventMatchEventStartHalf FeEvent;
};

struct Q7FeEventMatchEventCurrentHalfReceivedAction {
    Q7FeEventMatchEventCurrentHalf FeEvent;
};

struct Q7FeEventMatchEventEndHalfReceivedAction {
    Q7FeEventMatchEventEndHalf FeEvent;
};

struct Q7FeEventTeamPossessionOverallReceivedAction {
    Q7FeEventTeamEventPossessionOverall Q7Event;
};

struct Q7FeEventTeamEventSwapPlayerReceivedAction {
    Q7FeEventTeamEventSwapPlayer Q7Event;
};

struct Q7FeEventPlayerRatingReceivedAction {
    Q7FeEventPlayerEventRating Q7Event;
};

struct Q7FeEventPlayerFatigueReceivedAction {
    Q7FeEventPlayerEventFatigue Q7Event;
};

struct Q7FeEventPlayerFoulReceivedAction {
    Q7FeEventPlayerEventFoul Q7Event;
};

struct Q7FeEventPlayerOffsideReceivedAction {
    Q7FeEventPlayerEventOffside Q7Event;
};

struct Q7FeEventPlayerInjuryStateReceivedAction {
    Q7FeEventPlayerEventInjuryState Q7Event;
};

struct Q7FeEventPlayerShotsOnGoalReceivedAction {
    Q7FeEventPlayerEventShotsOnGoal Q7Event;
};

struct Q7FeEventPlayerYellowCardReceivedAction {
    Q7FeEventPlayerEventYellowCard Q7Event;
};

struct Q7FeEventPlayerRedCardReceivedAction {
    Q7FeEventPlayerEventRedCard Q7Event;
};

struct Q7FeEventPlayerTackleReceivedAction {
    Q7FeEventPlayerEventTackle Q7Event;
};

struct Q7FeEventPlayerGoalReceivedAction {
    Q7FeEventPlayerEventGoal Q7Event;
};

// Separate from the goal action above and with a different record, so a handler of one is not
// called for the other.
struct Q7FeEventGoalEventReceivedAction {
    Q7FeEventPlayerEventGoalEvent Q7Event;
};
// Attempts and shots on goal arrive as separate actions, so a handler that needs both must
// register for both.
struct Q7FeEventPlayerShotAttemptsReceivedAction {
    Q7FeEventPlayerEventShotAttempts Q7Event;
};

struct Q7FeEventPlayerPassCompleteReceivedAction {
    Q7FeEventPlayerEventPassCompleted Q7Event;
};

// Completed passes come in the action above; neither record includes the other's type.
struct Q7FeEventPlayerPassAttemptsReceivedAction {
    Q7FeEventPlayerEventPassAttempts Q7Event;
};

struct Q7FeEventPlayerCornersReceivedAction {
    Q7FeEventPlayerEventCorners Q7Event;
};

struct Q7FeEventPlayerInjuryReceivedAction {
    Q7FeEventPlayerEventInjury Q7Event;
};

} // namespace VEXO::Game
