/*
 * Fills the service locator with the feature clients, one shared instance for each type, so that
 * callers fetch a client by its type instead of building one. Most lines use `Emplace`, which
 * names just the concrete class; one client goes in under an interface. A client derived from
 * `BaseApi` gets its `RestProvider` from the same locator at the time of a call, so the provider
 * has to be there before the first request rather than before this function runs.
 */
#include "Game/Rest/ApiClients.h"

#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Crafting/CraftingApi.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Rest/Pia/PiaApi.h"
#include "Game/Rest/Player/PlayerApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/StaticData/StaticDataApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Rest/Trade/TradeApi.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Rest/UserInfo/UserInfoApi.h"
#include "Game/Rest/WebMall/WebMallApi.h"

namespace VEXO::Game {

// A new feature client needs its own line here, even when it shares a header with another, as
// `ClubHouseApi` and `InGameClubApi` do. `ClientLogApi` is not among them: it holds a connection
// and a version of its own and has to be initialized.
void RegisterApiClients() {
    Core::ServiceLocator::Emplace<ServerInfoApi>();
    Core::ServiceLocator::Emplace<PatchApi>();
    // Registered under `IPiaApi`, so a lookup has to name the interface and not `PiaApi`.
    Core::ServiceLocator::Register<IPiaApi>(MakeRef<PiaApi>());
    Core::ServiceLocator::Emplace<LoginApi>();
    Core::ServiceLocator::Emplace<AccountApi>();
    Core::ServiceLocator::Emplace<TeamApi>();
    Core::ServiceLocator::Emplace<TeamInfoApi>();
    Core::ServiceLocator::Emplace<PlayerApi>();
    Core::ServiceLocator::Emplace<PlayerLockApi>();
    Core::ServiceLocator::Emplace<PlayerRoleApi>();
    Core::ServiceLocator::Emplace<LivePerformanceApi>();
    Core::ServiceLocator::Emplace<MatchupApi>();
    Core::ServiceLocator::Emplace<RankModeApi>();
    Core::ServiceLocator::Emplace<ItemsApi>();
    Core::ServiceLocator::Emplace<ShopApi>();
    Core::ServiceLocator::Emplace<VipSystemApi>();
    Core::ServiceLocator::Emplace<CouponApi>();
    Core::ServiceLocator::Emplace<WebMallApi>();
    Core::ServiceLocator::Emplace<MissionsApi>();
    Core::ServiceLocator::Emplace<EventsApi>();
    Core::ServiceLocator::Emplace<NewsCenterApi>();
    Core::ServiceLocator::Emplace<SurveyApi>();
    Core::ServiceLocator::Emplace<TutorialApi>();
    Core::ServiceLocator::Emplace<UserInfoApi>();
    Core::ServiceLocator::Emplace<ClubHouseApi>();
    Core::ServiceLocator::Emplace<InGameClubApi>();
    Core::ServiceLocator::Emplace<AgentApi>();
    Core::ServiceLocator::Emplace<TrainingCoachApi>();
    Core::ServiceLocator::Emplace<TradeApi>();
    Core::ServiceLocator::Emplace<CraftingApi>();
    Core::ServiceLocator::Emplace<TransferApi>();
    Core::ServiceLocator::Emplace<StaticDataApi>();
    Core::ServiceLocator::Emplace<StaticDataApiWrapper>();
}

} // namespace VEXO::Game
