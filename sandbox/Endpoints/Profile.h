#pragma once

#include "Engine/Base/BigInteger.h"
#include "Server/AccountRecords.h"
#include "sandbox/Server/Call.h"

namespace VEXO::Sandbox {

/// The part of an account that the client knows as the resource `Account`: name, balances, level, fans and options.
/// Whoever edits it sends it with `SendProfile`.
struct Profile {
    static constexpr auto PartName = "profile";

    Server::Account Record;

    static const Schema& Keys();
};

/// An owner whose profile nobody else may look at.
struct ProfilePrivacy {
    static constexpr auto PartName = "profile_privacy";

    bool IsPrivate = false;

    static const Schema& Keys();
};

void SendProfile(ResourceList& resources, const Account& account);

BigInteger BpOf(const Account& account);

/// Changes the BP balance by a signed amount. Refuses the request when the balance would fall below zero.
void AddBp(Account& account, const BigInteger& amount);

/// A name's length against its limits, in narrow characters. A character of a script written in wide signs (Hangul,
/// kana, the ideographs: letters of no case) and a mathematical symbol count twice, and so does any character beyond
/// the basic plane, which takes two units of a text field.
int NameWeight(std::string_view name);

/// Gives the account its owner's name, without checking it.
void SetOwnerName(Account& account, const std::string& name);

} // namespace VEXO::Sandbox
