#pragma once

#include "Engine/Base/Enum.h"
#include "Engine/Scene/Geometry.h"
#include "Game/AgentSystem/AgentRewardViewData.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/ConstantData/StaticTables.h"
#include "Game/Handlers/Agent/AgentCoinInfo.h"
#include "Game/Handlers/AgentSystem/PlayerExchangeData.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/AccountRecords.h"
#include "Server/Static/StaticData.h"
#include "Server/TrainerRecords.h"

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

/// What a team condition sums over the chosen players.
enum class AgentRequestTeamConditionType : std::int64_t { Ovr = 1, Team = 2, League = 3, Salary = 4, Grade = 5 };
/// What a coach total sums over the chosen coaches.
enum class AgentTypeCoach : std::int64_t { Grade = 1, Trait = 2, Trait1on1 = 3 };

/// The repetitions that the chosen item quantities allow, and what is short.
struct AgentRepeatInfo {
    std::int64_t RepeatCount = 1;
    bool QuantitiesMatch = false;
    std::int64_t ShortItemCode = 0;
    std::int64_t QuantityShort = 0;
    bool operator==(const AgentRepeatInfo&) const = default;
};

class AgentSystemHandler {
public:
    /// The server's key. An unknown one is an `ArgumentError`.
    static PlayerConditionAttribute StringToConditionAttribute(const std::string& attributeIdString);
    static std::string ConditionAttributeToString(PlayerConditionAttribute attributeId);
    static PlayerConditionConfigure ConfigurationOf(PlayerConditionAttribute attributeId);
    /// Whether the attribute's title is the common attribute text rather than the agents' own.
    static bool IsTitleCommon(PlayerConditionAttribute attributeId) {
        return attributeId >= PlayerConditionAttribute::Acceleration;
    }
    /// What the attribute's shown values add to the server's: skill moves count from 0 there.
    static std::int64_t RepresentAddValue(PlayerConditionAttribute attributeId) {
        return attributeId == PlayerConditionAttribute::SkillMove ? 1 : 0;
    }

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
    /// The label keys of the filters and sorts by their place in a list counted from 1; a place outside it gives the
    /// key of all filters, or of the usual order.
    static std::string GetAgentFilterStringByCategory(int position);
    static std::string GetAgentSortStringByCategory(int position);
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
    /// One row for each code that requests take: a currency's balance, or what the user holds of the item in the
    /// stack that a request would take, one with its expiry still ahead (an older stack of the code counts for none).
    static std::vector<AgentCoinInfo> GetAgentCoinInfos(const std::vector<Ref<ItemExpanded>>& items,
                                                        const std::vector<std::int64_t>& agentItemConditionCodes,
                                                        const Server::RawAccount_Currency& currency,
                                                        const IStaticTables& staticData, DateTime syncedDateTime);
    /// The popup's text for a refused submission: a known reason's message, any other reason as it is.
    static std::string SubmitFailureDescription(const std::string& reason);
    // Condition matching.
    /// The request's kind of category decides how bound cards and attributes are judged.
    static bool IsMatchingPlayerAndConditions(const PlayerExpanded& player,
                                              const Server::RequestPlayerCondition& playerCondition,
                                              AgentCategoryType categoryType,
                                              const Ref<Server::StaticBOUND_PLAYER_INFO>& boundPlayerInfo,
                                              const PlayerOvrCalculator& playerOvrCalculator);
    /// An attribute key that the table lacks matches no card.
    static bool IsMatchingPlayerAndCondition(const PlayerExpanded& player,
                                             const Server::RequestPlayerAttribute& playerConditionAttribute,
                                             const PlayerOvrCalculator& playerOvrCalculator);
    static bool IsMatchingPlayerValue(const PlayerExpanded& player, const Server::RequestPlayerAttribute& attribute);
    static bool IsMatchingPlayerMinMax(const PlayerExpanded& player, const Server::RequestPlayerAttribute& attribute,
                                       const PlayerConditionConfigure& configure,
                                       const PlayerOvrCalculator& playerOvrCalculator);
    static bool IsMatchingPlayerBirthYear(const PlayerExpanded& player,
                                          const Server::RequestPlayerAttribute& attribute);
    static bool IsMatchingPlayerValues(const PlayerExpanded& player, const Server::RequestPlayerAttribute& attribute);
    /// An exchange names its card by spid and grade alone.
    static bool IsMatchingConditionsExchangedPlayers(const PlayerExpanded& player,
                                                     const Server::RequestPlayerAttribute& attribute);
    static bool IsThereAPlayerThatMatchesAttributes(const PlayerList* players,
                                                    const Server::RequestPlayerCondition& playerCondition,
                                                    AgentCategoryType categoryType,
                                                    const Ref<Server::StaticBOUND_PLAYER_INFO>& boundPlayerInfo,
                                                    const PlayerOvrCalculator& playerOvrCalculator);
    /// Only an item with an expiry ahead serves a request.
    static bool IsMatchingItem(const ItemExpanded& item, const std::vector<std::int64_t>& requiredItemCodes,
                               DateTime syncedDateTime);
    static bool IsThereAnItemThatMatchesAttributes(const std::vector<Ref<ItemExpanded>>* items,
                                                   const std::vector<Ref<Server::RequestItemCondition>>& itemConditions,
                                                   DateTime syncDateTime);

