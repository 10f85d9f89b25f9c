// The rules of the player exchange: which requests are offers, which card each takes, and what a failed one returned.

#include "Engine/Base/Errors.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Logger/Loggers.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

std::string PlayerExchangeLookupTableKey::ToString() const {
    // Doubled braces come out as single literal ones. The flag is spelled out by hand because fmt
    // would print a bool in lower case.
    return fmt::format("PlayerExchangeLookupTableKey {{ SpId = {}, Grade = {}, IsBound = {} }}", SpId, Grade,
                       IsBound ? "True" : "False");
}

// Reads the card an offer takes from the first condition of the first subrequest; later
// subrequests and conditions have no influence. An empty result means that the request is not a
// usable offer, and BuildPlayerExchangeLookupTable leaves it out.
std::optional<PlayerExchangeLookupTableKey>
AgentSystemHandler::ExchangeAgentSummaryToLookupKey(const Server::SpidAgentSummary& summary) {
    if (summary.Subrequests.empty() || !summary.Subrequests.front()->PlayerCondition ||
        summary.Subrequests.front()->PlayerCondition->empty())
        return std::nullopt;
    const auto& condition = *summary.Subrequests.front()->PlayerCondition->front();
    if (condition.Attributes.size() < 2)
        return std::nullopt;
    const auto& first = *condition.Attributes[0];
    const auto& second = *condition.Attributes[1];
    // A minimum of zero counts as absent, so a key that comes from here never holds a zero SpId or
    // Grade.
    if (!first.Min || *first.Min == 0 || !second.Min || *second.Min == 0)
        return std::nullopt;
    PlayerConditionAttribute attribute{};
    try {
        // Just the first attribute's name is converted; the second is taken to be the other half
        // of the pair.
        attribute = StringToConditionAttribute(first.Attribute);
    } catch (const ArgumentError& error) {
        // One offer of an unknown shape costs that offer alone.
        Loggers::DefaultLogger.LogError(fmt::format("Exchange request {} skipped: {}", summary.Id, error.what()));
        return std::nullopt;
    }
    // The two attributes may come in either order. If the first is SpId with Min 1001 and the
    // second has Min 5, the key is SpId 1001, Grade 5; with the two swapped, the key is the same.
    // A condition without a Bound value gives an unbound key.
    const bool spidFirst = attribute == PlayerConditionAttribute::SpId;
    return PlayerExchangeLookupTableKey{spidFirst ? *first.Min : *second.Min, spidFirst ? *second.Min : *first.Min,
                                        condition.Bound.value_or(false)};
}

PlayerExchangeLookupTable
AgentSystemHandler::BuildPlayerExchangeLookupTable(const std::vector<Ref<Server::SpidAgentSummary>>& summaries) {
    // Limits the positions that are read, not the items found: an entry without an item code still
    // uses up one of the four.
    constexpr std::size_t MostItems = 4;
    PlayerExchangeLookupTable table;
    for (const auto& summary : summaries) {
        const auto key = ExchangeAgentSummaryToLookupKey(*summary);
        if (!key)
            continue;
        const auto& step = *summary->Subrequests.front();
        // An exchange has to give a card, and it is expected as the first reward. A request that
        // gives just items is no offer and is dropped here.
        if (step.Reward.empty() || !step.Reward.front() || step.Reward.front()->Spid == 0)
            continue;
        const auto& reward = *step.Reward.front();
        auto offer = RefOf(PlayerExchangeData(summary, key->SpId, key->Grade, key->IsBound, reward.Spid, reward.Grade,
                                              reward.Bound.value_or(false)));
        // value_or returns a temporary, and binding it to a const reference keeps it alive to the
        // end of the loop body. An offer without item conditions is thereby handled as one with an
        // empty list.
        const auto& items = step.ItemCondition.value_or(std::vector<Ref<Server::RequestItemCondition>>{});
        // Conditions and rewards are walked together but checked apart, so the lists may differ in
        // length. With rewards card, item A, item B, where the card entry has no item code,
        // position 0 adds nothing and RewardItems becomes A, B.
        for (std::size_t position = 0; position < MostItems; ++position) {
            if (position < items.size() && items[position] && items[position]->Itemcode >= 1)
                offer->ConditionItems.push_back({items[position]->Itemcode, items[position]->Count});
            if (position < step.Reward.size() && step.Reward[position] && step.Reward[position]->Itemcode >= 1)
                offer->RewardItems.push_back({step.Reward[position]->Itemcode, step.Reward[position]->Count});
        }
        // Indexing creates the group when the key is first met, so offers that take the same card
        // end up together in the order of the summaries. The offer is moved, so it must be filled
        // before this point.
        table[*key].push_back(std::move(offer));
    }
    return table;
}

OrderedMap<std::int64_t, std::uint32_t>
AgentSystemHandler::BuildExchangeAgentSpIdToGradeMaskDictionary(const PlayerExchangeLookupTable& lookupTable) {
    // Bound and unbound keys of one SpId are merged into the same mask. The grade is wrapped into
    // 0 to 31 to keep the shift valid: grade 5 sets bit 5, grade 33 sets bit 1, and grade -1
    // becomes (-1 + 32) % 32 = 31. Grades that lie 32 apart therefore share a bit.
    OrderedMap<std::int64_t, std::uint32_t> masks;
    for (const auto& [key, offers] : lookupTable)
        masks[key.SpId] |= std::uint32_t{1} << static_cast<std::uint32_t>(((key.Grade % 32) + 32) % 32);
    return masks;
}

