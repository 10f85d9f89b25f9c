// The inventory and the inbox. Rewards of every feature arrive in the inbox; receiving an entry moves its items into
// the inventory, or its currencies into the balance.

#include "sandbox/Endpoints/Items.h"

#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Vip.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace VEXO::Sandbox::Items {

// The inventory is saved under the key "items". SendInventory asks for the saved text by that same
// name, so the two have to be renamed together.
VEXO_RECORD(Inventory, Key("items", &Inventory::Items))

namespace {

using Server::ResourceEnums;

/// Entries in one answer to "/inbox".
constexpr std::size_t InboxPageSize = 20;
/// How long an entry waits before it is deleted unreceived.
constexpr auto InboxKeepDays = 30;
/// The highest currency id; codes from 1 to it are balances, not items.
constexpr std::int64_t LastCurrency = 1001;

// SendToInbox appends, so the entries stand from the oldest to the newest; Listed and
// SendPurchaseToInbox count on that order. Expired entries can still be among them, which is why
// the handlers that show or open entries ask IsLive first.
struct Inbox {
    static constexpr auto PartName = "inbox";
    std::vector<Ref<Server::InboxItem>> Entries;
    static const Schema& Keys();
};
VEXO_RECORD(Inbox, Key("entries", &Inbox::Entries))

bool IsCurrency(std::int64_t code) {
    return code >= 1 && code <= LastCurrency;
}

/// The balances that a currency code from 3 on adds to, in the order of their codes.
constexpr std::int64_t Server::RawAccount_Currency::* Balances[] = {
    &Server::RawAccount_Currency::Vellcash,      &Server::RawAccount_Currency::Cash,
    &Server::RawAccount_Currency::Starpoint,     &Server::RawAccount_Currency::Mobilecash,
    &Server::RawAccount_Currency::CoachingPoint, &Server::RawAccount_Currency::Exclusivecurrency,
    &Server::RawAccount_Currency::Trophy,        &Server::RawAccount_Currency::SupportersCoin,
    &Server::RawAccount_Currency::TrainingCoin,
};
// Index 0 of Balances belongs to this code, so code 7 is index 4, the coaching points. A balance
// inserted in the middle of the table would shift the codes of those after it.
constexpr std::int64_t FirstBalanceCode = 3;

// Codes 1 and 2 are not in Balances: the first goes through AddBp, the second raises the fan
// number in the profile.
void AddCurrency(Account& account, std::int64_t code, std::int64_t count) {
    if (code == 1)
        return AddBp(account, count);
    if (code == 2) {
        account.Edit<Profile>().Record.Fan->Number += count;
        return;
    }
    // The nine balances answer to codes 3 to 11. IsCurrency accepts codes up to 1001, so one such
    // as 12 comes this far, gives index 9 and is refused instead of reading past the table.
    const auto index = code - FirstBalanceCode;
    if (index < 0 || index >= std::ssize(Balances))
        throw Refusal::BadRequest("NO_SUCH_CURRENCY");
    (*account.Edit<Profile>().Record.Currency).*Balances[index] += count;
}

/// Player, coach and headhunter vouchers are redeemed as they are received: they never reach the inventory.
bool IsVoucher(std::int64_t code) {
    // The type is held in two digits in the middle of the code: 103100001 / 100000 is 1031, and
    // 1031 % 100 is 31, a player voucher.
    const auto type = code / 100000 % 100;
    return code > LastCurrency && type >= 31 && type <= 33;
}

/// What a voucher gives is the account's at once.
struct Redeemed {
    // Gathered over all the entries of one Receive, so that cards and coaches are sent after the
    // inventory patch, and the trainers once however many were hired.
    std::vector<Ref<Server::Player>> Cards;
    bool HiredCoaches = false;
};

// Redeems once for each unit of the count: a count of 3 grants three cards of the same player, or
// hires three times from the same options. Type 31 gives a card; the other two types both go to
// HireFromVoucher, so only their options tell them apart.
void Redeem(Backend& host, Account& account, std::int64_t code, std::int64_t count, const Server::ItemOpts& voucher,
            Redeemed& redeemed) {
    for (std::int64_t each = 0; each < count; ++each) {
        if (code / 100000 % 100 == 31) {
            // The options must name a player whom World knows before a card can be granted. The
            // empty options that Receive passes for an entry without any are refused here too.
            if (!voucher.Spid || !World::FindCard(*voucher.Spid))
                throw Refusal::BadRequest("VOUCHER_HAS_NO_PLAYER");
            const auto card = Cards::Grant(
                host, account,
                {.Spid = *voucher.Spid, .Grade = static_cast<int>(voucher.Grade.value_or(1)), .State = Cards::Reserve});
            card->IsNew = true;
            redeemed.Cards.push_back(card);
        } else {
            Coaches::HireFromVoucher(host, account, voucher);
            redeemed.HiredCoaches = true;
        }
    }
}

// The comparison is strict: an entry whose DeleteAt is exactly now has expired.
bool IsLive(const Server::InboxItem& entry, DateTime now) {
    return entry.DeleteAt > now;
}

/// The entries that a page may show, in the order asked: "asc" lists the oldest first.
std::vector<Ref<Server::InboxItem>> Listed(const Inbox& inbox, DateTime now, const Server::InboxDataRequest& request) {
    std::vector<Ref<Server::InboxItem>> entries;
    for (const auto& entry : inbox.Entries) {
        // A missing category list and an empty one both mean every category.
        const bool inCategory = !request.Categories || request.Categories->empty() ||
                                std::ranges::count(*request.Categories, entry->Category) > 0;
        if (IsLive(*entry, now) && inCategory)
            entries.push_back(entry);
    }
    // The inbox is stored oldest first, so it is the default order, newest first, that needs the
    // reversal.
    if (!request.Ascending.value_or(false))
        std::ranges::reverse(entries);
    return entries;
}

// Counts live entries of every category, while WaitingInInbox counts the expired ones as well.
void GetInboxCount(Call& call) {
    const auto& entries = call.Me().Read<Inbox>().Entries;
    const auto now = call.Host.Now();
    call.Answer({{"count", std::ranges::count_if(entries, [&](const auto& entry) { return IsLive(*entry, now); })}});
}

void GetInboxPage(Call& call) {
    const auto request = call.Body<Server::InboxDataRequest>();
    const auto entries = Listed(call.Me().Read<Inbox>(), call.Host.Now(), request);
    auto first = entries.begin();
    if (request.From) {
        // The page begins one after the entry that `From` names. With 45 entries the first page
        // holds 1 to 20; asked from the 20th, the next holds 21 to 40 with Next set, and the last
        // 41 to 45 without it. An id that is not listed gives an empty page, not the first one
        // again.
        const auto from = std::ranges::find(entries, *request.From, [](const auto& entry) { return entry->Id; });
        first = from == entries.end() ? entries.end() : from + 1;
    }
    // The distance is measured before anything is added, because moving an iterator beyond the end
    // is undefined behaviour. With 20 entries or fewer left, the page runs to the end and Next is
    // false.
    const auto last =
        entries.end() - first > static_cast<std::ptrdiff_t>(InboxPageSize) ? first + InboxPageSize : entries.end();
    Server::InboxItems page{.InboxItemsList = {first, last}, .Next = last != entries.end()};
    call.Send(ResourceEnums::InboxItems, page);
}

/// Moves the entries' contents into the account and answers with what changed.
void Receive(Call& call, const std::vector<Ref<Server::InboxItem>>& received) {
    auto& account = call.Me();
    const InventoryPatch patch(account);
    Server::OpenedInboxItems opened;
    bool paidCurrency = false;
    bool grantedVip = false;
    Redeemed redeemed;
    for (const auto& entry : received) {
        for (const auto& [code, count] : entry->Items) {
            const auto itemCode = std::stoll(code);
            paidCurrency |= IsCurrency(itemCode);
            // Vip::Grant is asked first, and true means that it has dealt with the code. Vouchers
            // have to be caught before Give, which would store them in the inventory like an
            // ordinary item.
            if (Vip::Grant(call.Host, account, itemCode, count))
                grantedVip = true;
            else if (IsVoucher(itemCode))
                Redeem(call.Host, account, itemCode, count, entry->ItemOpts ? *entry->ItemOpts : Server::ItemOpts(),
                       redeemed);
            else
                Give(call.Host, account, itemCode, count);
        }
        opened.OpenedInboxItemsList.push_back(entry->Id);
    }
    // The ids gathered for the answer also say what to delete. `received` holds Refs of its own,
    // so the entries outlive their removal from the inbox.
    std::erase_if(account.Edit<Inbox>().Entries,
                  [&](const auto& entry) { return std::ranges::count(opened.OpenedInboxItemsList, entry->Id) > 0; });
    // The patch finds the inventory's changes by itself. Balances, VIP, cards and coaches lie
    // outside the inventory, so each needs its own resource below, sent only if something of that
    // kind was received.
    patch.Send(call, account);
    if (paidCurrency || grantedVip)
        SendProfile(call, account);
    for (const auto& card : redeemed.Cards)
        Cards::SendPlayer(call, *card);
    if (redeemed.HiredCoaches)
        Coaches::SendTrainers(call, account);
    call.Send(ResourceEnums::OpenedInboxItems, opened);
}

void OpenInbox(Call& call) {
    const auto& entries = call.Me().Read<Inbox>().Entries;
    const auto entry = std::ranges::find(entries, call.Param("id"), [](const auto& each) { return each->Id; });
    if (entry == entries.end())
        throw Refusal(Server::ErrorCodeGameServer::INBOX_ITEM_NOT_FOUND);
    if (!IsLive(**entry, call.Host.Now()))
        throw Refusal(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED);
    // The braces copy the Ref into a new vector. Receive erases from the very vector that `entry`
    // points into, so it must not work on that iterator.
    Receive(call, {*entry});
}

// Expired entries are passed over in silence, whereas OpenInbox refuses them. With no live entry
// Receive still runs and answers with an empty list.
void OpenAllInbox(Call& call) {
    std::vector<Ref<Server::InboxItem>> live;
    for (const auto& entry : call.Me().Read<Inbox>().Entries) {
        if (IsLive(*entry, call.Host.Now()))
            live.push_back(entry);
    }
    Receive(call, live);
}

void SetItemsViewed(Call& call) {
    for (auto& item : call.Me().Edit<Inventory>().Items)
        item->IsNew = false;
    // The whole inventory goes out, since InventoryPatch compares counts and would not notice that
    // only IsNew has changed.
    SendInventory(call, call.Host, call.Me());
}

/// A new manager finds something to open of every kind, and a mailbox of two pages.
void Welcome(Backend& host, Account& account) {
    const std::pair<std::int64_t, std::int64_t> held[] = {
        {Codes::BronzePlayerPack, 3}, {Codes::SilverPlayerPack, 1},  {Codes::GoldPlayerPack, 1},
        {Codes::DraftPlayerPack, 1},  {Codes::PricePlayerPack, 1},   {Codes::BronzeBpCard, 2},
        {Codes::RandomBpCard, 3},     {Codes::CoachingPointCard, 1}, {Codes::SupportersCoinPack, 2},
        {Codes::TrainingCoinPack, 2}, {Codes::SeasonBox, 2},         {Codes::LockedBox, 3},
        {Codes::BoxKey, 7},           {Codes::StarterPackage, 1},    {Codes::ClubTeamPackage, 1},
        {Codes::SpecialCoachPack, 1}, {Codes::JerseyCard, 1},        {Codes::CrestCard, 1},
        {Codes::LockerRoomTheme, 1},  {Codes::TransferCoupon, 1},    {Codes::LoanPlayerPack, 2},
    };
    for (const auto& [code, count] : held)
        Give(host, account, code, count);

    using enum Game::AcquisitionPathFilter;
    const struct {
        std::int64_t Code;
        std::int64_t Count;
        Game::AcquisitionPathFilter Category;
        Source From;
    } mail[] = {
        {Codes::Bp, 50'000, Reward, Source::Welcome},        {Codes::BronzePlayerPack, 1, Reward, Source::Welcome},
        {Codes::VellCash, 100, Gift, Source::Gift},          {Codes::SilverPlayerPack, 1, Gift, Source::Gift},
        {Codes::CoachingPointCard, 1, Event, Source::Event}, {Codes::BronzeBpCard, 1, Mission, Source::Mission},
        {Codes::SeasonBox, 1, Reward, Source::Season},
    };
    // The vouchers are sent first, so they are the oldest and end up on the second page. They make
    // 3 entries, the first round 7, and the three later rounds 6 each without the Bp: 28 in all, a
    // page of 20 and one of 8.
    SendToInbox(host, account, Codes::PlayerVoucher, 1, Event, Source::Event);
    SendToInbox(host, account, Codes::CoachVoucher, 1, Event, Source::Event);
    SendToInbox(host, account, Codes::HeadhunterVoucher, 1, Reward, Source::Season);
    // Two pages: the newest entries come first, so the welcome pack arrives last.
    for (int round = 0; round < 4; ++round) {
        for (const auto& letter : mail) {
            if (round > 0 && letter.Code == Codes::Bp)
                continue;
            SendToInbox(host, account, letter.Code, letter.Count, letter.Category, letter.From);
        }
    }
}

const Feature feature([](Routes& routes) {
    routes.Get("/inbox/count", GetInboxCount);
    routes.Post("/inbox", GetInboxPage);
    routes.Post("/inbox/open/all", OpenAllInbox);
    routes.Post("/inbox/open/{id}", OpenInbox);
    routes.Get("/item", [](Call& call) { SendInventory(call, call.Host, call.Me()); });
    routes.Put("/item/viewed", SetItemsViewed);
    routes.OnNewAccount(Stage::Rest, Welcome);
    routes.OnGetAccount(Stage::Rest, [](Call& call) { SendInventory(call, call.Host, call.Me()); });
});

} // namespace

// A plain item of the same code grows and keeps its id, which InventoryPatch reports as a changed
// count; otherwise a new item is made. Vouchers are not recognised here, so Receive sorts them out
// beforehand.
void Give(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count) {
    if (IsCurrency(itemCode)) {
        AddCurrency(account, itemCode, count);
        return;
    }
    auto& items = account.Edit<Inventory>().Items;
    // An item with options or an expiry is not interchangeable with others of its code. Holding 2
    // plain ones and 1 that expires, a gift of 3 makes the plain ones 5 and leaves the other
    // alone.
    const auto held = std::ranges::find_if(
        items, [&](const auto& item) { return item->Itemcode == itemCode && !item->Opts && !item->ExpireAt; });
    if (held != items.end()) {
        (*held)->Count += count;
        (*held)->IsNew = true;
        return;
    }
    items.push_back(RefOf(Server::Item{.Id = host.NewId(),
                                       .Accountid = account.Id(),
                                       .Itemcode = itemCode,
                                       .Count = count,
                                       .CreatedAt = host.Now(),
                                       .IsNew = true,
                                       .DeleteAt = DateTime(9999, 12, 31)}));
}

void Take(Account& account, const std::string& itemId, std::int64_t count) {
    auto& items = account.Edit<Inventory>().Items;
    const auto item = std::ranges::find(items, itemId, [](const auto& each) { return each->Id; });
    // A count below 1 has to be refused as well: -5 would pass the comparison with what is held,
    // and subtracting it would turn 2 into 7.
    if (item == items.end() || (*item)->Count < count || count < 1)
        throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_ITEM);
    (*item)->Count -= count;
    // A used-up item is erased, not kept at zero, so that InventoryPatch sends its removal. A
    // later Give then makes a new item with a new id.
    if ((*item)->Count == 0)
        items.erase(item);
}

