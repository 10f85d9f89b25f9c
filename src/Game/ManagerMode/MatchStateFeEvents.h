#pragma once

/// The event names of the match-state records in the client log.
namespace VEXO::Game::MatchStateFeEvents {

inline constexpr auto FeMatchStateRequest = "match_state_request";
inline constexpr auto FeMatchStateWaitingEnter = "match_state_waiting_enter";
inline constexpr auto FeMatchStateWaitingMatchStateChanged = "match_state_waiting_match_state_changed";
inline constexpr auto FeMatchStateAbort = "match_state_abort";
inline constexpr auto FeMatchStateMatched = "match_state_matched";
inline constexpr auto FeMatchStateCanceled = "match_state_canceled";
inline constexpr auto FeMatchStatePrepareBe = "match_state_prepare_be";

} // namespace VEXO::Game::MatchStateFeEvents
