#pragma once

#include "Server/PlayerRecords.h"
#include "sandbox/Server/Backend.h"

/// The player cards that an account owns.
namespace VEXO::Sandbox::Cards {

inline constexpr auto Registered = "registered";
inline constexpr auto Reserve = "reserve";
/// A card offered for sale. It belongs to its order until the order is cancelled or the sale collected.
inline constexpr auto Listed = "transfer";

/// What a request does with a card of its own.
enum class Use {
    /// Lets it go for nothing.
    Release,
    /// Gives it up for something: to an agent's request, an exchange or a craft as a material.
    Spend,
    /// Trades it away: on the transfer market, or to a scouter for BP or another card.
    Sell,
    /// Raises its grade as a craft's target.
    Upgrade,
    /// Moves it between the registry and the reserve.
    Register,
    /// Locks or unlocks it.
    Lock,
    /// Trains it in the club house.
    Train,
    /// Appoints a coach to it.
    Coach,
};

/// Whether the card, where it stands now (registered, in a squad, in the reserve, listed, locked, on loan), may be put
/// to that use. This is the one rule for every request that spends, moves, changes or sells a card; each refuses with
/// its own error. A bound card is sold only where the served switches let untradable cards trade.
bool Allows(const Server::Player& card, Use use, DateTime now);
/// The same for a request of the card's owner, which knows too whether the card plays in the owner's match under way.
/// A use that would take a card in play out of the registry needs this one.
bool Allows(Call& call, const Server::Player& card, Use use);
/// Whether the served switches let bound cards go to this use: "enable_trade", "enable_normal_agent", ...
bool BoundCardsMay(std::string_view use);

struct NewCard {
    std::int64_t Spid = 0;
    int Grade = 1;
    int Level = 1;
    const char* State = Registered;
    /// Drawn when absent.
    std::optional<int> Condition;
};

/// Gives the account a card of the world, whatever its limits. The result is the stored record, and may be changed.
Ref<Server::Player> Grant(Backend& host, Account& account, const NewCard& card);
/// Cards of the "On Fire" edition are loans wherever they come from: they leave the club after a number of matches
/// or at a date, whichever comes first.
bool IsLoan(std::int64_t spid);
/// Whether the card is a loan that has run out: no match left, or its end date reached. The club keeps it, shown as
/// ended, until it is released or lengthened; it takes the field no more.
bool HasLoanEnded(const Server::Player& card, DateTime now);
/// Turns a card just granted into a loan of the full length.
void MakeLoan(Backend& host, Server::Player& card);
/// Lengthens the account's own loan of the player by a new loan's length, from now if it has run out; null when it
/// holds none. `before` gets the limits that the card had.
Ref<Server::Player> ExtendLoan(Backend& host, Account& account, std::int64_t spid,
                               Server::OverlappedTimeLimitedInfoElement& before);

/// Squads are not looked at.
void Remove(Account& account, const std::string& cardId);

/// For reading only.
const std::vector<Ref<Server::Player>>& All(const Account& account);
/// Null when the account has no such card.
Ref<const Server::Player> Find(const Account& account, const std::string& cardId);
/// Refuses the request when the account has no such card.
Server::Player& Edit(Account& account, const std::string& cardId);

/// Moves a card into the registry or the reserve, and refuses the request when that is full.
void SetState(Account& account, const std::string& cardId, const char* state);

/// Sends the whole list.
void SendPlayers(ResourceList& list, const Account& account);
/// Sends one card that has changed.
void SendPlayer(ResourceList& list, const Server::Player& card);

} // namespace VEXO::Sandbox::Cards