void SendInventory(ResourceList& resources, Backend& host, const Account& account) {
    const DateTime now = host.Now();
    // Expiry goes by ExpireAt, and an item without one never expires. DeleteAt plays no part here.
    const auto isLive = [&](const Ref<Server::Item>& item) { return !item->ExpireAt || *item->ExpireAt > now; };
    const auto& items = account.Read<Inventory>().Items;
    // A long-standing player holds thousands of items: when none has expired, they go as the text that was saved.
    if (auto text = account.SavedTextOf<Inventory>("items"); text && std::ranges::all_of(items, isLive)) {
        // The saved text holds the complete list and cannot be filtered, so a single expired item
        // sends the call down the slower path below.
        resources.Send(ResourceEnums::Items, account.Encoded<Inventory>().Get("items"), std::move(text));
        return;
    }
    std::vector<Ref<Server::Item>> live;
    std::ranges::copy_if(items, std::back_inserter(live), isLive);
    resources.Send(ResourceEnums::Items, live);
}

// Copies only ids and counts, so later edits of the account do not reach the snapshot, and a
// change to any other field goes unnoticed by Send.
InventoryPatch::InventoryPatch(const Account& account) {
    for (const auto& item : account.Read<Inventory>().Items)
        _before.insert_or_assign(item->Id, item->Count);
}

