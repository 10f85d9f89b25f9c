#pragma once

#include "sandbox/Server/Account.h"

#include <map>

/// The books of every account: what it holds of each thing of value, and each change to it with the rule that made
/// it. They are kept as the transactions commit, from what the account holds, so whatever code changes a balance is
/// booked; what `Audit` then judges is whether every change was one that its rule may make.
namespace VEXO::Sandbox::Ledger {

/// What is counted, by name: "bp" and the other balances, "item <code>", "inbox <code>" for rewards not yet received,
/// "card <spid> grade <grade>", and what the market holds for the account: "market bp held" by open buys, "market bp
/// earned" by sales not yet collected, "market card <spid> grade <grade>" bought and not yet collected, and "craft
/// retry draws", the tries that upgrade retries have drawn, which only the retry items taken explain.
using Counts = std::map<std::string, BigInteger>;

/// What the account holds now.
Counts Holdings(const Account& account);

/// One commit's changes, by what changed. A commit of thousands of changes has none here: they are in the opening.
struct Entry {
    DateTime At;
    std::string Rule;
    Counts Changes;
};

/// What the books say: the balance they started from, the changes since, and the balance that follows.
struct Books {
    Counts Opening;
    std::vector<Entry> Entries;
    Counts Balance;
};

Books Read(const Account& account);

/// What is wrong with the account's books, one sentence each: a balance that is not what the account holds, changes
/// that do not add up to it, and, judged as they are booked (the first twenty kept): a change that made something out
/// of nothing, or lost something for nothing, under a rule that may do neither; a deal of the market at a price that
/// its order book did not allow, or a change of BP, cards or the market's holdings that its deals do not explain; a
/// pack that gave a card that it cannot hold; a retry that drew more tries than its items allow; and a card left in two
/// places (the club and the transfer list, a squad and the transfer list, sold and still held, ...).
std::vector<std::string> Audit(const Account& account);

} // namespace VEXO::Sandbox::Ledger
