/*
 * Takes two snapshots of what an account owns, one from the sandbox's records and one from the
 * client's stores, and lists where they part. Both sides go through the same helpers for balances
 * and cards, so a difference in the text means a difference in the data. Items are added up by
 * code on both sides, after each has left out what has expired by its own clock.
 */
#include "tests/Support/Holdings.h"

#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"

#include <fmt/format.h>

#include <set>

namespace VEXO::Tests {

namespace {

// The names come from the record's JSON instead of a list here, so a currency added to the record
// is compared as well.
std::map<std::string, std::string> BalancesOf(const Server::RawAccount_Currency& currency) {
    std::map<std::string, std::string> balances;
    const Json json = ToJson(currency);
    for (const auto& [name, value] : json.Members())
        balances[name] = value.ToString();
    return balances;
}

// Two cards with the same id still differ when either part does, such as "300000001 grade 0"
// against "300000001 grade 1".
std::string CardOf(const Server::Player& card) {
    return fmt::format("{} grade {}", card.Spid, card.Grade);
}

// Walks the keys of both maps, so an entry that only one side has is found too. A missing entry
// reads "none" and thus differs from a count of 0: item 5 held twice on the server alone gives
// "item 5: 2 on the server, none on the client".
template <class Key, class Value>
void Compare(const std::string& what, const std::map<Key, Value>& server, const std::map<Key, Value>& client,
             std::vector<std::string>& lines) {
    std::set<Key> keys;
    for (const auto& [key, value] : server)
        keys.insert(key);
    for (const auto& [key, value] : client)
        keys.insert(key);
    for (const Key& key : keys) {
        const auto onServer = server.find(key);
        const auto onClient = client.find(key);
        const std::string serverValue = onServer == server.end() ? "none" : fmt::format("{}", onServer->second);
        const std::string clientValue = onClient == client.end() ? "none" : fmt::format("{}", onClient->second);
        if (serverValue != clientValue)
            lines.push_back(
                fmt::format("{} {}: {} on the server, {} on the client", what, key, serverValue, clientValue));
    }
}

} // namespace

Holdings Holdings::OnServer(Sandbox::TestSandbox& sandbox, const std::string& accountId) {
    Holdings holdings;
    sandbox.Run([&](Sandbox::Backend& host) {
        const auto& account = host.Accounts().At(accountId);
        holdings.Balances = BalancesOf(*account.Read<Sandbox::Profile>().Record.Currency);
        for (const auto& item : account.Read<Sandbox::Items::Inventory>().Items) {
            // An item without an expiry is kept; one that expires at this very moment is already
            // left out. Stacks of one code are summed, so 2 and 3 count as 5 however they are
            // split.
            if (!item->ExpireAt || *item->ExpireAt > host.Now())
                holdings.Items[item->Itemcode] += item->Count;
        }
        for (const auto& card : Sandbox::Cards::All(account))
            holdings.Cards[card->Id] = CardOf(*card);
    });
    return holdings;
}

Holdings Holdings::OnClient() {
    using namespace Game;
    const auto& stores = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    Holdings holdings;
    holdings.Balances = BalancesOf(stores.GetState<AccountState>().Currency());
    // The client drops what has expired by its own clock when it shows the inventory, as the server does by its own.
    const auto& clock = stores.GetStore<SyncTimeState::Store>();
    for (const auto& item : stores.GetState<ItemsState>().ExpandedItems.Get()) {
        // Until the clock is ready no item is taken as expired, so one that has run out is still
        // counted and may show as a difference.
        if (!clock.IsReady() || !ItemsHandler::IsExpired(item->ExpireTime(), clock.SynchronizedDate()))
            holdings.Items[item->ItemCode()] += item->Count();
    }
    for (const auto& card : stores.GetState<PlayersState>().Cards())
        holdings.Cards[card->ServerPlayerId()] = CardOf(*card->ServerPlayer);
    return holdings;
}

// Balances come first, then items, then cards, each in key order, so the same differences always
// read the same.
std::string Holdings::Differences(const Holdings& server, const Holdings& client) {
    std::vector<std::string> lines;
    Compare("balance", server.Balances, client.Balances, lines);
    Compare("item", server.Items, client.Items, lines);
    Compare("card", server.Cards, client.Cards, lines);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << holdings.Cards.size() << " cards, balances";
    for (const auto& [name, value] : holdings.Balances)
        *out << " " << name << " " << value;
    *out << ", items";
    for (const auto& [code, count] : holdings.Items)
        *out << " " << code << "×" << count;
}

} // namespace VEXO::Tests
