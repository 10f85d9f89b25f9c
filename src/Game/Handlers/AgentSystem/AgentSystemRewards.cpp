/*
 * Turns the outcome of an agent submission into things that can be shown: view entries for the
 * rewards, and the materials that came back. ConvertRewardItemsToRewardViewData resolves a reward
 * either to a card, through IsRewardPlayer, or to a static item row, and logs what it cannot
 * resolve. The two recovery methods compare what was submitted with the lists in the submit
 * result. The methods keep no state between calls, so the caller supplies the players, tables and
 * materials.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

// The card wins if both are set, and Count is printed just for an item, since a card entry stands
// for a single card.
std::string AgentRewardViewData::ToString() const {
    if (Player)
        return fmt::format("SPID: {}, Grade: {}, Bound: {}", Player->SpId(), Player->Grade(), Player->Bound());
    if (Item)
        return fmt::format("ItemCode: {}, Count: {}", Item->ItemId, Count);
    return "No data was set";
}

bool AgentSystemHandler::IsMatchingItem(const ItemExpanded& itemExpanded, std::int64_t requiredItemCode,
                                        DateTime syncedDateTime) {
    // The comparison is strict: an item that expires exactly at syncedDateTime does not match, and
    // neither does one without an expiry time.
    const auto& expiry = itemExpanded.ExpireTime();
    return expiry && *expiry > syncedDateTime && itemExpanded.ItemCode() == requiredItemCode;
}

bool AgentSystemHandler::IsRewardPlayer(const Server::AgentRewardItem& reward, const PlayerExpanded& player) {
    // A reward without a Bound value matches no player at all, rather than being read as unbound.
    return reward.Bound && player.SpId() == reward.Spid && player.Grade() == reward.Grade &&
           player.Bound() == *reward.Bound;
}

std::vector<AgentRewardViewData>
AgentSystemHandler::ConvertRewardItemsToRewardViewData(const std::vector<Ref<Server::AgentRewardItem>>& rewardItems,
                                                       const PlayerList& rewardExpandedPlayers,
                                                       const IStaticTables& staticItems) {
    // Unresolved rewards are skipped, so the result keeps the input order but can be shorter;
    // positions in the two lists must not be paired.
    std::vector<AgentRewardViewData> entries;
    for (const auto& reward : rewardItems) {
        // Spid is tested first, so a reward that carries both a Spid and an Itemcode becomes a
        // card entry.
        if (reward->Spid >= 1) {
            // The search takes the first match and does not use it up: two equal rewards both
            // point to the same card.
            const auto card = std::ranges::find_if(rewardExpandedPlayers, [&](const Ref<PlayerExpanded>& player) {
                return IsRewardPlayer(*reward, *player);
            });
            if (card == rewardExpandedPlayers.end()) {
                Loggers::DefaultLogger.LogError(
                    fmt::format("Failed to find expanded player with SpId {} Grade {} Bound {}", reward->Spid,
                                reward->Grade, reward->Bound ? fmt::format("{}", *reward->Bound) : "none"));
                continue;
            }
            entries.push_back(AgentRewardViewData::Of(*card));
        } else if (reward->Itemcode >= 1) {
            const auto row = staticItems.FindItemRow(std::to_string(reward->Itemcode));
            if (!row) {
                Loggers::DefaultLogger.LogError(
                    fmt::format("Item with id {} is missing from StaticDataStore", reward->Itemcode));
                continue;
            }
            entries.push_back(AgentRewardViewData::Of(row, reward->Count));
        } else {
            Loggers::DefaultLogger.LogWarning("ConvertRewardItemsToRewardViewData: Malformed AgentRewardItem data "
                                              "received, both SpId and Itemcode are missing");
        }
    }
    return entries;
}

std::vector<Ref<Server::AgentReturnedItem>> AgentSystemHandler::GetSpecialAgentRecoveredItems(
    const Server::AgentSubmitResult& submitResult,
    const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* materialItems) {
    std::vector<Ref<Server::AgentReturnedItem>> recovered;
    if (!materialItems)
        return recovered;
    for (const auto& [slot, item] : *materialItems) {
        // Slot and item id must both agree, because the same item can sit in two slots. With item
        // 7 sent in slots 0 and 1 and returned for slot 1, one record is recovered. A returned
        // record without a slot index is passed over.
        const auto returned = std::ranges::find_if(submitResult.Returneditems, [&](const auto& candidate) {
            return candidate->Slotindex && *candidate->Slotindex == item.SlotIndex && candidate->Itemid == item.ItemId;
        });
        if (returned != submitResult.Returneditems.end())
            recovered.push_back(*returned);
    }
    return recovered;
}

PlayerList AgentSystemHandler::GetSpecialAgentRecoveredPlayers(
    const Server::AgentSubmitResult& submitResult,
    const std::optional<OrderedMap<int, Ref<PlayerExpanded>>>& materialPlayers) {
    PlayerList recovered;
    if (!materialPlayers)
        return recovered;
    // Empty slots are skipped. With cards 10 and 11 submitted and 11 listed as removed, the result
    // is card 10.
    for (const auto& [slot, card] : *materialPlayers) {
        // Without the list every card came back.
        if (card && (!submitResult.Removedplayers ||
                     std::ranges::none_of(*submitResult.Removedplayers,
                                          [&](const auto& removed) { return removed->Id == card->ServerPlayerId(); })))
            recovered.push_back(card);
    }
    return recovered;
}

} // namespace VEXO::Game
