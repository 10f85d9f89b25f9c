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

#include <array>

namespace VEXO::Game::LoadingLadder {
namespace {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Progress = ServerDataLoadingProgressAction;

constexpr int NoShopVersion = -1;

Core::Store::StoreRegistry& Stores() {
    return ServiceLocator::Get<Core::Store::StoreRegistry>();
}

/// The server's reads of the rungs after the database's, in the ladder's order.
enum class Read {
    Tutorial,
    RankedLeague,
    ManagerLeague,
    League2Vs2,
    ManagerSeason,
    Balance,
    Shop,
    BlacklistedPlayers,
    WebMall,
    VisitedEventTabs,
};
constexpr std::size_t ReadCount = static_cast<std::size_t>(Read::VisitedEventTabs) + 1;

template <class Reply>
ApiTask<> AsEnvelope(ApiTask<Reply> call) {
    co_return co_await std::move(call);
}

ApiTask<> Send(Read read, std::optional<ReadAhead> ahead) {
    auto& rankedModes = ServiceLocator::Get<RankModeApi>();
    switch (read) {
    case Read::Tutorial:
        return AsEnvelope(ServiceLocator::Get<TutorialApi>().RequestTutorialStateRefresh(std::move(ahead)));
    case Read::RankedLeague:
        return rankedModes.GetGroupRankModeInfo(std::move(ahead));
    case Read::ManagerLeague:
        return rankedModes.GetGroupRankManagerInfo(std::move(ahead));
    case Read::League2Vs2:
        return rankedModes.GetGroupRank2VS2Info(std::move(ahead));
    case Read::ManagerSeason:
        return rankedModes.GetGroupRankManagerSeasonInfo(std::move(ahead));
    case Read::Balance:
        return ServiceLocator::Get<AccountApi>().GetMobileCash(std::move(ahead));
    case Read::Shop:
        return ServiceLocator::Get<ShopApi>().GetShop(NoShopVersion, std::move(ahead));
    case Read::BlacklistedPlayers:
        return AsEnvelope(ServiceLocator::Get<TeamApi>().GetBlacklistedPlayers(std::move(ahead)));
    case Read::WebMall:
        return ServiceLocator::Get<WebMallApi>().GetWebMallInfo(std::move(ahead));
    case Read::VisitedEventTabs:
        return ServiceLocator::Get<WebMallApi>().GetVisitedEventTabs(std::move(ahead));
    }
    throw ArgumentError("Unknown read of the loading.");
}

} // namespace

class ServerReadsAhead {
public:
    /// What the static tables are asked for with, so that the reads can follow their answer.
    ReadAhead ForStaticTables(Task<> tablesReleased) const {
        return Hearing(std::move(tablesReleased), _tablesAnswered);
    }
    /// What the account is asked for with, so that the reads can follow its answer.
    ReadAhead ForAccount(Task<> accountReleased) const { return Hearing(std::move(accountReleased), _accountAnswered); }

    /// Sends the reads, from the first, once every step before the account's rung can no longer fail the loading and
    /// the account has been answered: the static tables' answer is a success, the database is open and the session
    /// goes on. So none of them goes out where the ladder would not have come to it, but neither do they wait until the
    /// static tables are stored and the account's records handed in. A read that does not succeed, the balance too,
    /// ends them, and so does a rung that came to a read before it was sent; the rungs send the rest in turn.
    static Task<> SendInOrder(std::shared_ptr<ServerReadsAhead> reads, Task<> databaseOpened,
                              CancellationToken session) {
        // The payment token of the Dorvane edition changes the server, so the balance and the rest follow it in turn.
        const bool isTokenAChange = ServiceLocator::Get<GameConfig>().SDK == SDK::Dorvane;
        const std::size_t end = isTokenAChange ? static_cast<std::size_t>(Read::Balance) : ReadCount;
        bool isGoing = co_await reads->_tablesAnswered.GetTask() && co_await IsSucceeded(std::move(databaseOpened)) &&
                       co_await reads->_accountAnswered.GetTask();
        for (std::size_t index = 0; isGoing && index < end && !reads->_isOver; ++index) {
            if (session.IsCancellationRequested())
                co_return;
            Held& held = reads->_held.at(index);
            const CompletionSource<bool> answered;
            held.Call = Send(Read(index), Hearing(held.Release.GetTask(), answered));
            isGoing = co_await answered.GetTask();
        }
    }

    /// True the first time only, so that the reads are set going once.
    bool StartOnce() { return !std::exchange(_isStarted, true); }

    /// The read sent ahead, its records handed to the stores now; none if it was not sent, and then none after it is.
    std::optional<ApiTask<>> Take(Read read) {
        Held& held = _held.at(static_cast<std::size_t>(read));
        if (!held.Call) {
            _isOver = true;
            return std::nullopt;
        }
        held.Release.TrySetResult();
        return std::exchange(held.Call, std::nullopt);
    }

private:
    struct Held {
        CompletionSource<> Release;
        std::optional<ApiTask<>> Call;
    };

    static ReadAhead Hearing(Task<> released, CompletionSource<bool> answered) {
        return {std::move(released), [answered](bool isSuccess) { answered.TrySetResult(isSuccess); }};
    }

