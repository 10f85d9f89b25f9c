// What the server gave back of the materials of a failed exchange, and what its answer says.

#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

// Slot and id must both agree; a returned item without a slot belongs to no submitted one.
bool BelongsTo(const Server::AgentReturnedItem& returned, const Server::AgentSubmitRequest::AgentItem& item) {
    return returned.Slotindex && *returned.Slotindex == item.SlotIndex && returned.Itemid == item.ItemId;
}

// Walks the submitted items rather than the returned ones, so the result follows the order sent
// and leaves out returned entries that match nothing.
template <class Items>
std::vector<Ref<Server::AgentReturnedItem>> Recovered(const Server::AgentSubmitResult& result, const Items& items) {
    std::vector<Ref<Server::AgentReturnedItem>> recovered;
    for (const auto& item : items) {
        // When several returned entries fit one submitted item, the first stands for it.
        const auto returned = std::ranges::find_if(result.Returneditems,
                                                   [&](const auto& returned) { return BelongsTo(*returned, item); });
        if (returned != result.Returneditems.end())
            recovered.push_back(*returned);
    }
    return recovered;
}

// Reads the removed list without a check, so the caller has to make sure that it is there.
bool IsRemoved(const Server::AgentSubmitResult& result, const PlayerExpanded& card) {
    return std::ranges::any_of(*result.Removedplayers,
                               [&](const auto& removed) { return removed->Id == card.ServerPlayerId(); });
}

} // namespace

std::vector<Ref<Server::AgentReturnedItem>> AgentSystemHandler::GetExchangeAgentRecoveredItems(
    const Server::AgentSubmitResult& submitResult,
    const std::vector<Server::AgentSubmitRequest::AgentItem>* materialItems) {
    return materialItems ? Recovered(submitResult, *materialItems) : std::vector<Ref<Server::AgentReturnedItem>>{};
}

PlayerList AgentSystemHandler::GetExchangeAgentRecoveredPlayers(const Server::AgentSubmitResult& submitResult,
                                                                const Ref<PlayerExpanded>& materialPlayer) {
    // IsRemoved dereferences both the list and the card, so the checks for their absence come
    // first. An empty list differs from an absent one: it removes nothing, and the card is
    // returned.
    if (!submitResult.Removedplayers || !materialPlayer || IsRemoved(submitResult, *materialPlayer))
        return {};
    return {materialPlayer};
}

bool AgentSystemHandler::CheckResponseLpUpdated(const std::vector<Json>* resources) {
    if (!resources)
        return false;
    // One matching record is enough, and an empty list gives false.
    return std::ranges::any_of(*resources, [](const Json& record) {
        // The type checks come before the read, so a record that is no object, or whose resource
        // is no string, is passed over.
        return record.IsObject() && record["resource"].IsString() && record["resource"].AsString() == "CheckLPVersion";
    });
}

} // namespace VEXO::Game
