#pragma once

#include "sandbox/Endpoints/Matches.h"

namespace VEXO::Sandbox::MatchRewards {

/// Gives the caller the match's pay, fans and experience, for the owner and for the cards that played, and writes it
/// into the outcome's reward. An abandoned match earns nothing. The profile is left for the caller to send.
void Pay(Call& call, const Matches::Outcome& outcome);

} // namespace VEXO::Sandbox::MatchRewards