    static Task<bool> IsSucceeded(Task<> task) {
        try {
            co_await std::move(task);
        } catch (...) {
            // The step that waits for it tells its failure.
            co_return false;
        }
        co_return true;
    }

    CompletionSource<bool> _tablesAnswered;
    CompletionSource<bool> _accountAnswered;
    std::array<Held, ReadCount> _held;
    bool _isStarted = false;
    bool _isOver = false;
};

namespace {

/// The read that was sent ahead, or else sent now.
ApiTask<> Take(const std::shared_ptr<ServerReadsAhead>& reads, Read read) {
    auto asked = reads ? reads->Take(read) : std::nullopt;
    return asked ? std::move(*asked) : Send(read, std::nullopt);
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

using Reads = std::shared_ptr<ServerReadsAhead>;

Task<AnyAction> LoadTutorial(Reads reads) {
    Require(co_await Take(reads, Read::Tutorial), "tutorial");
    co_return Progress{Rung::Managers};
}

Task<AnyAction> LoadManagers(Reads) {
    co_return co_await PreloadManagersStoreData();
}

Task<AnyAction> LoadCrestsJerseys(Reads) {
    co_return co_await PreloadCrestsJerseysStoreData();
}

Task<PresetFormationsLoadedAction> ReadPresetFormations() {
    co_return PresetFormationsLoadedAction{co_await ServiceLocator::Get<TeamSqlApi>().GetPresetFormations()};
}

Task<AnyAction> LoadPresetFormations(Reads) {
    co_return co_await ReadPresetFormations();
}

Task<AnyAction> LoadRankedModes(Reads reads) {
    Require(co_await Take(reads, Read::RankedLeague), "ranked league");
    Require(co_await Take(reads, Read::ManagerLeague), "manager league");
    Require(co_await Take(reads, Read::League2Vs2), "2 vs 2 league");
    Require(co_await Take(reads, Read::ManagerSeason), "season");
    co_return Progress{Rung::Shop};
}

Task<AnyAction> LoadShop(Reads reads) {
    const auto tokens = co_await ServiceLocator::Get<AccountApi>().DwTokenRefresh(
        Stores().GetState<PublisherState>().AccountInfo.Dorvane);
    Require(tokens, "payment token");
    Stores().Dispatch(PubZoneIdUpdatedAction{std::to_string(tokens.Data->ZoneId)});
    // The balance may fail, but after a logout the next call must not go out.
    const auto balance = co_await Take(reads, Read::Balance);
    if (balance.Error && balance.Error->Cause && IsCancellation(balance.Error->Cause))
        throw OperationCanceled{};
    Require(co_await Take(reads, Read::Shop), "shop");
    co_return Progress{Rung::BlacklistedPlayers};
}

Task<AnyAction> LoadBlacklistedPlayers(Reads reads) {
    const auto result = co_await Take(reads, Read::BlacklistedPlayers);
    Require(result, "blacklisted players");
    co_return BlacklistedPlayersReceivedAction{
        std::static_pointer_cast<Server::BlockedPlayerInfo>(result.Data.Shared())};
}

Task<AnyAction> LoadWebMall(Reads reads) {
    Require(co_await Take(reads, Read::WebMall), "WebMall");
    co_await Take(reads, Read::VisitedEventTabs);
    co_return Progress{Rung::ClubHouse};
}

Task<AnyAction> LoadClubHouse(Reads) {
    co_await ServiceLocator::Get<ClubHouseApi>().PostClubHouse();
    co_return Progress{Rung::TradeStatus};
}

Task<AnyAction> LoadTradeStatus(Reads) {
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

Task<AnyAction> LoadPrivacyAgreement(Reads) {
    const SDK sdk = ServiceLocator::Get<GameConfig>().SDK;
    if (PiaHandler::IsPiaEnabled(Stores().GetState<PublisherState>().AccountInfo, sdk))
        co_return PiaAgreementUpdateRequestedAction{};
    co_return co_await CheckOwnedPlayers();
}

constexpr std::pair<float, Task<AnyAction> (*)(Reads)> Rungs[] = {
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
    : _serverReads(std::make_shared<ServerReadsAhead>()),
      _staticTables(ServiceLocator::Get<StaticDataApi>().FetchStaticDataBulk(
          {}, _serverReads->ForStaticTables(_staticTablesRelease.GetTask()))),
      _account(ServiceLocator::Get<AccountApi>().GetAccount(_serverReads->ForAccount(_release.GetTask()))) {}

void Ahead::SendServerReads(Task<> databaseOpened, CancellationToken session) {
    if (_serverReads->StartOnce())
        ServerReadsAhead::SendInOrder(_serverReads, std::move(databaseOpened), std::move(session)).Forget();
}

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
    // The steps before have succeeded; this start is the static step's, unless that step did not start them.
    SendServerReads(CompletedTask(), {});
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
            return load(ahead ? ahead->ServerReads() : nullptr);
        }
    }
    return CheckOwnedPlayers();
}

void Require(const ApiResult<>& result, const std::string& dataName) {
    if (!result.IsSuccess)
        throw FormatError("Failed to load " + dataName + " data");
}

} // namespace VEXO::Game::LoadingLadder