PlayerExchangeLookupTableKey
AgentSystemHandler::ExpandedPlayerToPlayerExchangeLookupTableKey(const PlayerExpanded& player) {
    // Uses the same three values as the offers' keys, so the result can be looked up directly in
    // the exchange table. Time limits are not considered here; IsPlayerSuitableForExchange does
    // that.
    return {player.SpId(), player.Grade(), player.Bound()};
}

bool AgentSystemHandler::IsPlayerSuitableForExchange(const PlayerExpanded& player,
                                                     const PlayerExchangeData& exchangeData) {
    // A time-limited card is refused even when its SpId, grade and bound state all fit the offer.
    if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(player))
        return false;
    // The bound state must be equal in both directions: an offer for an unbound card does not
    // accept a bound one.
    return BoundPlayerHandler::IsBoundPlayer(player) == exchangeData.IsConditionPlayerBound &&
           player.SpId() == exchangeData.ConditionPlayerSpId && player.Grade() == exchangeData.ConditionPlayerGrade;
}

bool AgentSystemHandler::IsExchangeAvailable(const PlayerExchangeData& exchangeData, const PlayerList& reservePlayers) {
    // An empty list gives false. Locks are not examined here, so the caller should pass cards that
    // went through ExchangeableReservePlayers if locked ones must not count.
    return std::ranges::any_of(reservePlayers,
                               [&](const auto& player) { return IsPlayerSuitableForExchange(*player, exchangeData); });
}

PlayerList AgentSystemHandler::ExchangeableReservePlayers(const PlayerList& players, DateTime syncedDateTime) {
    PlayerList exchangeable;
    for (const auto& card : PlayersHandler::GetReservePlayers(players)) {
        // Locks are judged at the given synced time, so the result can change as that time moves
        // on. Time-limited cards are not filtered out by this check.
        if (!PlayerLockHandler::IsLockedPlayer(card->LockInfo(), syncedDateTime))
            exchangeable.push_back(card);
    }
    return exchangeable;
}

std::int64_t
AgentSystemHandler::ExchangeItemAvailableCount(const ItemExpanded& item,
                                               const OrderedMap<int, Ref<ExchangeMaterialSlotData>>& slots) {
    // Adds up what the slots already hold of this very item, compared by Id and not by item code.
    // With a count of 10 and slots holding 3 and 4, 3 remain. The result is not clamped, so it
    // goes negative if the slots hold more than the item has.
    std::int64_t reserved = 0;
    for (const auto& [index, slot] : slots) {
        if (slot && slot->SelectedItem && slot->SelectedItem->Id() == item.Id())
            reserved += slot->SelectedItemCount;
    }
    return item.Count() - reserved;
}

std::vector<AgentRewardViewData>
AgentSystemHandler::PrepareExchangeRewardsViewData(const Ref<PlayerExpanded>& rewardExpandedPlayer,
                                                   const std::vector<ExchangeItemData>& rewardItems,
                                                   const IStaticTables& staticItems) {
    // A card that could not be built (its player is missing from the database) is left out rather than shown empty.
    std::vector<AgentRewardViewData> rows;
    // The card goes in first, so it leads the list whenever it exists.
    if (rewardExpandedPlayer)
        rows.push_back(AgentRewardViewData::Of(rewardExpandedPlayer));
    for (const auto& item : rewardItems) {
        const auto row = staticItems.FindItemRow(std::to_string(item.ItemCode));
        // An unknown item costs its own row and nothing else; the remaining rewards are still
        // listed.
        if (!row) {
            Loggers::DefaultLogger.LogError(
                fmt::format("Item with id {} is missing from StaticDataStore", item.ItemCode));
            continue;
        }
        rows.push_back(AgentRewardViewData::Of(row, item.Count));
    }
    return rows;
}

std::vector<Ref<Server::AgentReturnedItem>> AgentSystemHandler::GetExchangeAgentRecoveredItems(
    const Server::AgentSubmitResult& submitResult,
    const std::vector<Server::AgentSubmitRequest::AgentItem>* materialItems) {
    std::vector<Ref<Server::AgentReturnedItem>> recovered;
    if (!materialItems)
        return recovered;
    // The result follows the order of the submitted materials, not that of the server's answer,
    // and a material without a matching record is left out.
    for (const auto& item : *materialItems) {
        const auto returned = std::ranges::find_if(submitResult.Returneditems, [&](const auto& candidate) {
            return candidate->Slotindex && *candidate->Slotindex == item.SlotIndex && candidate->Itemid == item.ItemId;
        });
        if (returned != submitResult.Returneditems.end())
            recovered.push_back(*returned);
    }
    return recovered;
}

PlayerList AgentSystemHandler::GetExchangeAgentRecoveredPlayers(const Server::AgentSubmitResult& submitResult,
                                                                const Ref<PlayerExpanded>& materialPlayer) {
    // A missing list means that no card came back, the reverse of GetSpecialAgentRecoveredPlayers.
    // A list that is present but empty means that nothing was removed, so the material card is
    // returned.
    if (!submitResult.Removedplayers || !materialPlayer)
        return {};
    const bool removed = std::ranges::any_of(*submitResult.Removedplayers, [&](const auto& player) {
        return player->Id == materialPlayer->ServerPlayerId();
    });
    return removed ? PlayerList{} : PlayerList{materialPlayer};
}

} // namespace VEXO::Game
