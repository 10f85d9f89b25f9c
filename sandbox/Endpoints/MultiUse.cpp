// Opening many items in one request. Each item of the request answers with its own record, at its item code; the
// new cards, the balance and the inventory come in the same reply.

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Server/ErrorCodes.h"
#include "Server/ItemRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LockerRoom.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox {

namespace {

using Server::ResourceEnums;

/// The third and fourth digits of a nine-digit code.
int TypeOf(std::int64_t itemCode) {
    const std::string code = std::to_string(itemCode);
    return code.size() == 9 ? std::stoi(code.substr(2, 2)) : 0;
}

struct Batch {
    Call& Call;
    /// The cards that came or changed.
    std::vector<Ref<Server::Player>> NewCards;
    /// The loans in the club that a pack lengthened, with their limits before the batch.
    OrderedMap<std::string, Server::OverlappedTimeLimitedInfoElement> Extended;
    bool BalanceChanged = false;
    bool CoachesChanged = false;
};

/// Whether the ban list keeps the item out of batches: a group listed with no condition is banned whole, and an item
/// of a group with conditions is banned by the first that its row meets. A condition names a field by its keys from
/// the row down, and asks that it be set ("NOT_NULL"), unset ("NULL"), or of a text, in any case.
bool IsBannedFromBatches(const Server::StaticITEM& row) {
    const auto* conditions = Tables::Rows().StaticmultiItemUseBlackList.TryGet(row.Group);
    if (!conditions)
        return false;
    if (conditions->empty())
        return true;
    const Json fields(row);
    return std::ranges::any_of(*conditions, [&](const Ref<Server::StaticMULTI_ITEM_USE_BLACK_LIST>& condition) {
        const Json* value = &fields;
        for (const std::string& key : Strings::Split(condition->Path, "."))
            value = &value->Get(key);
        if (condition->Value == "NOT_NULL" || condition->Value == "NULL")
            return value->HasValue() == (condition->Value == "NOT_NULL");
        return value->HasValue() && Unicode::ToLower(value->ToString()) == Unicode::ToLower(condition->Value);
    });
}

/// What `count` of the item give, added to the account; the record that says so.
Json Open(Batch& batch, const Server::StaticITEM& row, std::int64_t count) {
    Backend& host = batch.Call.Host;
    Account& account = batch.Call.Me();
    Json::Array gave;
    const auto currency = [&](std::int64_t currencyCode, auto record) {
        for (std::int64_t unit = 0; unit < count; ++unit) {
            const std::int64_t amount = ItemDraws::DrawAmount(row, host.Dice());
            Items::Give(host, account, currencyCode, amount);
            gave.push_back(record(amount));
        }
        batch.BalanceChanged = true;
    };
    switch (TypeOf(row.ItemId)) {
    case 1:
        for (std::int64_t unit = 0; unit < count; ++unit) {
            Json::Array contents;
            for (const auto& grant : ItemDraws::Unpack(row)) {
                Items::Give(host, account, grant.ItemCode, grant.Count);
                contents.push_back(Server::ItemUseResult{.Itemcode = grant.ItemCode, .Count = grant.Count});
            }
            gave.push_back(Json::Object{{"item", std::move(contents)}});
        }
        batch.BalanceChanged = true;
        return gave;
    case 2:
        for (std::int64_t unit = 0; unit < count; ++unit) {
            const auto drawn = ItemDraws::DrawPlayer(row, host.Dice());
            // A loan of a player whom the club already has on loan lengthens that loan, as a single opening does.
            Server::OverlappedTimeLimitedInfoElement before;
            auto card = Cards::IsLoan(drawn.Spid) ? Cards::ExtendLoan(host, account, drawn.Spid, before) : nullptr;
            if (card) {
                if (auto* earlier = batch.Extended.TryGet(card->Id))
                    ++earlier->OverlappedCount;
                else
                    batch.Extended[card->Id] = before;
            } else {
                card = Cards::Grant(
                    host, account,
                    {.Spid = drawn.Spid, .Grade = drawn.Grade, .Level = drawn.Level, .State = Cards::Reserve});
                if (Cards::IsLoan(drawn.Spid))
                    Cards::MakeLoan(host, *card);
                card->IsNew = true;
            }
            if (std::ranges::find(batch.NewCards, card) == batch.NewCards.end())
                batch.NewCards.push_back(card);
            gave.push_back(Server::ItemUseResult_PlayerPack{
                .Exp = card->Exp, .Grade = card->Grade, .Level = card->Level, .Spid = card->Spid});
        }
        return gave;
    case 3:
        currency(1, [](std::int64_t amount) { return Server::ItemUseResult_BpPack{BigInteger(amount)}; });
        return gave;
    case 17:
        if (row.Opts && row.Opts->RequiredItemId) {
            const auto& items = account.Read<Items::Inventory>().Items;
            const auto key = std::ranges::find(items, *row.Opts->RequiredItemId, &Server::Item::Itemcode);
            if (key == items.end())
                throw Refusal::BadRequest("NOT_ENOUGH_KEYS");
            Items::Take(account, (*key)->Id, row.Opts->RequiredItemNum.value_or(1) * count);
        }
        for (std::int64_t unit = 0; unit < count; ++unit) {
            const auto prize = ItemDraws::DrawFromBox(row, host.Dice());
            Items::Give(host, account, prize.ItemCode, prize.Count);
            gave.push_back(Server::ItemUseResult{.Itemcode = prize.ItemCode, .Count = prize.Count});
        }
        batch.BalanceChanged = true;
        return gave;
    case 4:
    case 5:
    case 24:
        // One record for all of the item, with the BP of every copy that was paid out.
        return LockerRoom::ToWire(LockerRoom::Open(host, account, batch.Call, row.ItemId, count));
    case 26:
        for (std::int64_t unit = 0; unit < count; ++unit)
            gave.push_back(Json(*Coaches::HireFromPack(host, account, row.ItemId)));
        batch.CoachesChanged = true;
        return gave;
    case 23:
        currency(7, [](std::int64_t amount) { return Server::ItemUseResult_CpPack{amount}; });
        return gave;
    case 38:
        currency(10, [](std::int64_t amount) { return Server::ItemUseResult_SCPack{amount}; });
        return gave;
    case 39:
        currency(11, [](std::int64_t amount) { return Server::ItemUseResult_TCPack{amount}; });
        return gave;
    default:
        throw Refusal::BadRequest("The item cannot be opened in a batch.");
    }
}

void UseMany(Call& call) {
    const auto request = call.Body<Server::MultiOpenRequest>();
    if (request.Items.empty())
        throw Refusal::BadRequest("Nothing to open.");
    const Items::InventoryPatch patch(call.Me());
    Batch batch{call};
    // A batch is judged as its items would be one by one: none may have expired, and its player packs must fit into
    // the reserve as it stood before the batch.
    auto room = Tables::Rows().Staticteammanagement.at("group_res_max_players")->Value -
                std::ranges::count(Cards::All(call.Me()), std::string(Cards::Reserve), &Server::Player::State);
    for (const auto& entry : request.Items) {
        const auto& items = call.Me().Read<Items::Inventory>().Items;
        const auto held = std::ranges::find(items, entry.ItemId, [](const auto& item) { return item->Id; });
        if (held == items.end())
            throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
        if ((*held)->ExpireAt && *(*held)->ExpireAt <= call.Host.Now())
            throw Refusal(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED);
        const std::int64_t itemCode = (*held)->Itemcode;
        const auto row = Tables::FindItem(itemCode);
        if (!row)
            throw Refusal::BadRequest("The item has no row.");
        if (IsBannedFromBatches(*row))
            throw Refusal(Server::ErrorCodeGameServer::RESTRICTED_ITEM);
        if (TypeOf(itemCode) == 2 && (room -= entry.Count) < 0)
            throw Refusal(Server::ErrorCodeGameServer::PLAYER_COUNT_IS_OVER);
        Items::Take(call.Me(), entry.ItemId, entry.Count);
        call.SendAt(ResourceEnums::MultiItemUseResult, std::to_string(itemCode), Open(batch, *row, entry.Count));
    }
    patch.Send(call, call.Me());
    for (const auto& card : batch.NewCards)
        Cards::SendPlayer(call, *card);
    if (batch.BalanceChanged)
        SendProfile(call, call.Me());
    if (batch.CoachesChanged)
        Coaches::SendTrainers(call, call.Me());
    if (!batch.Extended.empty())
        call.Send(ResourceEnums::OverlappedTimeLimitedInfo, Json(batch.Extended));
}

const Feature feature([](Routes& routes) { routes.Post("/item/use/multi/{lp}", UseMany); });

} // namespace

} // namespace VEXO::Sandbox
