/*
 * Fills the store registry with the game's states and the flows that act on them, in three steps
 * that the game's initializer calls in the order `AddStores`, `RegisterBootFlowStore`,
 * `AddDerivativeStores`. The order is part of the behaviour: for one action, an entry registered
 * earlier has its turn earlier, across the three steps as well as within each. The configuration
 * must already be in the service locator, as must any service that an entry looks up while it is
 * being registered. Removal is not mirrored here, since the initializer's destructor empties the
 * registry in one call.
 */
#include "App/Stores.h"

#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupFlow.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemFlow.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeFlow.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Audio/AudioClipsState.h"
#include "Game/Store/Audio/AudioFlow.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/Store/Boot/PublisherBootFlows.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationFlow.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Crafting/CraftingResultFlow.h"
#include "Game/Store/Crafting/Preparation/CraftingPreparationFlow.h"
#include "Game/Store/Crests/CrestsFlow.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Diagnostics/DiagnosticsFlow.h"
#include "Game/Store/Events/EventsFlow.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/FeatureSet/FeatureSetFlow.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackFlow.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/Store/Items/ItemOpeningFlow.h"
#include "Game/Store/Items/ItemsFlow.h"
#include "Game/Store/Items/ItemsPreOpenFlow.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Items/MultiOpen/MultiOpenFlow.h"
#include "Game/Store/Items/MultiOpen/MultiOpenState.h"
#include "Game/Store/Jerseys/JerseysFlow.h"
#include "Game/Store/LivePerformance/LivePerformanceFlow.h"
#include "Game/Store/Login/LoginFlow.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/ManagerModeMatch/ManagerModeBeFlow.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchFlow.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/ManagerSelection/ManagerSelectionFlow.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Matchup/MatchLoadingFlow.h"
#include "Game/Store/Matchup/MatchupFlow.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Menu/MenuFlow.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Missions/MissionsFlow.h"
#include "Game/Store/Missions/MissionsState.h"
#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/Notification/NotificationState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/Store/PerformanceMeasure/PerformanceMeasureFlow.h"
#include "Game/Store/PerformanceMeasure/PerformanceMeasureState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsFlow.h"
#include "Game/Store/Pia/PiaFlow.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerCondition/PlayerConditionState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerLock/PlayerLockFlow.h"
#include "Game/Store/PlayerRelease/PlayerReleaseFlow.h"
#include "Game/Store/PlayerRole/PlayerRoleFlow.h"
#include "Game/Store/PlayerSwap/PlayerSwapFlow.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersFlow.h"
#include "Game/Store/Publisher/PublisherFlow.h"
#include "Game/Store/Rank/RankFlow.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"
#include "Game/Store/RankedManagerPreMatch/RankedManagerPreMatchState.h"
#include "Game/Store/RosterUpdate/RosterUpdateFlow.h"
#include "Game/Store/Season/SeasonFlow.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationFlow.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationState.h"
#include "Game/Store/ServerInfo/ServerInfoFlow.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Game/Store/Settings/SettingsState.h"
#include "Game/Store/Shop/ShopFlow.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/Socket/SocketFlow.h"
#include "Game/Store/SquadManagement/SquadManagementFlow.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StartScreen/StartScreenFlow.h"
#include "Game/Store/StartScreen/StartScreenState.h"
#include "Game/Store/StaticData/StaticDataFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Survey/SurveyInfoState.h"
#include "Game/Store/SyncTime/SyncTimeFlow.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TacticsFilter/TacticsFilterState.h"
#include "Game/Store/Team/TeamFlow.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamColor/TeamColorBoostingFlow.h"
#include "Game/Store/TeamInfo/TeamInfoFlow.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"
#include "Game/Store/TeamTactic/TeamTacticStylesState.h"
#include "Game/Store/Trade/TradeFlow.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachHireFlow.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/Store/TransferMarket/FavoritePlayersState.h"
#include "Game/Store/TransferMarket/PopularPlayersFlow.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Game/Store/TransferMarket/TransferMarketSearchFlow.h"
#include "Game/Store/Tutorial/TutorialFlow.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/Store/UserInfo/UserInfoFlow.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/Store/VipSystem/VipSystemFlow.h"
#include "Game/Store/WebMall/WebMallFlow.h"
#include "Game/Store/WebMall/WebMallState.h"

