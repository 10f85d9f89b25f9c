#pragma once

#include "Server/MatchRecords.h"
#include "sandbox/Relay/MatchSetup.h"
#include "sandbox/Server/Backend.h"

/// A match's sides: from the accounts' squads to the match record, on to the simulation, and back as statistics.
namespace VEXO::Sandbox::TeamSheet {

/// The user's side as the request sets it out, with the one tactic that it names.
/// Refuses the request unless that squad could take the field, keeps to the salary cap and fields no loan that has
/// ended, on the pitch or on the bench.
Ref<Server::MatchSide> RequestedSide(const Account& account, const Server::MatchRequest& request, DateTime now);
/// A computer-run owner's side.
Ref<Server::MatchSide> UsualSide(const Account& account);

/// The world's clubs from which `DrawOpponent` draws: those about as strong as the account's side, and neither of the
/// account's teams (a computer-run owner is named after its club) nor the club of the owner that it met last.
std::vector<std::int64_t> Contenders(Backend& host, const Account& account, const Server::MatchSide& side);
/// The computer-run owner of one of the contenders.
Account& DrawOpponent(Backend& host, const Account& account, const Server::MatchSide& side);

LineUp LineUpOf(const Server::MatchSide& side);
Ref<Server::MobileManagerMatchFact> Report(const Server::Match& match, const MatchFacts& facts);

} // namespace VEXO::Sandbox::TeamSheet
