/*
 * Serves a web shop with one event tab and one prize board, on which an account spends tickets or
 * gems to draw prizes. The tab, gacha and board are built from the constants for each request; the
 * account stores only its progress and the banners it has seen. `Roll` checks the event and the
 * day's limit, takes the payment, draws slots by weight, grants the prizes and raises the
 * counters, and the two receive functions later pay out rewards against those counters. The odds
 * page reads the same prizes and weights as the draw, so the two change together.
 */
#include "sandbox/Endpoints/WebMall.h"

#include "Server/ErrorCodes.h"
#include "Server/WebMallRecords.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"

#include <algorithm>

#include <fmt/format.h>

namespace VEXO::Sandbox::WebMall {
namespace {

using Codes = Items::Codes;
using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

constexpr std::int64_t MobileCashCode = 6;
// `Grant` treats codes from 1 up to this one as currencies. Mobile cash, with code 6, therefore
// goes to a balance and not to the inbox.
constexpr std::int64_t LastCurrencyCode = 11;
// `PayFor` charges mobile cash for any cost whose type is not 0.
constexpr std::int64_t CurrencyCostType = 1001;
constexpr std::int64_t TicketShortageProduct = 7001;
constexpr int MultiRollLimit = 10;
/// In gems, for the ten draws at once.
constexpr std::int64_t MultiRollPrice = 900;
// A batch counts with all its draws, so a day has room for three batches of ten or for 30 single
// draws.
constexpr std::int64_t DailyRolls = 30;
// This and `NoReset` are only told to the client. The daily restart itself happens in `UserNow`,
// so changing the value here does not change when the count restarts.
constexpr std::int64_t DailyReset = 2;
constexpr std::int64_t NoReset = 1;
// Has to equal the length of `BoardPrizes`, because the loops over slots index that list up to
// this number.
constexpr int BoardSlots = 14;
/// A rare prize is this many times less likely than another.
constexpr int RareOdds = 10;

/// The events run from the sandbox's first day for ten years, on every day of the week.
const DateTime EventStart = DateTime::Utc(2026, 1, 1);
// The end itself lies outside the event: both time checks treat that instant as too late.
const DateTime EventEnd = DateTime::Utc(2036, 1, 1);
const std::vector<std::int64_t> EveryDay = {1, 1, 1, 1, 1, 1, 1};
/// For every VIP kind; the fifth flag, the mobile VIP's, is off.
const std::vector<std::int64_t> Everyone = {1, 1, 1, 1, 0};

struct Prize {
    std::int64_t Itemcode;
    std::int64_t Count;
    bool IsRare = false;
};

// The position is the slot number, which the client receives as the reward's id and `DrawSlot`
// returns. Eleven slots are common with a weight of 10 and three are rare with a weight of 1,
// which makes 113 in all. A common slot thus comes up 10 times in 113, about 8.8%, and a rare one
// once in 113, about 0.9%.
const std::vector<Prize> BoardPrizes = {
    {Codes::Bp, 20000},
    {Codes::BronzePlayerPack, 1},
    {MobileCashCode, 30},
    {Codes::SilverBpCard, 1},
    {Codes::CupDrawTicket, 1},
    {Codes::Bp, 12000},
    {Codes::GoldPlayerPack, 1, true},
    {Codes::CoachingPointCard, 2},
    {Codes::Bp, 50000},
    {Codes::BoxKey, 3},
    {MobileCashCode, 100, true},
    {Codes::SilverPlayerPack, 1},
    {Codes::TransferCoupon, 1},
    {Codes::ElitePlayerPack, 1, true},
};

// A reward for the rolls made over the whole event; the daily restart does not touch that count.
struct Milestone {
    std::int64_t Itemcode;
    std::int64_t Count;
    int RequiredRolls;
};

// An account's received rewards are stored by their position in this list. Inserting or reordering
// entries would tie saved claims to other rewards, so a new milestone belongs at the end.
const std::vector<Milestone> Milestones = {
    {Codes::Bp, 10000, 1},
    {Codes::SilverPlayerPack, 1, 5},
    {Codes::GoldBpCard, 1, 10},
    {Codes::ElitePlayerPack, 1, 30},
};

/// One continuous reward for each multi draw.
const Prize ContinuousPrize = {Codes::GoldPlayerPack, 1};

/// The account's progress in each gacha, by event id.
struct GachaProgress {
    static constexpr auto PartName = "webmall_gacha";

