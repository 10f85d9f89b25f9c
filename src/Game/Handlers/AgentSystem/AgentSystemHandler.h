#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Scene/Geometry.h"
#include "Game/AgentSystem/AgentRewardViewData.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Agent/AgentCoinInfo.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/AccountRecords.h"

namespace VEXO::Game {

/// What an agent's request can ask of a player. From `Acceleration` on they are the football attributes.
VEXO_ENUM(PlayerConditionAttribute, SpId, Pid, Birthrate, Ovr, Salary, Grade, SkillMove, PreferredFoot,
          PreferredPosition, Height, Weight, Club, League, Nationality, Class, Acceleration, Aggression, Agility,
          Balance, BallControl, Composure, Crossing, Curve, Dribbling, Finishing, FreeKickAccuracy, GkDiving,
          GkHandling, GkKicking, GkPositioning, GkReflexes, HeadingAccuracy, Interceptions, Jumping, LongPassing,
          LongShots, Marking, Penalties, Positioning, Reactions, ShortPassing, ShotPower, SlidingTackle, SprintSpeed,
          Stamina, StandingTackle, Strength, Vision, Volleys);

/// How a player is tested: against the minimum, a range, a range of birth years, or a list.
enum class AgentPcValueType { Value = 1, MinMax, BirthYear, Values };
/// Which of a grade's bonuses counts towards the value.
enum class AgentPcDependentGrade { None = 1, Ovr, SkillMoves };

struct PlayerConditionConfigure {
    AgentPcValueType ValueType;
    AgentPcDependentGrade GradeDependentMode = AgentPcDependentGrade::None;
};

class AgentSystemHandler {
public:
    /// The server's key. An unknown one is an `ArgumentError`.
    static PlayerConditionAttribute StringToConditionAttribute(const std::string& attributeIdString);
    static std::string ConditionAttributeToString(PlayerConditionAttribute attributeId);
    static PlayerConditionConfigure ConfigurationOf(PlayerConditionAttribute attributeId);

    /// Who is asking, as the account and the VIP state describe them.
    struct Account {
        std::int64_t VipLevel = 0;
        std::int64_t MobileVipLevel = 0;
        DateTime CreationDate;
        std::int64_t Level = 0;
        bool Igr = false;
    };

    static AgentSummaryState GetAgentState(const Server::AgentSummary& summary, DateTime syncedDateTime,
                                           const Account& account);
    static bool IsEnabledTarget(const Server::AgentSummary& summary, const Account& account);
    /// -1 when the request has no server-wide limit.
    static std::int64_t GetServerRemainCount(const Server::AgentSummary& summary);
    /// -1 when the request has no limit per user.
    static std::int64_t GetIndividualRemainCount(const Server::AgentSummary& summary);
    static int GetActiveRequestCount(const AgentSummaries& summaries, DateTime syncedDateTime, const Account& account);
    /// The reward shown on the request's row: none when the lists it reads are empty.
    static Ref<Server::AgentRewardItem> GetDisplayRewardItem(const Server::AgentSummary& summary);
    static AgentSystemMaterialType GetAgentMaterialType(const Server::AgentSummary& summary);

    /// The category's open requests, the best first.
    static AgentSummaries GetSortedAvailableRequestsForCategory(const AgentCategoryExpanded& category,
                                                                const AgentSummaries& summaries, DateTime syncedTime);
    /// The category's list as shown: the pinned requests in their order, then the others, filtered and sorted.
    static AgentSummaries GetFilteredSortedPinnedAgentList(const AgentQuestFilterAndSortSettings& settings,
                                                           const AgentCategoryExpanded& category,
                                                           const AgentSummaries& summaries, DateTime syncedTime);
    /// An entry that the table lacks is a `KeyNotFoundError`.
    static FilterDataMapper::FilterData GetFilterDataByCategory(QuestListFilterType type);
    static SortDataMapper::SortData GetSortDataByCategory(QuestListSortType type);
    /// The filter bits whose box is ticked.
    static std::int64_t GetCheckedFilterType(std::int64_t filter);
    /// The sorts offered; the use-rate one only with usage figures.
    static OrderedMap<QuestListSortType, SortDataMapper::SortData> SortDataFor(std::int64_t existUseRate);

    /// "count / max", the count coloured while some are left.
    static std::string GetLimitStringValue(std::int64_t count, std::int64_t countMax, Color positiveColor);
    static bool IsAgentRequestFailPossible(const Server::AgentSubRequest* request);
    /// The chosen cards by slot; a slot whose card the user no longer has keeps no card.
    static std::optional<OrderedMap<int, Ref<PlayerExpanded>>>
    RetrieveExpandedPlayers(const OrderedMap<int, std::string>* selectedPlayers, const PlayerList& expandedPlayers);
    /// Whether a chosen card, item or coach has gone since it was chosen. Coaches are looked at only when both lists
    /// are given.
    static bool CheckIfSelectedMaterialDoesNotExist(const std::optional<OrderedMap<int, Ref<PlayerExpanded>>>& players,
                                                    const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* items,
                                                    const OrderedMap<int, std::string>* coaches,
                                                    const PlayerList& ownedPlayers,
                                                    const std::vector<Ref<ItemExpanded>>& ownedItems,
                                                    const std::vector<std::string>* ownedCoachIds);
    /// One row for each code that requests take: a currency's balance, or what the user holds of the item.
    static std::vector<AgentCoinInfo> GetAgentCoinInfos(const std::vector<Ref<ItemExpanded>>& items,
                                                        const std::vector<std::int64_t>& agentItemConditionCodes,
                                                        const Server::RawAccount_Currency& currency,
                                                        const IStaticTables& staticData);
    /// The popup's text for a refused submission: a known reason's message, any other reason as it is.
    static std::string SubmitFailureDescription(const std::string& reason);

    /// An item serves as material while it has an expiry ahead and is of the code.
    static bool IsMatchingItem(const ItemExpanded& itemExpanded, std::int64_t requiredItemCode,
                               DateTime syncedDateTime);

    // What a finished request gave, and what a failed one gave back.
    /// One entry per reward in order; a player needs a card of its spid, grade and bound state (absent: unbound), an
    /// item its static row. Others are logged and left out.
    static std::vector<AgentRewardViewData>
    ConvertRewardItemsToRewardViewData(const std::vector<Ref<Server::AgentRewardItem>>& rewardItems,
                                       const PlayerList& rewardExpandedPlayers, const IStaticTables& staticItems);
    /// For each submitted item in order, the first returned item of its slot and id.
    static std::vector<Ref<Server::AgentReturnedItem>>
    GetSpecialAgentRecoveredItems(const Server::AgentSubmitResult& submitResult,
                                  const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* materialItems);
    /// The submitted cards that the server did not remove, in slot order.
    static PlayerList
    GetSpecialAgentRecoveredPlayers(const Server::AgentSubmitResult& submitResult,
                                    const std::optional<OrderedMap<int, Ref<PlayerExpanded>>>& materialPlayers);
};

} // namespace VEXO::Game
