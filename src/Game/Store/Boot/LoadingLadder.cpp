#include "Game/Store/Boot/LoadingLadder.h"

#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/Strings.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Rest/Shop/ShopApi.h"
#include "Game/Rest/StaticData/StaticDataApi.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/Rest/WebMall/WebMallApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Boot/SelectionPreloads.h"
#include "Game/Store/Pia/PiaActions.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/Trade/TradeActions.h"

namespace VEXO::Game::LoadingLadder {
namespace {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Progress = ServerDataLoadingProgressAction;

constexpr int NoShopVersion = -1;

Core::Store::StoreRegistry& Stores() {
    return ServiceLocator::Get<Core::Store::StoreRegistry>();
}

Task<AnyAction> LoadAccount(ApiTask<> account) {
    Require(co_await std::move(account), "account");
    co_return Progress{Rung::Tutorial};
}

template <class Action>
Task<AnyAction> Loaded(Task<Action> loading) {
    co_return co_await std::move(loading);
}

template <class Action>
std::optional<Task<AnyAction>> TakeOnce(std::optional<Task<Action>>& loading) {
    if (!loading)
        return std::nullopt;
    return Loaded(*std::exchange(loading, std::nullopt));
}

Task<AnyAction> LoadTutorial() {
    Require(co_await ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh(), "tutorial");
    co_return Progress{Rung::Managers};
}

Task<AnyAction> LoadManagers() {
    co_return co_await PreloadManagersStoreData();
}

Task<AnyAction> LoadCrestsJerseys() {
    co_return co_await PreloadCrestsJerseysStoreData();
}

Task<PresetFormationsLoadedAction> ReadPresetFormations() {
    co_return PresetFormationsLoadedAction{co_await ServiceLocator::Get<TeamSqlApi>().GetPresetFormations()};
}

Task<AnyAction> LoadPresetFormations() {
    co_return co_await ReadPresetFormations();
}

Task<AnyAction> LoadRankedModes() {
    auto& api = ServiceLocator::Get<RankModeApi>();
    Require(co_await api.GetGroupRankModeInfo(), "ranked league");
    Require(co_await api.GetGroupRankManagerInfo(), "manager league");
    Require(co_await api.GetGroupRank2VS2Info(), "2 vs 2 league");
    Require(co_await api.GetGroupRankManagerSeasonInfo(), "season");
    co_return Progress{Rung::Shop};
}

Task<AnyAction> LoadShop() {
    auto& accountApi = ServiceLocator::Get<AccountApi>();
    const auto partner = Stores().GetState<PublisherState>().AccountInfo.Dorvane;
    const auto tokens = co_await accountApi.DwTokenRefresh(
        {partner.OpenId, partner.AccessToken, partner.Pf, partner.PayToken, partner.PfKey});
    Require(tokens, "payment token");
    Stores().Dispatch(PubZoneIdUpdatedAction{std::to_string(tokens.Data->ZoneId)});
    // The balance may fail, but after a logout the next call must not go out.
    const auto balance = co_await accountApi.GetMobileCash();
    if (balance.Error && balance.Error->Cause && IsCancellation(balance.Error->Cause))
        throw OperationCanceled{};
    Require(co_await ServiceLocator::Get<ShopApi>().GetShop(NoShopVersion), "shop");
    co_return Progress{Rung::BlacklistedPlayers};
}

Task<AnyAction> LoadBlacklistedPlayers() {
    const auto result = co_await ServiceLocator::Get<TeamApi>().GetBlacklistedPlayers();
    Require(result, "blacklisted players");
    co_return BlacklistedPlayersReceivedAction{result.Data};
}

Task<AnyAction> LoadWebMall() {
    auto& api = ServiceLocator::Get<WebMallApi>();
    Require(co_await api.GetWebMallInfo(), "WebMall");
    co_await api.GetVisitedEventTabs();
    co_return Progress{Rung::ClubHouse};
}

Task<AnyAction> LoadClubHouse() {
    co_await ServiceLocator::Get<ClubHouseApi>().PostClubHouse();
    co_return Progress{Rung::TradeStatus};
}

Task<AnyAction> LoadTradeStatus() {
    co_return TradeStatusCheckRequestedAction{};
}

Task<AnyAction> CheckOwnedPlayers() {
    const std::string missingIds = Strings::Join(Stores().GetState<PlayersState>().PlayersMissingFromDB, ", ");
    if (missingIds.empty())
        co_return BootCompletedAction{};

    const Ref<Server::Account> account = Stores().GetState<AccountState>().Account;
    ServiceLocator::Get<ClientLogApi>().SendPlayerStaticDataNullLog(account ? account->Owner : "", missingIds);
    auto notice = GenericInfoPopupConfig::Message("$STATICDATA_PLAYER_NULL");
    notice.ShowGenericTitle = false;
    co_await ServiceLocator::Get<Core::UI::IScreenManager>().OpenPopup(notice);
    throw FormatError("Some players data is missing from the database: " + missingIds);
}

Task<AnyAction> LoadPrivacyAgreement() {
    const SDK sdk = ServiceLocator::Get<GameConfig>().SDK;
    if (PiaHandler::IsPiaEnabled(Stores().GetState<PublisherState>().AccountInfo, sdk))
        co_return PiaAgreementUpdateRequestedAction{};
    co_return co_await CheckOwnedPlayers();
}

constexpr std::pair<float, Task<AnyAction> (*)()> Rungs[] = {
    {Rung::Tutorial, LoadTutorial},
    {Rung::Managers, LoadManagers},
    {Rung::CrestsJerseys, LoadCrestsJerseys},
    {Rung::PresetFormations, LoadPresetFormations},
    {Rung::RankedModes, LoadRankedModes},
    {Rung::Shop, LoadShop},
    {Rung::BlacklistedPlayers, LoadBlacklistedPlayers},
    {Rung::WebMall, LoadWebMall},
    {Rung::ClubHouse, LoadClubHouse},
    {Rung::TradeStatus, LoadTradeStatus},
    {Rung::PrivacyAgreement, LoadPrivacyAgreement},
};

} // namespace

Ahead::Ahead()
    : _staticTables(ServiceLocator::Get<StaticDataApi>().FetchStaticDataBulk({}, _staticTablesRelease.GetTask())),
      _account(ServiceLocator::Get<AccountApi>().GetAccount(_release.GetTask())) {}

std::optional<ApiTask<>> Ahead::TakeStaticTables() {
    if (!_staticTablesRelease.TrySetResult())
        return std::nullopt;
    return _staticTables;
}

std::optional<ApiTask<>> Ahead::TakeAccount() {
    // The account's cards are asked of the database as the release resumes its handler, and these queue behind them.
    if (!_release.TrySetResult())
        return std::nullopt;
    _managers = PreloadManagersStoreData();
    _crestsJerseys = PreloadCrestsJerseysStoreData();
    _presetFormations = ReadPresetFormations();
    return _account;
}

std::optional<Task<AnyAction>> Ahead::TakeRung(float threshold) {
    if (threshold == Rung::Managers)
        return TakeOnce(_managers);
    if (threshold == Rung::CrestsJerseys)
        return TakeOnce(_crestsJerseys);
    if (threshold == Rung::PresetFormations)
        return TakeOnce(_presetFormations);
    return std::nullopt;
}

Task<AnyAction> RunRung(float progress, Ahead* ahead) {
    if (progress <= Rung::Account) {
        auto asked = ahead ? ahead->TakeAccount() : std::nullopt;
        return LoadAccount(asked ? std::move(*asked) : ServiceLocator::Get<AccountApi>().GetAccount());
    }
    for (const auto& [threshold, load] : Rungs) {
        if (progress <= threshold) {
            if (auto asked = ahead ? ahead->TakeRung(threshold) : std::nullopt)
                return std::move(*asked);
            return load();
        }
    }
    return CheckOwnedPlayers();
}

void Require(const ApiResult<>& result, const std::string& dataName) {
    if (!result.IsSuccess)
        throw FormatError("Failed to load " + dataName + " data");
}

} // namespace VEXO::Game::LoadingLadder
