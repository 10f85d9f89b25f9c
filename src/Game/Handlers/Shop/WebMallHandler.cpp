/*
 * Works out what the web mall may show and what a user's draws have come to, from server records
 * that are passed in and not changed. Tabs are filtered through their banners: a tab stays only
 * while IsBannerValid accepts at least one of them. For draws, CheckEnoughCost judges the price
 * beforehand, IsRevealPlayable whether the results fit the board, and PrizesDrawn rebuilds lost
 * results by a backtracking search. The handler's functions keep no state; GachaBoardWalk does,
 * and is moved one slot at a time.
 */
#include "Game/Handlers/Shop/WebMallHandler.h"

#include "Game/ConstantData/ShopConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>
#include <charconv>

namespace VEXO::Game {
namespace {

// A list too short to reach the index counts as not flagged, as does a value other than 1.
bool IsFlagged(const std::vector<std::int64_t>& flags, std::size_t index) {
    return index < flags.size() && flags[index] == 1;
}

using Slot = const Server::WebmallEventGachaBluemarbleRewardItem*;

/// Chooses `left` more of the slots from `from` on, in their order, so that their counts use up what is `owed` of each
/// currency exactly. A choice in slot order stands for all of its orderings.
bool TakeCurrencyPrizes(const std::vector<Slot>& slots, std::size_t from, int left,
                        std::map<std::int64_t, std::int64_t>& owed, std::vector<Slot>& chosen) {
    // With no draws left the choice holds only if nothing is owed in any currency; a remainder
    // sends the search back.
    if (left == 0)
        return std::ranges::all_of(owed, [](const auto& entry) { return entry.second == 0; });
    for (std::size_t index = from; index < slots.size(); ++index) {
        const Slot slot = slots[index];
        // A currency that was not gained gets an entry of 0 here, which no slot with a positive
        // count can use and which passes the final test. The reference stays valid through the
        // recursion, because inserting into a std::map does not move its entries.
        std::int64_t& due = owed[slot->Itemcode];
        if (due < slot->Count)
            continue;
        due -= slot->Count;
        chosen.push_back(slot);
        // Passing index and not index + 1 lets one slot be won several times. With slots of 100
        // and 50, three draws and 200 owed, 100 + 100 leaves a draw that nothing fits, so the
        // search steps back and finds 100 + 50 + 50.
        if (TakeCurrencyPrizes(slots, index, left - 1, owed, chosen))
            return true;
        // Undoing both changes leaves owed and chosen as they were before the attempt, which the
        // next slot depends on.
        due += slot->Count;
        chosen.pop_back();
    }
    return false;
}

Server::WebmallEventGachaReward RewardOf(const Server::WebmallEventGachaBluemarbleRewardItem& slot) {
    return {.Count = slot.Count, .Id = slot.Id, .Itemcode = slot.Itemcode};
}

} // namespace

std::vector<Ref<Server::WebmallEventTab>> WebMallHandler::GetValidTabs(const Server::WebmallEventTabs& eventTabs,
                                                                       DateTime syncDate, std::int64_t mobileVipLevel) {
    // Erases from a copy of the list, so the server's record keeps its tabs.
    auto tabs = eventTabs.Tabs;
    std::erase_if(tabs, [&](const auto& tab) { return !IsEventTabValid(tab, syncDate, mobileVipLevel); });
    return tabs;
}

bool WebMallHandler::IsEventTabValid(const Ref<Server::WebmallEventTab>& eventTab, DateTime syncDate,
                                     std::int64_t mobileVipLevel) {
    return eventTab && eventTab->IsEnabled && !ValidBannerIds(*eventTab, syncDate, mobileVipLevel).empty();
}

bool WebMallHandler::IsBannerValid(const Ref<Server::WebmallEventTabBanner>& banner, DateTime syncDate,
                                   std::int64_t mobileVipLevel) {
    // Without any VIP flags the banner is dropped silently, while a list that is merely too short
    // is logged below.
    if (!banner || banner->Vip.empty() || banner->Igr)
        return false;
    // Without the mobile VIP's flag nobody knows whom the banner is for.
    if (banner->Vip.size() <= static_cast<std::size_t>(WebMallConstants::BannerMvipIndex)) {
        Loggers::DefaultLogger.LogWarning("The banner " + banner->BannerId + " has too few VIP flags");
        return false;
    }
    // The flag only shuts out users below level 1. A user of level 1 or more sees flagged and
    // unflagged banners alike.
    if (mobileVipLevel < 1 && IsFlagged(banner->Vip, WebMallConstants::BannerMvipIndex))
        return false;
    const bool isRunning = banner->StartTime <= syncDate && syncDate < banner->EndTime;
    return isRunning && IsFlagged(banner->Weekdays, static_cast<std::size_t>(syncDate.DayOfWeek()));
}

std::vector<std::string> WebMallHandler::ValidBannerIds(const Server::WebmallEventTab& eventTab, DateTime syncDate,
                                                        std::int64_t mobileVipLevel) {
    std::vector<std::string> ids;
    for (const auto& banner : eventTab.Banners) {
        if (IsBannerValid(banner, syncDate, mobileVipLevel))
            ids.push_back(banner->BannerId);
    }
    return ids;
}

WebMallHandler::CostCheck WebMallHandler::CheckEnoughCost(const Server::WebmallEventGachaRollCost& cost,
                                                          const Server::RawAccount_Currency* currency,
                                                          const std::vector<Ref<ItemExpanded>>& inventory) {
    if (cost.Type != WebMallConstants::CostTypeItem) {
        if (!currency)
            return {.IsEnough = false, .IsCurrency = true};
        // A price in a currency that names no currency cannot be paid: the draw is refused as short, with the
        // shortage popup, rather than left to fail without a word.
        if (!ItemsHandler::IsCurrency(cost.Itemcode) || !IsEnumDefined(static_cast<CurrencyItemID>(cost.Itemcode))) {
            Loggers::DefaultLogger.LogError("A draw's currency cost names the item " + std::to_string(cost.Itemcode));
            return {.IsEnough = false, .IsCurrency = true};
        }
        // The price is widened to BigInteger, so that a large balance is not cut down for the
        // comparison.
        const BigInteger balance =
            ShopHandler::GetCurrentCurrency(ItemsHandler::ItemIdToCurrencyItemID(cost.Itemcode), *currency);
        return {.IsEnough = balance >= BigInteger(cost.Count), .IsCurrency = true};
    }
    return {.IsEnough = HeldItemCount(cost.Itemcode, inventory) >= cost.Count, .IsCurrency = false};
}

std::int64_t WebMallHandler::HeldItemCount(std::int64_t itemCode, const std::vector<Ref<ItemExpanded>>& inventory) {
    const auto held = std::ranges::find_if(inventory, [&](const auto& item) { return item->ItemCode() == itemCode; });
    return held == inventory.end() ? 0 : (*held)->Count();
}

bool WebMallHandler::IsRevealPlayable(const Server::WebmallEventGachaBluemarble* board,
                                      const std::vector<Ref<Server::WebmallEventGachaReward>>& results) {
    // Won slots are found by Id on a ring of 14, so the Ids 0 to 13 are accepted. An empty list of
    // results passes.
    if (!board || std::ssize(board->Rewards) < GachaBoardWalk::SlotsCount)
        return false;
    return std::ranges::all_of(results, [](const auto& result) {
        return result && result->Id >= 0 && result->Id < GachaBoardWalk::SlotsCount;
    });
}

// Collects the board's distinct currency slots, then the inbox entries that may be the draws'
// items, and tries the split between the two from the most items downwards. With 3 rolls, two
// matching entries and a 100 slot, a gain of 100 is met by 2 items and one 100. A gain of 200
// fails with 2 items, and is met by 1 item and two 100s.
std::vector<Server::WebmallEventGachaReward>
WebMallHandler::PrizesDrawn(const Server::WebmallEventGachaBluemarble& board, int rolls,
                            const std::vector<HeldPrize>& newestEntries,
                            const std::map<std::int64_t, std::int64_t>& gained) {
    std::vector<Slot> currencySlots;
    const auto slotGiving = [&](const HeldPrize& prize) -> Slot {
        // Code and count both have to match. Where several slots give the same prize the first one
        // is told, since the inbox entry does not say which it was.
        for (const auto& slot : board.Rewards) {
            if (slot && !ItemsHandler::IsCurrency(slot->Itemcode) && slot->Itemcode == prize.Itemcode &&
                slot->Count == prize.Count)
                return slot.Get();
        }
        return nullptr;
    };
    for (const auto& slot : board.Rewards) {
        // Leaving out counts of 0 or less means that each currency prize chosen lowers what is
        // owed.
        if (!slot || !ItemsHandler::IsCurrency(slot->Itemcode) || slot->Count <= 0)
            continue;
        // Slots of equal code and count are interchangeable in the sums, and one slot may be
        // chosen repeatedly, so one of them is enough and the search stays smaller.
        const bool isSeen = std::ranges::any_of(
            currencySlots, [&](Slot seen) { return seen->Itemcode == slot->Itemcode && seen->Count == slot->Count; });
        if (!isSeen)
            currencySlots.push_back(slot.Get());
    }
    // The draws' items are the newest entries: as many of them as are prizes of the board, and no more than drawn.
    std::vector<Slot> itemSlots;
    for (const HeldPrize& entry : newestEntries) {
        const Slot slot = std::ssize(itemSlots) < rolls ? slotGiving(entry) : nullptr;
        // Stops at the first entry that is no prize of the board instead of skipping it, because
        // the entries behind it are older than the draws.
        if (!slot)
            break;
        itemSlots.push_back(slot);
    }
    // An older prize of the board left in the inbox may follow the draws' own: the most items that leave the
    // currencies to be made up exactly by the other draws are the draws'.
    for (auto items = std::ssize(itemSlots); items >= 0; --items) {
        std::map<std::int64_t, std::int64_t> owed = gained;
        std::vector<Slot> currencyPrizes;
        if (!TakeCurrencyPrizes(currencySlots, 0, rolls - static_cast<int>(items), owed, currencyPrizes))
            continue;
        std::vector<Server::WebmallEventGachaReward> prizes;
        // Entries come newest first, so walking backwards gives the order received. With fewer
        // items than were collected, the oldest are the ones left out.
        for (auto index = items; index-- > 0;)
            prizes.push_back(RewardOf(*itemSlots[index]));
        for (const Slot slot : currencyPrizes)
            prizes.push_back(RewardOf(*slot));
        return prizes;
    }
    return {};
}

std::vector<GachaAdditiveRewardState>
WebMallHandler::AccumulateRewardStates(const Server::WebmallEventGacha_AccumulateReward& accumulateReward,
                                       const Server::WebmallEventUser& user) {
    std::vector<GachaAdditiveRewardState> states;
    for (std::size_t index = 0; index < accumulateReward.Rewards.size(); ++index) {
        // The server keys the received flags by the reward's index in decimal, "0" for the first.
        // A missing entry means not received.
        const bool* received = user.ReceivedAccumulateRewards.TryGet(std::to_string(index));
        // Received is tested first, so a reward already taken does not show as available again.
        // Reaching the required count exactly is enough: 10 rolls of 10 give Available.
        if (received && *received)
            states.push_back(GachaAdditiveRewardState::Completed);
        else if (user.TotalRollCount < accumulateReward.Rewards[index]->RequiredCount)
            states.push_back(GachaAdditiveRewardState::NotEnough);
        else
            states.push_back(GachaAdditiveRewardState::Available);
    }
    return states;
}

std::int64_t WebMallHandler::AvailableContinuousRewards(const Server::WebmallEventUser& user) {
    return user.MultiRollCount - user.ReceivedContinuousRewardCount;
}

// Completed is not final: 2 earned and 2 received give Completed, and a third one earned makes it
// Available again. With 0 and 0 it is NotEnough.
GachaAdditiveRewardState WebMallHandler::ContinuousRewardState(const Server::WebmallEventUser& user) {
    if (AvailableContinuousRewards(user) >= 1)
        return GachaAdditiveRewardState::Available;
    return user.ReceivedContinuousRewardCount < 1 ? GachaAdditiveRewardState::NotEnough
                                                  : GachaAdditiveRewardState::Completed;
}

Color WebMallHandler::ThemeColor(const std::string& hex) {
    std::uint32_t value = 0;
    std::string_view digits = std::string_view(hex).substr(hex.starts_with('#') ? 1 : 0);
    // Only the low 32 bits count.
    if (digits.size() > 8)
        digits.remove_prefix(digits.size() - 8);
    // At most eight digits remain, so the value fits 32 bits. The end is checked too, because
    // from_chars stops at the first character that is no digit and would otherwise accept the "12"
    // of "12GG".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        value = 0;
    // "#FF8000" gives 255, 128 and 0, hence 1.0, about 0.5 and 0.0. The mask drops the digits
    // above RRGGBB.
    const auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1};
}

// The first move only enters the ring at slot 0 and answers -1. Each later pass from slot 13 to 0
// uses up a round. From 2 the rounds fall below 0 at the third pass, on move 43, and from then on
// MustMoveToward depends on the slot alone until Reset.
int GachaBoardWalk::Move() {
    const int left = _focused;
    if (_focused < 0) {
        _focused = 0;
        return left;
    }
    if (++_focused == SlotsCount) {
        _focused = 0;
        --_readyRound;
    }
    return left;
}

} // namespace VEXO::Game