void InventoryPatch::Send(ResourceList& resources, const Account& account) const {
    // With A:2 and B:1 before, and A:1 and C:3 after, A and C are sent as items. B is not in
    // `kept`, so its removal is sent.
    std::set<std::string> kept;
    for (const auto& item : account.Read<Inventory>().Items) {
        kept.insert(item->Id);
        const auto before = _before.find(item->Id);
        if (before == _before.end() || before->second != item->Count)
            resources.SendItem(ResourceEnums::Items, *item);
    }
    for (const auto& [id, count] : _before)
        if (!kept.contains(id))
            resources.SendRemoval(ResourceEnums::Items, id);
}

std::size_t WaitingInInbox(const Account& account) {
    return account.Read<Inbox>().Entries.size();
}

// Adds up the same code across entries: two entries with 100 of code 3 give 200. Expired entries
// count too.
std::map<std::int64_t, std::int64_t> InboxContents(const Account& account) {
    std::map<std::int64_t, std::int64_t> contents;
    for (const auto& entry : account.Read<Inbox>().Entries) {
        for (const auto& [code, count] : entry->Items)
            contents[std::stoll(code)] += count;
    }
    return contents;
}

Ref<Server::ItemOpts> StandardVoucher(std::int64_t itemCode) {
    if (itemCode == Codes::PlayerVoucher) {
        // When World has no card in this range the result is null; the entry then carries no
        // options, and Redeem refuses it.
        const auto star = World::CardsRated(85, 200);
        return star.empty() ? nullptr : RefOf(Server::ItemOpts{.Spid = star.front()->Spid, .Grade = 2});
    }
    if (itemCode == Codes::CoachVoucher)
        return RefOf(Server::ItemOpts{.Grade = 4,
                                      .TrainerType = "train",
                                      .Train = RefOf(Server::ItemOpts_Train{
                                          .Traits = OrderedMap<std::string, std::int64_t>{{"2", 3}, {"9", 2}}})});
    if (itemCode == Codes::HeadhunterVoucher)
        return RefOf(Server::ItemOpts{.Grade = 3});
    return nullptr;
}

