#pragma once

#include "Engine/Base/DateTime.h"
#include "Server/LoginRecords.h"
#include "sandbox/Server/Call.h"

#include <map>

namespace VEXO::Sandbox {

/// What every login has to pass: `host.Service<LoginGate>()`. By default it is wide open.
struct LoginGate {
    /// A login that waits in the queue. Its token serves the wait and the admission, and no other route: only the
    /// admission gives a token of the account.
    struct Ticket {
        DateTime IssuedAt;
        std::string RefreshToken;
        std::string WaitingTokenDigest;
    };

    /// The queue moves at this many users per second.
    static constexpr int AdmissionRate = 10;

    /// How many users a login finds ahead of it.
    int QueueLength = 0;
    /// Has members without a second password create one.
    bool RequiresSecondPassword = false;
    /// By account id.
    std::map<std::string, Ticket> Tickets;
};

/// An account's PIN, of which only a digest is kept. Five wrong entries in a row lock it for a while.
struct SecondPassword {
    static constexpr auto PartName = "secondPassword";

    std::string Digest;
    int FailCount = 0;
    std::optional<DateTime> LockedUntil;
    std::string Question;
    std::string AnswerDigest;

    static const Schema& Keys();
};

/// Refuses anything but four digits.
void SetSecondPassword(Account& account, const std::string& pin);

} // namespace VEXO::Sandbox
