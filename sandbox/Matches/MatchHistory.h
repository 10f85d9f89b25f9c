#pragma once

#include "Server/MatchRecords.h"
#include "sandbox/Server/Routes.h"

/// An owner's latest ranked matches, which anyone may look at.
namespace VEXO::Sandbox::MatchHistory {

/// `quitterId` is the account that abandoned the match; empty when it was played out.
void Record(Account& account, const Server::Match& match, const Server::MobileManagerMatchFact& fact,
            const std::string& quitterId);
/// The other owner of the account's latest recorded match; empty before its first.
std::string LastOpponent(const Account& account);

} // namespace VEXO::Sandbox::MatchHistory