void SendToInbox(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count,
                 Game::AcquisitionPathFilter category, std::optional<Source> source, Ref<Server::ItemOpts> voucher,
                 std::optional<TimeSpan> keptFor) {
    using enum Game::AcquisitionPathFilter;
    // A source given by the caller wins. Otherwise the category decides, and one without a source
    // of its own, such as Reward or None, counts as a match reward.
    const auto from = source.value_or(category == Mission    ? Source::Mission
                                      : category == Event    ? Source::Event
                                      : category == Gift     ? Source::Gift
                                      : category == Purchase ? Source::Purchase
                                                             : Source::MatchReward);
    const auto entry = MakeRef<Server::InboxItem>();
    entry->Id = host.NewId();
    entry->Accountid = account.Id();
    entry->CreatedAt = host.Now();
    entry->DeleteAt = host.Now() + keptFor.value_or(TimeSpan::FromDays(InboxKeepDays));
    entry->IsNew = true;
    entry->Category = static_cast<int>(category == None ? Reward : category);
    entry->Source = static_cast<int>(from);
    entry->Items[std::to_string(itemCode)] = count;
    // Made for every entry, because the sender's name and SendPurchaseToInbox write through it
    // without a check.
    entry->Opts = MakeRef<Server::InboxItem_Opts>();
    // The caller's options come before the standard ones. For an item that is no voucher both may
    // be null, and the field stays empty.
    entry->ItemOpts = voucher ? std::move(voucher) : StandardVoucher(itemCode);
    if (from == Source::Gift)
        entry->Opts->SenderName = "Vexo";
    account.Edit<Inbox>().Entries.push_back(entry);
}

void SendPurchaseToInbox(Backend& host, Account& account, const Purchase& purchase,
                         const std::vector<std::pair<std::int64_t, std::int64_t>>& goods) {
    // An entry without goods would have nothing to receive, and front() on an empty vector is
    // undefined behaviour.
    if (goods.empty())
        return;
    SendToInbox(host, account, goods.front().first, goods.front().second, Game::AcquisitionPathFilter::Purchase);
    // SendToInbox has just appended the entry, so the last one is this purchase's.
    const auto& entry = account.Edit<Inbox>().Entries.back();
    // Adding keeps goods that name a code twice: A:1, B:2 and A:3 become A:4 and B:2.
    for (const auto& [code, count] : goods | std::views::drop(1))
        entry->Items[std::to_string(code)] += count;
    entry->Opts->ProductId = purchase.ProductId;
    entry->Opts->ProductCount = purchase.Count;
    entry->Opts->ChainId = purchase.ChainId;
    entry->Opts->Step = purchase.Step;
}

} // namespace VEXO::Sandbox::Items