    // An entry is first stored by `EditUser`; until then `UserNow` makes up a fresh one for each
    // request.
    OrderedMap<std::string, Server::WebmallEventUser> Users;
    static const Schema& Keys();
};
VEXO_RECORD(GachaProgress, Key("users", &GachaProgress::Users))

struct SeenBanners {
    static constexpr auto PartName = "seen_banners";

    Server::WebmallEventVisitedTabs Visited;
    static const Schema& Keys();
};
VEXO_RECORD(SeenBanners, Key("visited", &SeenBanners::Visited))

Ref<Server::WebmallEventTabBanner> BannerOf(std::string id, std::string image, int linkType, std::string link) {
    // Every banner runs for the whole event. Link type 3 goes with a gacha's id and type 1 with a
    // web address.
    return RefOf(Server::WebmallEventTabBanner{.BannerId = std::move(id),
                                               .Image = std::move(image),
                                               .LinkInfo = std::move(link),
                                               .LinkType = linkType,
                                               .StartTime = EventStart,
                                               .EndTime = EventEnd,
                                               .Vip = Everyone,
                                               .Weekdays = EveryDay});
}

// `VisitTab` and `ValidateBanner` check against this same list, so a banner added here is accepted
// there with no further change.
Server::WebmallEventTabs EventTabs() {
    const auto tab = RefOf(Server::WebmallEventTab{
        .BannerType = 1,
        .TabId = EventTabId,
        .TabName = "CASHSHOP_WEBMALL_TAB_CUP",
        .IsEnabled = true,
        .Banners = {
            BannerOf(GachaBannerId, "spring_cup_banner.png", 3, CupGachaId),
            BannerOf(NewsBannerId, "cup_news_banner.png", 1, "https://vexo.example/news/spring-cup"),
            BannerOf(RulesBannerId, "spring_cup_rules_banner.png", 1, "https://vexo.example/rules/spring-cup")}});
    return {.SortingType = 0, .Tabs = {tab}};
}

Server::WebmallEventGacha CupGacha() {
    Server::WebmallEventGacha gacha;
    gacha.EventId = CupGachaId;
    gacha.EventName = "Spring Cup Prize Board";
    gacha.StartTime = EventStart;
    gacha.EndTime = EventEnd;
    gacha.Vip = Everyone;
    gacha.Weekdays = EveryDay;
    gacha.MobileBgImage = "spring_cup_bg.png";
    gacha.PcBgImage = gacha.MobileBgImage;
    // Mobile and PC share one image object, so a change to either would show in both.
    const auto picture = [](std::string name, std::int64_t order) {
        const auto mobile = RefOf(Server::WebmallEventGachaAddImage_Mobile{.Name = std::move(name), .Order = order});
        return RefOf(Server::WebmallEventGachaAddImage{.Mobile = mobile, .Pc = mobile});
    };
    gacha.AddImages = {picture("spring_cup_title_banner.png", 1), picture("spring_cup_rules_banner.png", 5)};
    // The order numbers lay out the page: title picture 1, board 2, accumulate rewards 3,
    // continuous reward 4, rules picture 5.
    gacha.GachaTemplate = RefOf(Server::WebmallEventGacha_GachaTemplate{.Order = 2, .Type = 1});
    auto accumulate = RefOf(Server::WebmallEventGacha_AccumulateReward{.Order = 3, .ResetType = NoReset});
    // The order of `Milestones` must be kept, since a client claims a single reward by its index,
    // which `ReceiveAccumulate` applies to that list.
    for (const Milestone& milestone : Milestones) {
        accumulate->Rewards.push_back(RefOf(Server::WebmallEventGachaAccumulateRewardItem{
            .Count = milestone.Count, .Itemcode = milestone.Itemcode, .RequiredCount = milestone.RequiredRolls}));
    }
    gacha.AccumulateReward = accumulate;
    gacha.ContinuousReward = RefOf(Server::WebmallEventGacha_ContinuousReward{
        .Count = ContinuousPrize.Count, .Itemcode = ContinuousPrize.Itemcode, .Order = 4});
    gacha.Theme = RefOf(Server::WebmallEventGacha_Theme{.AccumulateRewardBgImage = "cup_panel_banner.png",
                                                        .BaseTextColor = "E8ECF4",
                                                        .BasicItemBgImage = "cup_slot_banner.png",
                                                        .BasicItemWinBgImage = "cup_slot_win_banner.png",
                                                        .HighlightTextColor = "F5C542",
                                                        // Gold, so that the green gem of its price shows on it.
                                                        .MultiRollBtnColor = "F5C542",
                                                        .RareItemBgImage = "cup_rare_slot_banner.png",
                                                        .RareItemWinBgImage = "cup_rare_slot_win_banner.png",
                                                        .ReceiveBtnColor = "2BD98A",
                                                        .ReceiveTextColor = "0E1420",
                                                        .SelectTextColor = "F5C542",
                                                        .SingleRollBtnColor = "3D7BF5"});
    return gacha;
}

int SlotWeight(const Prize& prize) {
    return prize.IsRare ? 1 : RareOdds;
}

// Summed from the table on each call, so a new or changed prize shifts all the odds with no total
// to update.
int TotalWeight() {
    int total = 0;
    for (const Prize& prize : BoardPrizes)
        total += SlotWeight(prize);
    return total;
}

// Describes the board to the client and also gives `Roll` its costs, limits and prizes, so the
// price charged is the price shown.
Server::WebmallEventGachaBluemarble CupBoard(const Call& call) {
    Server::WebmallEventGachaBluemarble board;
    board.EventId = CupGachaId;
    board.InfoLink = call.Host.Url() + CupBoardOddsPath;
    for (int slot = 0; slot < BoardSlots; ++slot) {
        const Prize& prize = BoardPrizes[slot];
        board.Rewards.push_back(RefOf(Server::WebmallEventGachaBluemarbleRewardItem{
            .Count = prize.Count, .Itemcode = prize.Itemcode, .Id = slot, .IsRare = prize.IsRare}));
    }
    // No type is set here, and `PayFor` takes a cost of type 0 from the inventory. The multi cost
    // below has a type and is paid in mobile cash.
    board.SingleRollCost = RefOf(Server::WebmallEventGachaRollCost{.Count = 1, .Itemcode = Codes::CupDrawTicket});
    board.SingleRollShortageProductId = TicketShortageProduct;
    board.MultiRollCost = RefOf(Server::WebmallEventGachaRollCost{
        .Count = MultiRollPrice, .Itemcode = MobileCashCode, .Type = CurrencyCostType});
    board.MultiRollLimit = MultiRollLimit;
    board.RollLimit =
        RefOf(Server::WebmallEventGachaBluemarble_RollLimit{.LimitCount = DailyRolls, .ResetType = DailyReset});
    return board;
}

bool IsRunning(const Server::WebmallEventTabBanner& banner, DateTime now) {
    return banner.StartTime <= now && now < banner.EndTime;
}

// An unknown event and one outside its time get different errors, and the id is checked first.
void RequireCupGacha(const std::string& eventId, DateTime now) {
    if (eventId != CupGachaId)
        throw Refusal(ErrorCodeGameServer::WEBMALL_EVENT_GACHA_NOT_FOUND);
    if (now < EventStart || now >= EventEnd)
        throw Refusal(ErrorCodeGameServer::EVENT_GACHA_NOT_IN_TIME);
}

/// The account's record of the gacha, its daily rolls started over at UTC midnight.
/// The user's part in the event as it stands now, without changing the account: the rolls of the day start again
/// from none.
Server::WebmallEventUser UserNow(Call& call, const std::string& eventId) {
    const DateTime now = call.Host.Now();
    const auto* saved = call.Me().Read<GachaProgress>().Users.TryGet(eventId);
    // A first record starts with today's midnight as its restart time. That has already passed, so
    // the branch below also sets the next restart for a new record.
    Server::WebmallEventUser user = saved ? *saved
                                          : Server::WebmallEventUser{.Accountid = call.Me().Id(),
                                                                     .EventId = eventId,
                                                                     .RollLimitRefreshAt = now.Date()};
    // The next restart is reckoned from now, not from the saved time, so an account that was away
    // for a week catches up in one step. With a restart saved for midnight of day 5 and a request
    // at 10:00 that day, the count falls to 0 and the next restart is midnight of day 6.
    // `TotalRollCount` and the reward counters stay as they are.
    if (now >= user.RollLimitRefreshAt) {
        user.RollCount = 0;
        user.RollLimitRefreshAt = now.Date().AddDays(1);
    }
    return user;
}

/// The same, to be changed.
Server::WebmallEventUser& EditUser(Call& call, const std::string& eventId) {
    // The record is brought up to date before it is stored, so the caller adds to today's rolls
    // and not to those of an earlier day.
    Server::WebmallEventUser now = UserNow(call, eventId);
    auto& users = call.Me().Edit<GachaProgress>().Users;
    users.insert_or_assign(eventId, std::move(now));
    // This refers to the entry in the account's own map, so changes through it are kept. Callers
    // must not add or remove users while they hold it.
    return *users.TryGet(eventId);
}

void SendWebMall(Call& call) {
    call.Send(ResourceEnums::WebmallEventTabs, EventTabs())
        .Send(ResourceEnums::WebmallEventGachas, std::vector{CupGacha()})
        .Send(ResourceEnums::WebmallEventGachaBluemarbles, std::vector{CupBoard(call)});
}

void SendVisitedTabs(Call& call) {
    call.Send(ResourceEnums::WebmallVisitedEventTabs, call.Me().Read<SeenBanners>().Visited);
}

/// Keeps what the account has seen of a tab that the mall serves, and of its banners alone, each once: the account
/// keeps the list, so names of the client's own would make it grow without end.
void VisitTab(Call& call) {
    const auto visit = call.Body<Server::WebMallPostVisitedEventTabsRequest>();
    // Kept in a local, because `tab` is an iterator into its list.
    const auto tabs = EventTabs();
    const auto tab = std::ranges::find(tabs.Tabs, visit.TabId, [](const auto& each) { return each->TabId; });
    if (tab == tabs.Tabs.end())
        throw Refusal::BadRequest("There is no such tab.");
    std::vector<std::string> seen;
    for (const std::string& bannerId : visit.VisitedBannerIds) {
        if (std::ranges::none_of((*tab)->Banners, [&](const auto& banner) { return banner->BannerId == bannerId; }))
            throw Refusal::BadRequest("The tab has no such banner.");
        // A linear search is enough: only the tab's own banners get this far, so `seen` cannot
        // grow past three.
        if (std::ranges::count(seen, bannerId) == 0)
            seen.push_back(bannerId);
    }
    // The account is edited only after every banner has passed, so a refused request leaves the
    // earlier list as it was. An accepted one replaces the tab's list and does not add to it.
    auto& visited = call.Me().Edit<SeenBanners>().Visited;
    visited.Tabs.insert_or_assign(visit.TabId, std::move(seen));
    visited.UpdatedAt = call.Host.Now();
    SendVisitedTabs(call);
}

// Returns without sending a resource when the banner is running. An unknown tab, an unknown banner
// and a banner out of its time all end in the same refusal.
void ValidateBanner(Call& call) {
    const auto tabs = EventTabs();
    for (const auto& tab : tabs.Tabs) {
        if (tab->TabId != call.Param("tab"))
            continue;
        for (const auto& banner : tab->Banners) {
            if (banner->BannerId == call.Param("banner") && IsRunning(*banner, call.Host.Now()))
                return;
        }
    }
    throw Refusal(ErrorCodeGameServer::EVENT_TAB_BANNER_NOT_IN_TIME);
}

// Looking stores nothing: a restart of the day's count shows in the answer, but is written only
// when `EditUser` runs.
void SendUser(Call& call) {
    const std::string eventId = call.Param("event");
    RequireCupGacha(eventId, call.Host.Now());
    call.Send(ResourceEnums::WebmallUser, UserNow(call, eventId));
}

// Slots queued in `GachaLuck` are used up first, one for each draw and in their order, without
// throwing the dice. Once the queue is empty the draw goes by weight.
int DrawSlot(Backend& host) {
    if (auto& forced = host.Service<GachaLuck>().ForcedSlots; !forced.empty()) {
        const int slot = forced.front();
        forced.pop_front();
        return slot;
    }
    // Each slot's weight is taken off the roll until it falls below zero. Slots 0 to 5 weigh 10
    // each: a roll of 25 goes to 15, 5 and -5 and lands on slot 2. A roll of 60 is at 0 after
    // those six, and the rare slot 6 takes it to -1.
    int roll = host.Dice().Range(0, TotalWeight());
    for (int slot = 0; slot < BoardSlots; ++slot) {
        roll -= SlotWeight(BoardPrizes[slot]);
        if (roll < 0)
            return slot;
    }
    // Reached only by a roll that is not below the total weight.
    return BoardSlots - 1;
}

/// A currency goes to its balance; anything else waits in the inbox.
void Grant(Call& call, std::int64_t itemCode, std::int64_t count) {
    if (itemCode >= 1 && itemCode <= LastCurrencyCode)
        Items::Give(call.Host, call.Me(), itemCode, count);
    else
        Items::SendToInbox(call.Host, call.Me(), itemCode, count, Game::AcquisitionPathFilter::Event);
}

// Throws before taking anything if the balance is too low or the account has no such item. A cost
// with a type is charged to mobile cash whatever its item code says.
void PayFor(Call& call, const Server::WebmallEventGachaRollCost& cost) {
    if (cost.Type != 0) {
        auto& balance = call.Me().Edit<Profile>().Record.Currency->Mobilecash;
        if (balance < cost.Count)
            throw Refusal(ErrorCodeGameServer::NOT_ENOUGH_MC);
        balance -= cost.Count;
        return;
    }
    const auto& items = call.Me().Read<Items::Inventory>().Items;
    const auto held = std::ranges::find(items, cost.Itemcode, [](const auto& item) { return item->Itemcode; });
    if (held == items.end())
        throw Refusal(ErrorCodeGameServer::NOT_ENOUGH_ITEM);
    Items::Take(call.Me(), (*held)->Id, cost.Count);
}

/// Pays, lands on as many slots as the draw makes, grants each prize and counts the rolls.
void Roll(Call& call, bool isMulti) {
    const std::string eventId = call.Body<Server::WebMallGachaRollRequest>().EventId;
    RequireCupGacha(eventId, call.Host.Now());
    // Made before the payment and sent after the prizes, so that it spans both.
    const Items::InventoryPatch patch(call.Me());
    const auto board = CupBoard(call);
    const int rolls = isMulti ? board.MultiRollLimit : 1;
    auto& user = EditUser(call, eventId);
    // The whole batch must fit: after 20 rolls a batch of ten reaches 30 and passes, after 21 it
    // is refused. The check stands before the payment, so a roll over the limit costs nothing.
    if (user.RollCount + rolls > board.RollLimit->LimitCount)
        throw Refusal(ErrorCodeGameServer::WEBMALL_ROLL_COUNT_LIMIT_REACHED);
    // Payment comes before the draws, so gems won in a batch cannot help to pay for it.
    PayFor(call, isMulti ? *board.MultiRollCost : *board.SingleRollCost);

    std::vector<Server::WebmallEventGachaReward> rewards;
    for (int roll = 0; roll < rolls; ++roll) {
        // `at` checks the range, so a forced slot that is not on the board throws.
        const auto& prize = *board.Rewards.at(DrawSlot(call.Host));
        Grant(call, prize.Itemcode, prize.Count);
        rewards.push_back({.Count = prize.Count, .Id = prize.Id, .Itemcode = prize.Itemcode});
    }
    // Each counter has its own use: `RollCount` for the day's limit, `TotalRollCount` for the
    // milestones and `MultiRollCount` for the continuous rewards. A batch adds 10, 10 and 1 to
    // them.
    user.RollCount += rolls;
    user.TotalRollCount += rolls;
    user.MultiRollCount += isMulti ? 1 : 0;

    SendProfile(call, call.Me());
    patch.Send(call, call.Me());
    call.Send(ResourceEnums::WebmallUser, user).Send(ResourceEnums::WebmallRewards, rewards);
}

/// Receives accumulate rewards: the one at `index`, or all that the rolls have reached.
void ReceiveAccumulate(Call& call, const std::string& eventId, std::optional<int> index) {
    RequireCupGacha(eventId, call.Host.Now());
    auto& user = EditUser(call, eventId);
    const auto isReceived = [&](std::size_t at) {
        // A reward with no entry counts as not received.
        const bool* received = user.ReceivedAccumulateRewards.TryGet(std::to_string(at));
        return received && *received;
    };
    std::vector<std::size_t> taken;
    if (index) {
        // The range test has to come first, since the two tests after it use the index.
        if (*index < 0 || *index >= std::ssize(Milestones))
            throw Refusal(ErrorCodeGameServer::NONE_EXISTING_ACCUMULATE_REWARD);
        if (isReceived(*index))
            throw Refusal(ErrorCodeGameServer::ALREADY_RECEIVED_ACCUMULATE_REWARD);
        if (user.TotalRollCount < Milestones[*index].RequiredRolls)
            throw Refusal(ErrorCodeGameServer::ACCUMULATE_REWARD_NOT_AVAILABLE);
        taken.push_back(*index);
    } else {
        // With 12 rolls in all and nothing received yet, this takes the rewards for 1, 5 and 10
        // rolls and leaves the one for 30.
        for (std::size_t at = 0; at < Milestones.size(); ++at) {
            if (!isReceived(at) && user.TotalRollCount >= Milestones[at].RequiredRolls)
                taken.push_back(at);
        }
        if (taken.empty())
            throw Refusal(ErrorCodeGameServer::ACCUMULATE_REWARD_NOT_AVAILABLE);
    }
    for (const std::size_t at : taken) {
        // The mark is what makes a later request for the same reward fail, or pass over it when
        // all are asked for.
        user.ReceivedAccumulateRewards.insert_or_assign(std::to_string(at), true);
        Items::SendToInbox(call.Host, call.Me(), Milestones[at].Itemcode, Milestones[at].Count,
                           Game::AcquisitionPathFilter::Event);
    }
    call.Send(ResourceEnums::WebmallUser, user);
}

// What is due is the number of batches rolled less the rewards already received: after five
// batches and two rewards, three are left. A request takes one of them or, with `all`, the three
// together as a single inbox grant.
void ReceiveContinuous(Call& call, bool all) {
    const std::string eventId = call.Body<Server::WebMallGachaReceiveContinuousRewardRequest>().EventId;
    RequireCupGacha(eventId, call.Host.Now());
    auto& user = EditUser(call, eventId);
    const std::int64_t available = user.MultiRollCount - user.ReceivedContinuousRewardCount;
    if (available < 1)
        throw Refusal(ErrorCodeGameServer::CONTINUOUS_REWARD_NOT_AVAILABLE);
    const std::int64_t taken = all ? available : 1;
    user.ReceivedContinuousRewardCount += taken;
    Items::SendToInbox(call.Host, call.Me(), ContinuousPrize.Itemcode, ContinuousPrize.Count * taken,
                       Game::AcquisitionPathFilter::Event);
    call.Send(ResourceEnums::WebmallUser, user);
}

/// A new account has a few tickets to try the board with.
void GiveTickets(Backend& host, Account& account) {
    // Enough for two single draws; a batch of ten is paid in gems, not in tickets.
    Items::Give(host, account, Codes::CupDrawTicket, 2);
}

const Feature feature([](Routes& routes) {
    routes.Get("/webmall/info", SendWebMall);
    routes.Get("/webmall/visited/eventtab", SendVisitedTabs);
    routes.Post("/webmall/visited/eventtab", VisitTab);
    routes.Get("/webmall/eventtab/{tab}/banner/{banner}/validate", ValidateBanner);
    routes.Get("/webmall/user/{event}", SendUser);
    routes.Post("/webmall/roll/single", [](Call& call) { Roll(call, false); });
    routes.Post("/webmall/roll/multi", [](Call& call) { Roll(call, true); });
    routes.Post("/webmall/accumulate/reward/receive", [](Call& call) {
        const auto request = call.Body<Server::WebMallGachaReceiveAccumulateRewardRequest>();
        ReceiveAccumulate(call, request.EventId, request.Index);
    });
    routes.Post("/webmall/accumulate/reward/all", [](Call& call) {
        // The empty index asks for every reward that is due.
        ReceiveAccumulate(call, call.Body<Server::WebMallGachaReceiveAllAdditionalRewardsRequest>().EventId, {});
    });
    routes.Post("/webmall/continuous/reward/receive", [](Call& call) { ReceiveContinuous(call, false); });
    routes.Post("/webmall/continuous/reward/all", [](Call& call) { ReceiveContinuous(call, true); });
    routes.OnNewAccount(Stage::Rest, GiveTickets);
});

} // namespace

// Uses the same weights as `DrawSlot`, with one entry for each slot. An item in several slots is
// not merged: Bp has three entries, one for each of its amounts.
std::vector<BoardChance> CupBoardChances() {
    std::vector<BoardChance> chances;
    // The cast has to come before the division, since between whole numbers every chance would be
    // 0.
    for (const Prize& prize : BoardPrizes)
        chances.push_back({prize.Itemcode, prize.Count, static_cast<double>(SlotWeight(prize)) / TotalWeight()});
    return chances;
}

OddsPages::Section CupBoardOdds() {
    OddsPages::Section odds{"Spring Cup board", {}};
    for (const BoardChance& prize : CupBoardChances())
        odds.Lines.push_back(OddsPages::Grouped(prize.Count) + " × " + ItemDraws::ItemName(prize.Itemcode) + ": " +
                             OddsPages::Chance(prize.Chance));
    return odds;
}

// Numbers taken from the constants follow them, but the price of 1 ticket and the 1 extra item for
// each batch are written into the text. They have to be changed by hand along with
// `SingleRollCost` and `ContinuousPrize`.
OddsPages::Section CupBoardRules() {
    OddsPages::Section rules{
        "Rules",
        {fmt::format(
             "Each draw lands on one of the board's {} prizes, and gives it. A rare prize, marked on the board, "
             "is {} times less likely than any other.",
             BoardSlots, RareOdds),
         fmt::format("A single draw costs 1 {}; {} draws at once cost {} gems, and each batch of {} also gives 1 {}.",
                     ItemDraws::ItemName(Codes::CupDrawTicket), MultiRollLimit, MultiRollPrice, MultiRollLimit,
                     ItemDraws::ItemName(ContinuousPrize.Itemcode)),
         fmt::format("Up to {} draws a day; the count starts again at midnight (UTC).", DailyRolls)}};
    // The plural ending is dropped for one roll, so the first milestone reads "After 1 draw in
    // all".
    for (const Milestone& milestone : Milestones)
        rules.Lines.push_back(fmt::format("After {} draw{} in all: {} × {}, to collect once.", milestone.RequiredRolls,
                                          milestone.RequiredRolls == 1 ? "" : "s", OddsPages::Grouped(milestone.Count),
                                          ItemDraws::ItemName(milestone.Itemcode)));
    return rules;
}

// Finds the words for a picture by its file name without the extension; any other name gives an
// empty list. The fourteen prizes and thirty draws are spelled out here, so they must be kept in
// step with `BoardSlots` and `DailyRolls`.
std::vector<std::string> BannerWords(std::string_view picture) {
    if (picture == "spring_cup_banner")
        return {"Spring Cup", "Prize Board", "Fourteen prizes to roll for"};
    if (picture == "cup_news_banner")
        return {"Spring Cup", "News", "Fixtures and results"};
    // The pictures above and below the gacha's board.
    if (picture == "spring_cup_title_banner")
        return {"Spring Cup", "Prize Board", "Draw once or ten times"};
    if (picture == "spring_cup_rules_banner")
        return {"Spring Cup", "Rules", "Thirty draws every day"};
    return {};
}

} // namespace VEXO::Sandbox::WebMall
