#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"

namespace VEXO::Game {

/// The agents' categories and requests, what the client made of them, and the user's choices on their screens.
struct AgentSystemState : Core::Store::BaseState {
    class Store;

    static constexpr auto CategoriesExpandedDataGroup = "CategoriesExpandedDataGroup";
    static constexpr auto SummariesExpandedDataGroup = "SummariesExpandedDataGroup";
    static constexpr auto QuestScreenOpenedCategoryDataGroup = "QuestScreenOpenedCategoryDataGroup";
    static constexpr auto QuestScreenFiltersDataGroup = "QuestScreenFiltersDataGroup";
    static constexpr auto MultiRequestProgressGroup = "MultiRequestProgressGroup";
    static constexpr auto MultiRequestEndGroup = "MultiRequestEndGroup";
    static constexpr auto RewardPlayersDataGroup = "RewardPlayersDataGroup";

    using SlotMap = OrderedMap<int, std::string>;
    using ItemSlotMap = OrderedMap<int, Server::AgentSubmitRequest::AgentItem>;
    struct PinToggle {
        std::string PinRequestId;
        bool IsPinned = false;
    };

    std::vector<Ref<Server::AgentCategory>> Categories;
    std::vector<Ref<Server::AgentSummary>> Summaries;
    std::vector<std::int64_t> AgentItemConditionCodes;
    DataGroup<std::vector<Ref<AgentCategoryExpanded>>> CategoriesExpanded{this, CategoriesExpandedDataGroup};
    DataGroup<AgentSummaries> SummariesExpanded{this, SummariesExpandedDataGroup};
    /// The cards of the requests' player rewards; a new list is a new set of cards, whatever its length.
    DataGroup<PlayerList> RewardPlayers{this, RewardPlayersDataGroup};
    Ref<Server::AgentConfig> Config = RefOf(Server::AgentConfig{});
    std::optional<std::string> CurrentlySelectedSummaryId;
    std::optional<std::string> CurrentlySelectedSubRequestId;
    DataGroup<std::optional<std::string>> CurrentlyOpenedCategoryId{this, QuestScreenOpenedCategoryDataGroup};
    bool AreDenyButtonsDisplayedOnMaterialCards = false;
    /// By request id. The inner maps travel on with a submission.
    OrderedMap<std::string, Ref<SlotMap>> MaterialPlayers;
    OrderedMap<std::string, Ref<ItemSlotMap>> MaterialItems;
    OrderedMap<std::string, Ref<SlotMap>> MaterialCoaches;
    /// The last pin toggle, not yet saved.
    std::optional<PinToggle> CachedPinData;
    Ref<AgentSubmissionData> SubmissionData;
    DataGroup<Ref<AgentQuestFilterAndSortSettings>> FilterAndSortSettings{this, QuestScreenFiltersDataGroup,
                                                                          RefOf(AgentQuestFilterAndSortSettings{})};
    DataGroup<Ref<Server::MultiRequestProgress>> MultiRequestProgress{this, MultiRequestProgressGroup};
    DataGroup<bool> IsRepeatRequestInProgress{this, MultiRequestEndGroup};

    static constexpr TimeSpan RequestTimeoutSeconds = 5_s;
    static constexpr TimeSpan RequestTimeoutSecondsForRepeat = 10_s;

    /// The selected request; none when it is not listed.
    Ref<AgentSummaryExpanded> SelectedSummary() const;
    bool IsAgentQuestRepeatable() const;
};

struct AccountState;
struct VipSystemState;
/// Who asks, for the rules that judge whether a request is meant for them.
AgentSystemHandler::Account AgentAccountOf(const AccountState& accounts, const VipSystemState& vip);

class AgentSystemState::Store final : public Core::Store::BaseStore<AgentSystemState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
