#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/AgentRecords.h"

#include <functional>
#include <set>

namespace VEXO::Game {

/// The players that the player-select popups offer to buy for a condition, and the filter of their buy tabs. One for
/// every such popup, the agents' and crafting's alike.
struct AgentPlayerSelectPopupState : Core::Store::BaseState {
    class Store;

    static constexpr auto FilterSettingDataGroup = "FilterSetting";
    /// Nothing purchasable meets the condition.
    static constexpr int NothingFound = -1;

    /// In the order of the last search's answer.
    PlayerList Players;
    /// `NothingFound`; above 0: the condition is met only from that grade up, where a retry may search; 0: neither.
    int RetryGrade = 0;
    /// False while a filtered search runs.
    bool RefreshedPlayers = false;
    /// None: any class.
    std::optional<std::set<std::int64_t>> Classes;
    std::int64_t MinGrade = 1;
    std::int64_t MaxGrade = 1;
    std::optional<std::int64_t> MinOvr;
    std::optional<std::int64_t> MaxOvr;
    /// The widest OVR range that may be chosen; the searches use it where no bound is chosen.
    std::int64_t MinOvrLimit = 0;
    std::int64_t MaxOvrLimit = 200;

    std::int64_t MinOvrOrLimit() const { return MinOvr.value_or(MinOvrLimit); }
    std::int64_t MaxOvrOrLimit() const { return MaxOvr.value_or(MaxOvrLimit); }
    std::optional<std::vector<std::int64_t>> ClassList() const;
    /// The first card's base price; none without cards.
    std::optional<std::string> FirstPlayerBasePrice() const;
};

/// The filter of the buy tabs as a whole.
struct PlayerSelectPopupFilterChangedAction {
    std::optional<std::set<std::int64_t>> Classes;
    std::int64_t MinGrade = 1;
    std::int64_t MaxGrade = 1;
    std::optional<std::int64_t> MinOvr;
    std::optional<std::int64_t> MaxOvr;
    std::int64_t MinOvrLimit = 0;
    std::int64_t MaxOvrLimit = 200;
    bool operator==(const PlayerSelectPopupFilterChangedAction&) const = default;

    /// The state's filter, to change one part of it.
    static PlayerSelectPopupFilterChangedAction Of(const AgentPlayerSelectPopupState& state);
};

/// Finds the purchasable players of the lowest grade at which the condition is met.
struct PrepareAgentPlayerSelectPopupBuyDataAction {
    Ref<Server::RequestPlayerCondition> Condition;
};
/// Finds players on sale that meet the condition within a filter.
struct PrepareFilteredAgentPlayerSelectPopupBuyDataAction {
    Ref<Server::RequestPlayerCondition> Condition;
    std::optional<std::vector<std::int64_t>> Classes;
    std::int64_t MinGrade = 1;
    std::int64_t MaxGrade = 1;
    std::int64_t MinOvr = 0;
    std::int64_t MaxOvr = 0;

    /// With the state's filter, its limits standing in for bounds not chosen.
    static PrepareFilteredAgentPlayerSelectPopupBuyDataAction Of(Ref<Server::RequestPlayerCondition> condition,
                                                                 const AgentPlayerSelectPopupState& state);
};
/// Searches again at the state's `RetryGrade`.
struct AgentPlayerSelectPopupBuyHandleSearchRetryAction {
    Ref<Server::RequestPlayerCondition> Condition;
};
struct PlayerSelectPopupBuyDataNotFoundAction {};
/// The popup that searched has gone.
struct PlayerSelectPopupClearDataAction {};
struct PlayerSelectPopupBuyDataNeedRetryAction {
    int RetryGrade = 0;
};
struct PlayerSelectPopupBuyDataReadyAction {
    PlayerList Players;
};
/// Buys copies of one listed card through the market's buy popup; the callback gets the card received, or null. It
/// is not called when the user or the market refused.
struct AgentPlayerSelectBuyPopUpRequestedAction {
    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    std::function<void(Ref<PlayerExpanded>)> PlayerReceiveCallback;
};
/// Has the market buy up to `Count` cards that fit the filter at no more than `PriceMax` each; the callback gets the
/// number received. It is not called when the purchase or the receipt failed.
struct AgentPlayerSelectBulkPurchaseRequestedAction {
    int Count = 0;
    BigInteger PriceMax;
    std::optional<std::vector<std::int64_t>> ClassIds;
    std::int64_t GradeMin = 1;
    std::int64_t GradeMax = 1;
    std::int64_t OvrMin = 0;
    std::int64_t OvrMax = 0;
    /// Paired by position: the cards that the last search found.
    std::vector<std::int64_t> SpIds;
    std::vector<std::int64_t> Grades;
    std::function<void(int)> PlayerReceiveCallback;
};

class AgentPlayerSelectPopupState::Store final : public Core::Store::BaseStore<AgentPlayerSelectPopupState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
