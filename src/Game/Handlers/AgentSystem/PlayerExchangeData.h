#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/AgentRecords.h"

#include <functional>

namespace VEXO::Game {

/// An item that an exchange takes or gives, and how many.
struct ExchangeItemData {
    std::int64_t ItemCode = 0;
    std::int64_t Count = 0;
    bool operator==(const ExchangeItemData&) const = default;
};

/// One exchange offer: the card that is handed in, with its items, for the card and items that come back.
class PlayerExchangeData {
public:
    PlayerExchangeData(Ref<Server::SpidAgentSummary> summary, std::int64_t conditionSpId, std::int64_t conditionGrade,
                       bool isConditionBound, std::int64_t resultSpId, std::int64_t resultGrade, bool isResultBound)
        : AgentSummary(std::move(summary)),
          ConditionPlayerSpId(conditionSpId),
          ConditionPlayerGrade(conditionGrade),
          IsConditionPlayerBound(isConditionBound),
          ResultPlayerSpId(resultSpId),
          ResultPlayerGrade(resultGrade),
          IsResultPlayerBound(isResultBound) {}

    /// Its `Id` is the request that a submission names.
    Ref<Server::SpidAgentSummary> AgentSummary;
    /// At most four each.
    std::vector<ExchangeItemData> ConditionItems;
    std::vector<ExchangeItemData> RewardItems;
    std::int64_t ConditionPlayerSpId = 0;
    std::int64_t ConditionPlayerGrade = 0;
    bool IsConditionPlayerBound = false;
    std::int64_t ResultPlayerSpId = 0;
    std::int64_t ResultPlayerGrade = 0;
    bool IsResultPlayerBound = false;
    /// Short names in the user's language; empty until the names are looked up, or when there is none.
    std::string ConditionPlayerName;
    std::string ResultPlayerName;
};

/// The kind of card an offer takes, or a card the user holds.
struct PlayerExchangeLookupTableKey {
    std::int64_t SpId = 0;
    std::int64_t Grade = 0;
    bool IsBound = false;
    bool operator==(const PlayerExchangeLookupTableKey&) const = default;
    /// "PlayerExchangeLookupTableKey { SpId = 1, Grade = 2, IsBound = False }"
    std::string ToString() const;
};

/// Every offer, grouped by the card it takes, in the order the keys first appear.
using PlayerExchangeLookupTable = OrderedMap<PlayerExchangeLookupTableKey, std::vector<Ref<PlayerExchangeData>>>;

/// One of the three material item slots of an exchange being prepared.
class ExchangeMaterialSlotData {
public:
    explicit ExchangeMaterialSlotData(int slotIndex) : SlotIndex(slotIndex) {}

    void SetMaterial(Ref<ItemExpanded> item, std::int64_t count) {
        SelectedItem = std::move(item);
        SelectedItemCount = count;
    }
    void Clear() {
        SelectedItem = nullptr;
        SelectedItemCount = 0;
    }

    Ref<ItemExpanded> SelectedItem;
    std::int64_t SelectedItemCount = 0;
    int SlotIndex = 0;
};

/// What a successful submission sent and what came back.
struct ExchangeSubmissionData {
    Ref<PlayerExchangeData> SelectedExchange;
    Ref<PlayerExpanded> MaterialPlayer;
    /// The card built here for the reward; may be none.
    Ref<PlayerExpanded> RewardPlayer;
    std::vector<Server::AgentSubmitRequest::AgentItem> RequestItems;
    Ref<Server::AgentSubmitResult> SubmitResult;
    /// Whether the answer carried `removedPlayers` at all: without it an exchange returned no card.
    bool RemovedPlayersListed = false;
};

} // namespace VEXO::Game

template <>
struct std::hash<VEXO::Game::PlayerExchangeLookupTableKey> {
    std::size_t operator()(const VEXO::Game::PlayerExchangeLookupTableKey& key) const noexcept {
        std::size_t hash = std::hash<std::int64_t>{}(key.SpId);
        hash = hash * 31 + std::hash<std::int64_t>{}(key.Grade);
        return hash * 31 + (key.IsBound ? 1 : 0);
    }
};