    /// The static type of a coaching trait, by its id; none for a trait that the table lacks.
    using TraitTypeLookup = std::function<std::optional<std::int64_t>(const std::string& traitId)>;
    static constexpr std::int64_t Trait1On1 = 2;
    /// The coach type text that a coach `type` condition asks for, by its `min`.
    static std::optional<std::string> ConditionTypeCoachType(std::int64_t type);
    /// An attribute key outside the five is met by no coach.
    static bool CheckIndividualCoachConditions(const Server::Trainer& trainer,
                                               const std::vector<Ref<Server::RequestCoachAttribute>>& attributes,
                                               const TraitTypeLookup& traitTypes);
    static bool IsThereACoachThatMatchesAttributes(const std::vector<Ref<Server::Trainer>>* coaches,
                                                   const std::vector<Ref<Server::RequestCoachAttribute>>& attributes,
                                                   const TraitTypeLookup& traitTypes);
    struct TotalCheck {
        bool IsMet = false;
        int Total = 0;
        bool operator==(const TotalCheck&) const = default;
    };
    static TotalCheck CheckTotalCoachCondition(const std::vector<Ref<Server::Trainer>>* trainers,
                                               const Server::RequestCoachTotalCondition& condition,
                                               const TraitTypeLookup& traitTypes);
    static bool CheckTeamCondition(const Server::RequestTeamCondition& requestTeamCondition,
                                   std::optional<int> amountOfCondition);
    /// By team condition type. Two conditions of one type share an entry, met only when both are.
    static OrderedMap<AgentRequestTeamConditionType, TotalCheck>
    GetTeamConditionCheckTable(const std::vector<Ref<Server::RequestTeamCondition>>* teamConditions,
                               const OrderedMap<int, Ref<PlayerExpanded>>* selectedPlayers);
    /// The classes, grade bounds and OVR bounds that the player search starts from.
    static std::optional<std::vector<std::int64_t>>
    GetClassesCondition(const Server::RequestPlayerCondition& condition);
    /// The lower and the upper bound, either of which may be absent.
    using Bounds = std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>;
    static Bounds GetGradeCondition(const Server::RequestPlayerCondition& condition);
    static Bounds GetOvrCondition(const Server::RequestPlayerCondition& condition);
    /// Whether the answer tells that the live-performance data changed.
    static bool CheckResponseLpUpdated(const std::vector<Json>* resources);
    /// From the step's item conditions and the totals chosen for them. A step without item conditions is sent once,
    /// and its quantities match.
    static AgentRepeatInfo GetRepeatInfo(const Server::AgentSubRequest& step,
                                         const OrderedMap<int, Server::AgentSubmitRequest::AgentItem>* selectedItems);

    /// An item serves as material while it has an expiry ahead and is of the code.
    static bool IsMatchingItem(const ItemExpanded& itemExpanded, std::int64_t requiredItemCode,
                               DateTime syncedDateTime);

    // What a finished request gave, and what a failed one gave back.
    /// Whether the card is the one that a player reward names: of its spid, grade and bound state. A reward that does
    /// not say whether its player is bound names no card.
    static bool IsRewardPlayer(const Server::AgentRewardItem& reward, const PlayerExpanded& player);
    /// One entry per reward in order; a player needs the card that it names, an item its static row. Others are logged
    /// and left out.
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

    // The player exchange.
    /// The card an exchange request takes: its first step's first player condition names a spid and a grade, in
    /// either order. None for a request of another shape, or one whose attribute the client does not know.
    static std::optional<PlayerExchangeLookupTableKey>
    ExchangeAgentSummaryToLookupKey(const Server::SpidAgentSummary& summary);
    /// One offer for each request of the expected shape whose first reward is a player, grouped by the card taken.
    static PlayerExchangeLookupTable
    BuildPlayerExchangeLookupTable(const std::vector<Ref<Server::SpidAgentSummary>>& summaries);
    /// By spid: bit g for every grade g at which some offer takes it.
    static OrderedMap<std::int64_t, std::uint32_t>
    BuildExchangeAgentSpIdToGradeMaskDictionary(const PlayerExchangeLookupTable& lookupTable);
    static PlayerExchangeLookupTableKey ExpandedPlayerToPlayerExchangeLookupTableKey(const PlayerExpanded& player);
    /// Never a time-limited card.
    static bool IsPlayerSuitableForExchange(const PlayerExpanded& player, const PlayerExchangeData& exchangeData);
    static bool IsExchangeAvailable(const PlayerExchangeData& exchangeData, const PlayerList& reservePlayers);
    /// The reserve cards that may be handed in: a locked one is kept back, as the server keeps it.
    static PlayerList ExchangeableReservePlayers(const PlayerList& players, DateTime syncedDateTime);
    /// What is left of the stack once the exchange's slots, the one being filled included, have taken their counts
    /// from it. Another stack of the same item keeps all of its own.
    static std::int64_t ExchangeItemAvailableCount(const ItemExpanded& item,
                                                   const OrderedMap<int, Ref<ExchangeMaterialSlotData>>& slots);
    /// The reward card first (when it could be built), then each reward item that the static tables know.
    static std::vector<AgentRewardViewData>
    PrepareExchangeRewardsViewData(const Ref<PlayerExpanded>& rewardExpandedPlayer,
                                   const std::vector<ExchangeItemData>& rewardItems, const IStaticTables& staticItems);
    /// The submitted items that a failed exchange gave back, in the order sent.
    static std::vector<Ref<Server::AgentReturnedItem>>
    GetExchangeAgentRecoveredItems(const Server::AgentSubmitResult& submitResult,
                                   const std::vector<Server::AgentSubmitRequest::AgentItem>* materialItems);
    /// The submitted card unless the server took it. An answer that lists no removed cards at all returned none.
    static PlayerList GetExchangeAgentRecoveredPlayers(const Server::AgentSubmitResult& submitResult,
                                                       const Ref<PlayerExpanded>& materialPlayer);
};

} // namespace VEXO::Game