namespace VEXO::App {

using namespace Game;

// Called after `AddStores`, so the boot state and its flow stand behind that whole list,
// background music included. Exactly one boot flow is registered, so the two publishers' boot
// sequences never answer the same action. The choice is made once, at registration: changing `SDK`
// in the configuration afterwards does not swap the flow.
void RegisterBootFlowStore(Core::Store::StoreRegistry& registry) {
    registry.RegisterStores<BootState>();
    // The other branch is a default and not a second test: a value newly added to `SDK` gets that
    // flow until it has a case of its own.
    if (Core::ServiceLocator::Get<GameConfig>().SDK == SDK::Dorvane)
        registry.RegisterFlows<DorvaneBootFlow>();
    else
        registry.RegisterFlows<KalvorBootFlow>();
}

/// Reducers and handlers of one action run in the order of this list.
void AddStores(Core::Store::StoreRegistry& registry) {
    // Audio is split over both ends of this list: `AudioFlow` and `AudioLoadingFlow` are its first
    // flows and `BackgroundAudioFlow` its last. Putting them together would change when sound
    // reacts in relation to everything between. The initializer registers `IAudioManager` only
    // after this function has returned, so nothing here can look it up during registration, only
    // later, when an action arrives.
    registry.RegisterStores<AudioState>();
    registry.RegisterFlows<AudioFlow>();
    registry.RegisterStores<AudioClipsState>();
    registry.RegisterFlows<AudioLoadingFlow>();
    // A flow needs no state beside it, as this one and the next show. Both stand ahead of the
    // static data and the account, so they are handed an action before those are.
    registry.RegisterFlows<DiagnosticsFlow>();
    registry.RegisterFlows<SocketFlow>();
    registry.RegisterStores<StaticDataState>();
    registry.RegisterFlows<StaticDataFlow>();
    registry.RegisterStores<SyncTimeState>();
    registry.RegisterFlows<SyncTimeFlow>();
    registry.RegisterFlows<FeatureSetFlow>();
    registry.RegisterStores<LivePerformanceState>();
    registry.RegisterFlows<LivePerformanceFlow>();
    // This state is also read from outside the flows: after a request whose answer never arrived,
    // the initializer's `ReloadAccountIfLoaded` takes it from the registry and reloads only when
    // it holds an account. The place in the list matters too, since an action that `AccountFlow`,
    // `TeamFlow` and `PlayersFlow` all handle reaches them in that order.
    registry.RegisterStores<AccountState>();
    registry.RegisterFlows<AccountFlow>();
    registry.RegisterStores<NotificationState>();
    registry.RegisterFlows<NotificationFlow>();
    registry.RegisterStores<RosterUpdateState>();
    registry.RegisterFlows<RosterUpdateFlow>();
    registry.RegisterStores<TeamState>();
    registry.RegisterFlows<TeamFlow>();
    registry.RegisterStores<PlayerOvrCalculationState>();
    registry.RegisterFlows<PlayerOvrCalculationFlow>();
    registry.RegisterStores<PlayersState>();
    registry.RegisterFlows<PlayersFlow>();
    registry.RegisterStores<PreviewPlayerInfoState>();
    // The flow is nested in its state's type, so one header brings both and there is no separate
    // flow header to include. `PlayerTooltipState` and `ManagerModeMatchFactState` are registered
    // in the same way.
    registry.RegisterFlows<PreviewPlayerInfoState::Flow>();
    registry.RegisterStores<CrestsState>();
    registry.RegisterFlows<CrestsFlow>();
    registry.RegisterStores<JerseysState>();
    registry.RegisterFlows<JerseysFlow>();
    registry.RegisterStores<LoginState>();
    registry.RegisterFlows<LoginFlow>();
    registry.RegisterStores<PublisherState>();
    registry.RegisterFlows<PublisherFlow>();
    // Without developer tools the initializer dispatches `ServerSelectedAction` itself, as soon as
    // the title screen is up. It starts on that only after all three registration steps, so the
    // entries here are in place by then; a store added later could miss the choice.
    registry.RegisterStores<ServerInfoState>();
    registry.RegisterFlows<ServerInfoFlow>();
    registry.RegisterStores<MenuState>();
    registry.RegisterFlows<MenuFlow>();
    registry.RegisterStores<NewsCenterState>();
    registry.RegisterFlows<NewsCenterFlow>();
    registry.RegisterStores<SecondaryCertificationState>();
    registry.RegisterFlows<SecondaryCertificationFlow>();
    registry.RegisterStores<ClubTeamCreationState>();
    registry.RegisterFlows<ClubTeamCreationFlow>();
    registry.RegisterStores<ManagersState>();
    registry.RegisterStores<ManagerSelectionState>();
    registry.RegisterFlows<ManagerSelectionFlow>();
    registry.RegisterStores<PlayerLock::PlayerLockState>();
    registry.RegisterFlows<PlayerLockFlow>();
    registry.RegisterFlows<PlayersUnlockNotificationsFlow>();
    registry.RegisterStores<VipSystemState>();
    registry.RegisterFlows<VipSystemFlow>();
    // The market's three states go in ahead of its four flows, so all of them are in the registry
    // before the first of those flows is. `TransferMarketFlow` has a call of its own and therefore
    // precedes the three flows that share the next one.
    registry.RegisterStores<TransferMarketState>();
    registry.RegisterStores<TransferMarketPriceState>();
    registry.RegisterStores<FavoritePlayersState>();
    registry.RegisterFlows<TransferMarketFlow>();
    registry.RegisterFlows<TransferMarketSearchFlow, FavoritePlayersFlow, PopularPlayersFlow>();
    registry.RegisterStores<PlayerCompareState>();
    registry.RegisterFlows<PlayerCompareFlow>();
    registry.RegisterStores<PlayerSwapState>();
    registry.RegisterFlows<PlayerSwapFlow>();
    registry.RegisterStores<SquadManagementState>();
    registry.RegisterStores<ModifiedTeamSquadDataState>();
    registry.RegisterFlows<SquadManagementFlow>();
    registry.RegisterStores<RankState>();
    registry.RegisterFlows<RankFlow>();
    registry.RegisterStores<PerformanceMeasureState>();
    registry.RegisterFlows<PerformanceMeasureFlow>();
    registry.RegisterStores<PlayerReleasePopupState>();
    registry.RegisterFlows<PlayerReleaseFlow>();
    registry.RegisterStores<PlayerTooltipState>();
    registry.RegisterFlows<PlayerTooltipState::Flow>();
    registry.RegisterStores<TrainingCoachState>();
    registry.RegisterFlows<TrainingCoachFlow>();
    registry.RegisterStores<SeasonState>();
    registry.RegisterFlows<SeasonFlow>();
    registry.RegisterFlows<PlayerRoleFlow>();
    registry.RegisterFlows<ManagerModeMatchFlow>();
    registry.RegisterStores<EventsState>();
    registry.RegisterFlows<EventsFlow>();
    // An action that several of the item flows handle reaches `ItemsFlow` first, then
    // `ItemOpeningFlow`, `ItemsPreOpenFlow` and `DesignatedPlayerPackFlow`. Each of the three
    // states stands ahead of the flow that shares its name. `MultiOpenFlow` is registered much
    // further down, so its turn comes after all four.
    registry.RegisterStores<ItemsState>();
    registry.RegisterStores<ItemsPreOpenState>();
    registry.RegisterFlows<ItemsFlow>();
    registry.RegisterStores<DesignatedPlayerPackState>();
    registry.RegisterFlows<ItemOpeningFlow>();
    registry.RegisterFlows<ItemsPreOpenFlow>();
    registry.RegisterFlows<DesignatedPlayerPackFlow>();
    registry.RegisterStores<MatchupState>();
    registry.RegisterFlows<MatchupFlow>();
    registry.RegisterStores<MatchupPlayersState>();
    registry.RegisterStores<TacticsFilterState>();
    registry.RegisterStores<TrainingCoachManagementPopupState>();
    registry.RegisterFlows<TrainingCoachManagementPopupFlow>();
    registry.RegisterStores<CraftingPreparationState>();
    registry.RegisterFlows<CraftingPreparationFlow>();
    registry.RegisterStores<CraftingResultState>();
    registry.RegisterFlows<CraftingResultFlow>();
    // Here the flow precedes the state, unlike in most pairs of this list: whatever the flow does
    // while it is being registered cannot count on finding `TeamTacticStylesState`.
    registry.RegisterFlows<TeamTacticDataFlow>();
    registry.RegisterStores<TeamTacticStylesState>();
    registry.RegisterFlows<TrainingCoachHireFlow>();
    registry.RegisterStores<TrainingCoachAssignmentState>();
    registry.RegisterFlows<TrainingCoachAssignmentFlow>();
    registry.RegisterStores<TrainingCoachFiltersState>();
    registry.RegisterStores<TrainingCoachGrowthState>();
    registry.RegisterStores<PersonalTacticsState>();
    registry.RegisterFlows<PersonalTacticsFlow>();
    registry.RegisterStores<ManagerModeMatchFactState>();
    registry.RegisterFlows<ManagerModeMatchFactState::Flow>();
    registry.RegisterStores<ManagerModeRankScreensState>();
    registry.RegisterStores<ManagerModeSwappedPlayersState>();
    registry.RegisterStores<MissionsState>();
    registry.RegisterFlows<MissionsFlow>();
    // This list has no settings state to go with the flow. `SettingsDerivativeState` is registered
    // by `AddDerivativeStores`, and so comes after it.
    registry.RegisterFlows<SettingsFlow>();
    registry.RegisterStores<InGameClubState>();
    registry.RegisterFlows<InGameClubFlow>();
    registry.RegisterStores<RankedManagerHudState>();
    registry.RegisterFlows<RankedManagerHudFlow>();
    // Apart from the multi-open pair in the middle, this block puts six states ahead of the four
    // flows for team colours, user info, team info and the team details menu. All six are
    // therefore registered before `TeamColorBoostingFlow`, the first of the four.
    // `OpposingTeamColorBoostingFlow` follows further down, so an action that both colour flows
    // handle reaches it second.
    registry.RegisterStores<TeamColorBoostingState>();
    registry.RegisterStores<TeamInfoTeamColorBoostingState>();
    registry.RegisterStores<ManagerModeOpponentTeamColorBoostingState>();
    registry.RegisterStores<MultiOpenState>();
    registry.RegisterFlows<MultiOpenFlow>();
    registry.RegisterStores<UserInfoState>();
    registry.RegisterStores<TeamInfoState>();
    registry.RegisterStores<TeamDetailsMenuState>();
    registry.RegisterFlows<TeamColorBoostingFlow>();
    registry.RegisterFlows<UserInfoFlow>();
    registry.RegisterFlows<TeamInfoFlow>();
    registry.RegisterFlows<TeamDetailsMenuFlow>();
    registry.RegisterStores<SurveyInfoState>();
    registry.RegisterFlows<SurveyInfoFlow>();
    registry.RegisterStores<TradeState>();
    registry.RegisterFlows<TradeFlow>();
    registry.RegisterStores<AgentSystemState>();
    registry.RegisterFlows<AgentSystemFlow>();
    registry.RegisterStores<PlayerExchangeState>();
    registry.RegisterFlows<PlayerExchangeFlow>();
    registry.RegisterStores<WebMallState>();
    registry.RegisterFlows<WebMallFlow>();
    registry.RegisterStores<OpposingTeamColorBoostingState>();
    registry.RegisterFlows<OpposingTeamColorBoostingFlow>();
    registry.RegisterStores<PlayerConditionState>();
    registry.RegisterStores<AgentPlayerSelectPopupState>();
    registry.RegisterFlows<AgentPlayerSelectPopupFlow>();
    registry.RegisterStores<UgcState>();
    registry.RegisterFlows<UgcFlow>();
    registry.RegisterFlows<PiaFlow>();
    // Stands far behind `ManagerModeMatchFlow`, so an action that both handle goes to the match
    // flow first, and to the item, match-up and tactics flows before it comes here.
    registry.RegisterFlows<ManagerModeBeFlow>();
    registry.RegisterStores<TutorialState>();
    registry.RegisterFlows<TutorialFlow>();
    registry.RegisterStores<ShopState>();
    registry.RegisterFlows<ShopFlow>();
    registry.RegisterStores<RankedManagerPreMatchState>();
    registry.RegisterFlows<RankedManagerPreMatchFlow>();
    registry.RegisterStores<StartScreenState>();
    registry.RegisterFlows<StartScreenFlow>();
    registry.RegisterFlows<MatchLoadingFlow>();
    registry.RegisterStores<CouponState>();
    registry.RegisterFlows<CouponFlow>();
    // After everything else, so that the music changes once the rest has answered the same action.
    registry.RegisterFlows<BackgroundAudioFlow>();
    // Only a state follows the music, so `BackgroundAudioFlow` stays the last flow of this
    // function. A new flow belongs above it, or the music would change before that flow has had
    // its turn.
    registry.RegisterStores<UserInfoScreenState>();
}

// The last of the three steps, and the only one without flows. Because it runs after the others,
// the plain states stand earlier in the order: `TeamColorBoostingState`, for instance, has its
// turn before `TeamColorBoostingDerivativeState` when one action touches both. Calling this before
// `AddStores` would turn that round. The opposing team's colours, the VIP system, the team info's
// colours and the crafting preparation are paired by name in the same way, so a new derivative
// state belongs here and not beside its counterpart.
void AddDerivativeStores(Core::Store::StoreRegistry& registry) {
    registry.RegisterStores<CurrentTeamDerivativeState>();
    registry.RegisterStores<SettingsDerivativeState>();
    registry.RegisterStores<TeamColorBoostingDerivativeState>();
    registry.RegisterStores<OpposingTeamColorBoostingDerivativeState>();
    registry.RegisterStores<VipSystemDerivativeState>();
    registry.RegisterStores<ShopUpdatesNotificationsDerivativeState>();
    registry.RegisterStores<CurrentTeamInfoDerivativeState>();
    registry.RegisterStores<TeamInfoTeamColorBoostingDerivativeState>();
    registry.RegisterStores<MatchDerivativeState>();
    registry.RegisterStores<CraftingPreparationDerivativeState>();
}

} // namespace VEXO::App
