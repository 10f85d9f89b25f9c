// Opening an item: the server draws what it gives, books it to the account, and answers with the change to the
// inventory, the new cards or balances, and what each opened item gave.

#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/DraftPacks.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/LockerRoom.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {

namespace {

using Server::ResourceEnums;

/// Currency and locker-room items are opened ten at a time at most.
constexpr std::int64_t MostOpenedAtOnce = 10;
/// Of a pack's candidates.
constexpr std::size_t MostCandidatesShown = 50;

/// The two digits after the first two.
int TypeOf(std::int64_t itemCode) {
    return ItemDraws::KindOf(itemCode);
}

// An item that Find has checked, with its static row and the number to open, which lies between 1
// and what the account holds.
struct Opened {
    Ref<Server::Item> Item;
    Ref<const Server::StaticITEM> Row;
    std::int64_t Count = 0;
};

bool IsCappedToTen(int type) {
    return type == 3 || type == 23 || type == 38 || type == 39 || type == 4 || type == 5 || type == 24;
}

/// The account's item of that id, and its row; refuses an unknown item, an expired one or a count out of range.
Opened Find(Call& call) {
    const std::string& id = call.Param("id");
    const auto count = call.NumberParam("count");
    const auto& items = call.Me().Read<Items::Inventory>().Items;
    const auto item = std::ranges::find(items, id, &Server::Item::Id);
    if (item == items.end())
        throw Refusal::BadRequest("ITEM_NOT_FOUND");
    if ((*item)->ExpireAt && *(*item)->ExpireAt <= call.Host.Now())
        throw Refusal(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED);
    // Other kinds may be opened up to the whole stack. A capped stack of 25 needs three requests,
    // of 10, 10 and 5.
    const auto highest = IsCappedToTen(TypeOf((*item)->Itemcode)) ? MostOpenedAtOnce : (*item)->Count;
    if (count < 1 || count > highest || count > (*item)->Count)
        throw Refusal::BadRequest("INVALID_ITEM_COUNT");
    const auto row = Tables::FindItem((*item)->Itemcode);
    if (!row)
        throw Refusal::BadRequest("NO_SUCH_ITEM");
    return {*item, row, count};
}

/// A locked box opens with keys of another item.
void TakeKeys(Account& account, std::int64_t keyCode, std::int64_t count) {
    const auto& items = account.Read<Items::Inventory>().Items;
    // Finds the first entry with the key's code and takes the whole count from that one.
    const auto key = std::ranges::find(items, keyCode, &Server::Item::Itemcode);
    if (key == items.end())
        throw Refusal::BadRequest("NOT_ENOUGH_KEYS");
    Items::Take(account, (*key)->Id, count);
}

/// A team package's players, as its preview and its opening name them.
std::vector<Ref<Server::TeamPackagePlayer>> TeamPackagePlayers() {
    std::vector<Ref<Server::TeamPackagePlayer>> players;
    for (const auto& player : ItemDraws::TeamPackage())
        players.push_back(
            RefOf(Server::TeamPackagePlayer{.Spid = player.Spid,
                                            .Grade = player.Grade,
                                            .Level = player.Level,
                                            .Price = World::PriceOf(World::GetCard(player.Spid), player.Grade)}));
    return players;
}

Json AmountRecord(int type, std::int64_t amount) {
    // This switch and CurrencyOf must stay in step: one names the currency to the client, the
    // other says under which code it is booked. UseItem passes only 3, 23, 38 and 39, so the
    // default stands for 39. The amount of kind 3 goes out as text, the others as numbers.
    switch (type) {
    case 3:
        return {{"currency.money", std::to_string(amount)}};
    case 23:
        return {{"currency.coaching_point", amount}};
    case 38:
        return {{"currency.supporters_coin", amount}};
    default:
        return {{"currency.training_coin", amount}};
    }
}

std::int64_t CurrencyOf(int type) {
    switch (type) {
    case 3:
        return Items::Codes::Bp;
    case 23:
        return Items::Codes::CoachingPoints;
    case 38:
        return 10;
    default:
        return 11;
    }
}

void UseItem(Call& call) {
    auto& account = call.Me();
    // Made before anything changes and sent after the last change, so that it can cover both what
    // the item gave and the item that was used up.
    const Items::InventoryPatch patch(account);
    const auto opened = Find(call);
    const int type = TypeOf(opened.Item->Itemcode);
    auto& luck = call.Host.Dice();
    Json::Array results;
    bool changedBalance = false;

    switch (type) {
    case 1:
        for (std::int64_t each = 0; each < opened.Count; ++each) {
            Json::Array grants;
            for (const auto& grant : ItemDraws::Unpack(*opened.Row)) {
                Items::Give(call.Host, account, grant.ItemCode, grant.Count);
                // Codes up to 1001 are treated as balances and not as inventory entries. They need
                // the profile to be sent, as the inventory patch would not show them.
                changedBalance |= grant.ItemCode <= 1001;
                grants.push_back(Json{{"itemcode", grant.ItemCode}, {"count", grant.Count}});
            }
            results.push_back(Json{{"item", std::move(grants)}});
        }
        break;
    case 17: {
        const auto& opts = opened.Row->Opts;
        // A box needs its keys for every opening: with 2 keys each, opening 3 takes 6. A row that
        // names a key item without a number needs one per box. The keys go before the first draw,
        // so nothing is given when they are missing.
        if (opts && opts->RequiredItemId)
            TakeKeys(account, *opts->RequiredItemId, opts->RequiredItemNum.value_or(1) * opened.Count);
        for (std::int64_t each = 0; each < opened.Count; ++each) {
            const auto prize = ItemDraws::DrawFromBox(*opened.Row, luck);
            Items::Give(call.Host, account, prize.ItemCode, prize.Count);
            changedBalance |= prize.ItemCode <= 1001;
            results.push_back(Json{{"itemcode", prize.ItemCode}, {"count", prize.Count}});
        }
        break;
    }
    case 3:
    case 23:
    case 38:
    case 39:
        for (std::int64_t each = 0; each < opened.Count; ++each) {
            const auto amount = ItemDraws::DrawAmount(*opened.Row, luck);
            Items::Give(call.Host, account, CurrencyOf(type), amount);
            results.push_back(AmountRecord(type, amount));
        }
        changedBalance = true;
        break;
    case 4:
    case 5:
    case 24: {
        // One record for the whole opening, not a list.
        const auto change = LockerRoom::Open(call.Host, account, call, opened.Item->Itemcode, opened.Count);
        // This branch returns early, so it has to take the item and send the patch itself; the
        // shared ending below would send a list as the result.
        Items::Take(account, opened.Item->Id, opened.Count);
        patch.Send(call, account);
        call.Send(ResourceEnums::ItemUseResult, LockerRoom::ToWire(change));
        return;
    }
    case 26:
        // Each opening hires separately and adds its own result; the trainers are sent once, after
        // the last.
        for (std::int64_t each = 0; each < opened.Count; ++each)
            results.push_back(Json(*Coaches::HireFromPack(call.Host, account, opened.Item->Itemcode)));
        Coaches::SendTrainers(call, account);
        break;
    default:
        throw Refusal::BadRequest("ITEM_NOT_USABLE_HERE");
    }

    // The item is taken only after everything has been drawn and given, so a row that cannot be
    // opened throws before it is used up.
    Items::Take(account, opened.Item->Id, opened.Count);
    patch.Send(call, account);
    // The profile is sent only when a balance moved; the result comes last, after the state that
    // it refers to.
    if (changedBalance)
        SendProfile(call, account);
    call.Send(ResourceEnums::ItemUseResult, std::move(results));
}

void UsePlayerPack(Call& call) {
    auto& account = call.Me();
    const Items::InventoryPatch patch(account);
    // Comes before all else: a client with another version is told to update, and the request ends
    // with no item looked up or used.
    if (call.Param("version") != LivePerformance::CurrentVersion(call.Host)) {
        call.Answer({{"needLPUpdate", true}});
        return;
    }
    const auto opened = Find(call);
    const bool isTeamPackage = TypeOf(opened.Item->Itemcode) == 25;
    // Players come only out of what holds players; any other item opens where it is meant to, or nowhere.
    if (!isTeamPackage && TypeOf(opened.Item->Itemcode) != 2)
        throw Refusal::BadRequest("ITEM_NOT_USABLE_HERE");
    const auto package = isTeamPackage ? ItemDraws::TeamPackage() : std::vector<ItemDraws::PlayerGrant>();
    const auto reserve = std::ranges::count(Cards::All(account), std::string(Cards::Reserve), &Server::Player::State);
    // The room is what the reserve limit leaves beside the cards already in reserve. It is
    // negative when the reserve is over its limit, and then every opening is refused.
    const auto room = Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value - reserve;
    // A team package needs a place for each of its players, any other pack one per opening. With 5
    // places left, two packages of three players need 6 and are refused. Loans that will only
    // lengthen an existing one still count as a place each.
    if ((isTeamPackage ? opened.Count * std::ssize(package) : opened.Count) > room)
        throw Refusal(Server::ErrorCodeGameServer::PLAYER_COUNT_IS_OVER);

    // A draft pack draws among the players whom the user nominated.
    std::vector<std::int64_t> nominated;
    // Asked for only after the room check, so an opening refused for lack of room does not touch
    // the nomination.
    if (opened.Row->Category == "Draft")
        nominated =
            DraftPacks::TakeNomination(call, *opened.Item, *opened.Row, call.Body<Server::UsePlayerPackRequest>());
    OrderedMap<std::string, Ref<Server::Player>> cards;
    // This loop and the one over single draws exclude each other through isTeamPackage, so only
    // one of them runs.
    for (std::int64_t each = 0; isTeamPackage && each < opened.Count; ++each) {
        for (const auto& player : package) {
            const auto card = Cards::Grant(
                call.Host, account,
                {.Spid = player.Spid, .Grade = player.Grade, .Level = player.Level, .State = Cards::Reserve});
            // The granted card is changed after the grant, since the grant's own arguments carry
            // neither the binding nor the mark for a new card.
            card->Bound = player.Bound;
            card->IsNew = true;
            cards[card->Id] = card;
        }
    }
    // A loan of a player whom the club already has on loan lengthens that loan instead of giving a second card.
    OrderedMap<std::string, Server::OverlappedTimeLimitedInfoElement> extended;
    for (std::int64_t each = 0; !isTeamPackage && each < opened.Count; ++each) {
        auto grant = ItemDraws::DrawPlayer(*opened.Row, call.Host.Dice());
        // For a draft pack only the player is replaced, by one of those nominated, each as likely.
        // Grade and level still come from DrawPlayer, so the row must have a pool that is not
        // empty.
        if (!nominated.empty())
            grant.Spid = call.Host.Dice().Pick(nominated);
        if (Cards::IsLoan(grant.Spid)) {
            Server::OverlappedTimeLimitedInfoElement before;
            if (const auto owned = Cards::ExtendLoan(call.Host, account, grant.Spid, before)) {
                cards[owned->Id] = owned;
                // Keeps the record of the first extension and only raises its count for later
                // ones. If three draws give the same loan to a club without it, the first grants a
                // card, the second lengthens it and stores the record, and the third adds one to
                // the count.
                if (!extended.contains(owned->Id))
                    extended[owned->Id] = before;
                else
                    ++extended[owned->Id].OverlappedCount;
                continue;
            }
        }
        const auto card =
            Cards::Grant(call.Host, account,
                         {.Spid = grant.Spid, .Grade = grant.Grade, .Level = grant.Level, .State = Cards::Reserve});
        // Runs only when there was no loan to lengthen, and turns the card just granted into one.
        if (Cards::IsLoan(grant.Spid))
            Cards::MakeLoan(call.Host, *card);
        card->IsNew = true;
        // Keyed by the card's id, so a loan lengthened several times in one request is sent once.
        cards[card->Id] = card;
    }
    Items::Take(account, opened.Item->Id, opened.Count);
    patch.Send(call, account);
    // A patch of the club's cards, which the opening also reads as what it gave.
    call.SendAt(ResourceEnums::Players, "$", Json(cards));
    // The client gets this notice only when at least one loan was lengthened.
    if (!extended.empty())
        call.Send(ResourceEnums::OverlappedTimeLimitedInfo, Json(extended));
}

/// A pack that draws above a rating names the players that can come out of it, the best first.
void GetMinimumRatingCandidates(Call& call) {
    const auto& items = call.Me().Read<Items::Inventory>().Items;
    const auto item = std::ranges::find(items, call.Param("id"), &Server::Item::Id);
    // An item that the account does not hold and a code without a row both end as null, and get
    // the same refusal.
    const auto row = item == items.end() ? nullptr : Tables::FindItem((*item)->Itemcode);
    if (!row)
        throw Refusal::BadRequest("ITEM_NOT_FOUND");
    // The candidates of a draft pack come from its nomination and not from a rating, so this has
    // to be settled before the pool is read.
    if (row->Category == "Draft") {
        DraftPacks::SendNomination(call, **item, *row);
        return;
    }
    auto pool = World::CardsRated(static_cast<int>(row->DrawMinovr.value_or(0)), 200);
    if (pool.empty())
        throw Refusal::BadRequest("NOT_ENOUGH_DRAFT_SPID_POOL");
    // Only those shown are put in order; of one rating, in the world's order.
    const auto shownEnd = pool.begin() + static_cast<std::ptrdiff_t>(std::min(MostCandidatesShown, pool.size()));
    // A partial sort does not keep the order of equals, so cards of one rating are compared by
    // their address, which gives the same list on every call.
    std::partial_sort(pool.begin(), shownEnd, pool.end(), [](const World::Card* left, const World::Card* right) {
        return left->Overall != right->Overall ? left->Overall > right->Overall : std::less{}(left, right);
    });
    // Availables counts the whole pool, while at most 50 players are listed: a pool of 300 answers
    // 300 with 50 names.
    Server::PackPlayers candidates{.Availables = static_cast<std::int64_t>(pool.size())};
    for (const auto* card : std::ranges::subrange(pool.begin(), shownEnd))
        candidates.Players.push_back(RefOf(Server::PackPlayer{.Spid = card->Spid, .Price = World::PriceOf(*card)}));
    call.Send(ResourceEnums::PackPlayers, candidates);
}

/// Whether a pack that draws above a rating has players enough to draw from.
void CheckRatedPool(Call& call) {
    const auto& items = call.Me().Read<Items::Inventory>().Items;
    const auto item = std::ranges::find(items, call.Param("id"), &Server::Item::Id);
    const auto row = item == items.end() ? nullptr : Tables::FindItem((*item)->Itemcode);
    if (!row)
        throw Refusal::BadRequest("ITEM_NOT_FOUND");
    const auto pool = World::CardsRated(static_cast<int>(row->DrawMinovr.value_or(0)), 200);
    // Without a minimum in the row one player is enough, so an empty pool is still refused. When
    // there are enough, the handler itself sends no record.
    if (std::ssize(pool) < row->DrawMinPlayer.value_or(1))
        throw Refusal::BadRequest("NOT_ENOUGH_OVR_SPID_POOL");
}

void SendTeamPackage(Call& call) {
    // Works from an item code and not from an inventory id, so a package can be previewed before
    // the account owns one.
    if (TypeOf(call.NumberParam("code")) != 25)
        throw Refusal::BadRequest("NOT_A_TEAM_PACKAGE");
    call.Send(ResourceEnums::TeamPackagePlayers, TeamPackagePlayers());
}

const Feature feature([](Routes& routes) {
    routes.Get("/item/{id}/packplayers", GetMinimumRatingCandidates);
    routes.Get("/item/{id}/ovrpackplayers", CheckRatedPool);
    routes.Get("/item/{code}/teampackage", SendTeamPackage);
    // The two ways of opening divide the kinds between them: UseItem refuses player packs and team
    // packages through its default case, and UsePlayerPack refuses everything else.
    routes.Post("/item/{id}/use/{count}", UseItem);
    routes.Post("/item/{id}/use/{count}/lp/{version}", UsePlayerPack);
});

} // namespace

} // namespace VEXO::Sandbox
