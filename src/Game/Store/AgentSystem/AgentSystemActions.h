#pragma once

#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

// What the server sent.
struct AgentSystemCategoriesUpdatedAction {
    std::vector<Ref<Server::AgentCategory>> Categories;
};
struct AgentSystemSummariesUpdatedAction {
    std::vector<Ref<Server::AgentSummary>> Summaries;
};
struct AgentSystemItemConditionCodesUpdatedAction {
    std::vector<std::int64_t> ItemConditionCodes;
};
struct AgentSystemConfigUpdatedAction {
    Ref<Server::AgentConfig> Config;
};
struct AgentSystemMultiRequestProgressUpdatedAction {
    Ref<Server::MultiRequestProgress> MultiRequestProgress;
};

// What the flow made of it.
struct AgentSystemCategoriesExpandedUpdatedAction {
    std::vector<Ref<AgentCategoryExpanded>> CategoriesExpanded;
};
struct AgentSystemSummariesExpandedUpdatedAction {
    AgentSummaries SummariesExpanded;
};
/// The cards of the players that requests give, then the user's own.
struct AgentSystemRewardPlayersUpdatedAction {
    PlayerList RewardPlayers;
};
/// The request's reset time has come.
struct AgentSystemSummaryCooldownExpiredAction {
    std::string SummaryId;
};

// The request list.
struct AgentSystemScreenOpenedAction {};
struct AgentCategoryTabChangedAction {
    std::string CurrentlyOpenedCategoryId;
};
struct AgentSummarySelectedAction {
    std::string AgentSummaryId;
};
struct AgentSystemSummarySubRequestSelectedAction {
    std::string CurrentlySelectedSubRequestId;
};
struct AgentQuestListFilterChangedAction {
    std::int64_t FilterTypes = 0;
};
struct AgentQuestListSortChangedAction {
    QuestListSortType SortType = QuestListSortType::Normal;
};
/// The list tab offers the sorts that the configuration allows.
struct AgentQuestListSortDataPreparedAction {
    OrderedMap<QuestListSortType, SortDataMapper::SortData> SortData;
};

// Materials.
struct AgentMaterialItemSelectedAction {
    std::string AgentSummaryId;
    int ConditionIndex = 0;
    Server::AgentSubmitRequest::AgentItem Item;
};
struct AgentMaterialCoachSelectedAction {
    std::string AgentSummaryId;
    int ConditionIndex = 0;
    std::string CoachId;
};
struct AgentMaterialPlayerSelectedAction {
    std::string AgentSummaryId;
    int ConditionIndex = 0;
    Ref<PlayerExpanded> SelectedPlayer;
};
struct AgentMaterialDeselectedAction {
    std::string AgentSummaryId;
    AgentSystemMaterialType MaterialType = AgentSystemMaterialType::None;
    int ConditionIndex = 0;
    /// Set: the slot that holds this player, wherever it is.
    std::optional<std::string> ServerPlayerId;
};
struct AgentMaterialCardsDenyButtonShowRequestedAction {};
struct AgentSystemLockedPlayersFound {
    std::vector<std::string> LockedPlayerList;
};
struct AgentSystemMaterialResetRequestedAction {
    std::string AgentSummaryId;
};

// Pins.
struct AgentQuestPinStateChangedAction {
    std::string RequestId;
    bool IsPinned = false;
};
struct AgentQuestInfoScreenClosedAction {};
struct AgentTmAcqInfoScreenClosedAction {};
struct AgentQuestPinCacheProcessedAction {
    struct UpdatedPinData {
        std::string RequestId;
        bool IsPinned = false;
        std::optional<std::int64_t> Order;
        bool operator==(const UpdatedPinData&) const = default;
    };
    /// None when nothing was saved.
    std::optional<UpdatedPinData> PinData;
};

// Repeats and results.
struct AgentQuestRepeatRequestStartedAction {
    bool IsRepeatRequestInProgress = false;
};
struct AgentQuestRepeatRequestFinishedAction {
    bool IsRepeatRequestInProgress = false;
};
struct AgentSystemSubmissionResponseSuccessfullyReceivedAction {
    Ref<AgentSubmissionData> SubmissionData;
};
struct AgentSystemRewardScreenWasHiddenAction {};
/// The user has confirmed sending the selected request's materials.
struct AgentSystemQuestSubmissionRequestedAction {
    std::int64_t RepeatCount = 1;
};
struct AgentSystemNavigateToQuestResultScreenAction {};
/// The loading screen asks how far a repeated submission has come.
struct AgentQuestRepeatRequestCheckAction {};
struct AgentQuestRepeatRequestCheckFailedAction {};

// The condition progression screen.
/// A player slot was tapped: the flow offers the cards that meet its condition.
struct QuestConditionProgressionScreenPlayerMaterialCardClickedAction {
    std::string AgentSummaryId;
    /// None while no card is chosen for the request.
    std::optional<PlayerList> CurrentMaterialPlayers;
    OrderedMap<int, Ref<PlayerExpanded>> SelectedExpandedPlayers;
    Ref<Server::RequestPlayerCondition> PlayerCondition;
    int ConditionIndex = 0;
    /// -1 when the slot holds no card.
    int SelectedPlayerSlotIndex = -1;
    Game::AgentCategoryType AgentCategoryType = Game::AgentCategoryType::Normal;
};

} // namespace VEXO::Game
