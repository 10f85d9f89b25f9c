#pragma once

#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/AccountRecords.h"
#include "Server/ItemRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/TrainerRecords.h"

#include <map>
#include <set>

namespace VEXO::Game {

/// What the account held before an opening. Once the stores hold the server's books again, what the account holds more
/// of than this is what the opening gave: all that is left to tell of an opening whose answer was lost.
struct HeldBeforeOpening {
    std::set<std::string> Cards;
    std::set<std::string> Coaches;
    /// By item code.
    std::map<std::int64_t, std::int64_t> Items;
    /// By item id, as they were.
    std::map<std::string, Ref<ItemExpanded>> Stacks;
    /// The limits of the cards on loan, by card id.
    std::map<std::string, Server::TimeLimitedInfo> Loans;
    Server::RawAccount_Currency Balances;

    /// As the stores hold it now.
    static HeldBeforeOpening Now();
    /// How many the stores hold of the stack with that id.
    static std::int64_t StackOf(const std::string& itemId);

    std::vector<Ref<Server::Player>> NewCards() const;
    /// The cards on loan whose loan has been lengthened, each with its limits before. How many times an answer would
    /// have counted is not known: once.
    std::vector<std::pair<Ref<Server::Player>, Server::OverlappedTimeLimitedInfoElement>> LengthenedLoans() const;
    std::vector<Ref<Server::Trainer>> NewCoaches() const;
    /// The items and currencies that the account holds more of, one grant for each code, leaving out the item opened.
    std::vector<Ref<Server::ItemUseResult>> Gains(std::int64_t openedCode) const;
    BigInteger Gain(CurrencyItemID currency) const;
    /// What each of `opened` packs of the currency paid, as far as the gain tells it: packs of a fixed amount that
    /// share the gain evenly are told as such, any others as one sum. Empty without a gain.
    std::vector<BigInteger> PaidPerPack(CurrencyItemID currency, std::int64_t opened, ItemSortingType sorting) const;
};

} // namespace VEXO::Game
