#include "Game/Store/Boot/BaseBootFlow.h"

#include "Core/Database/DatabaseProvider.h"
#include "Core/SocketIO/SocketIOProvider.h"
#include "Core/UI/ApplicationActions.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Platform.h"
#include "Engine/Device/Device.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Rest/StaticData/StaticDataApi.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootState.h"
#include "Game/Store/Boot/CdnManifest.h"
#include "Game/Store/Boot/ClientVersion.h"
#include "Game/Store/Boot/LoadingLadder.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationActions.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Managers/ManagersActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Pia/PiaActions.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/Trade/TradeActions.h"

#include <fmt/format.h>

#include <utility>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::Store::AnyAction;

constexpr TimeSpan RetryPause = 1_s;

/// The index by person is for searches, which only the hub offers; until it is there a search reads every row and
/// finds the same. It is built once the hub has been shown, so that the taps that lead there never wait behind it on
/// the database's first connection.
Task<> IndexPlayersForSearches() {
    try {
        co_await ServiceLocator::Get<PlayersSqlApi>().IndexByPlayer();
    } catch (const OperationCanceled&) {
        // The connection closed first; the next loading indexes the next copy.
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogWarning(std::string("The players' copy was not indexed: ") + error.what());
    }
}

bool IsDiskFull(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FileError& fileError) {
        return fileError.IsDiskFull;
    } catch (...) {
        return false;
    }
}

/// Whether a ranked match is still being played; if so, it is in `MatchupState` afterwards.
Task<bool> LoadMatchInPlay() {
    auto& api = ServiceLocator::Get<MatchupApi>();
    const auto match = co_await api.RequestMatchState();
    if (!match || match->State != MatchServerState::InMatchPlay)
        co_return false;
    co_return (co_await api.RequestCurrentMatchInformation()).IsSuccess;
}

/// Empty for a side that has a full line-up.
std::string PositionInfo(const Ref<Server::MatchSide>& side, const std::string& sideName) {
    constexpr std::size_t fullLineUp = 11;
    if (!side || !side->Squad)
        return "there_is_not_positions_in_" + sideName;
    const auto& positions = side->Squad->Positions;
    if (positions.size() >= fullLineUp)
        return {};
    std::string info = fmt::format("positions_length_{}_in_{}", positions.size(), sideName);
    for (const auto& position : positions)
        info += "_" + position->Id.value_or("");
    return info;
}

std::string InvalidReason(const MatchupPlayersState& sides) {
    const std::string ours = PositionInfo(sides.OurSide, "left_side");
    return ours.empty() ? PositionInfo(sides.OpponentSide, "right_side") : ours;
}

/// A handler that moves the ladder on, for the action with which a rung ends.
auto ClimbTo(float progress) {
    return [progress] { return ServerDataLoadingProgressAction{progress}; };
}

} // namespace

void BaseBootFlow::OnActivated() {
    Register<ServerInfoInitializedAction>([this] {
        if (_gameConfig->SDK != SDK::Dorvane)
            Dispatch(BootStartedAction{});
    });
    Register<AppVersionCheckingRequestedAction>(&BaseBootFlow::OnAppVersionCheckingRequested);
    Register(&BaseBootFlow::OnAppVersionCheckingUpdateRequired);

    Register<InitializationRequestedAction>([this] { return RunLoadingStep(OnInitializationRequested()); });
    Register<StaticDataLoadingRequestedAction>([] { return StaticDataLoadingProgressAction{0}; });
    Register([this](const StaticDataLoadingProgressAction& action) {
        return RunLoadingStep(OnStaticDataLoadingProgress(action));
    });
    Register<StaticDataLoadingFinishedAction>([] { return ServerDataLoadingRequestedAction{}; });

    Register<ServerDataLoadingRequestedAction>(ClimbTo(Rung::Account));
    Register(
        [this](const ServerDataLoadingProgressAction& action) { return RunLoadingStep(ClimbRung(action.Progress)); });
    Register<ManagersStoreDataPreloadedAction>(ClimbTo(Rung::CrestsJerseys));
    Register<CrestsJerseysStoreDataPreLoadedAction>(ClimbTo(Rung::PresetFormations));
    Register<PresetFormationsLoadedAction>(ClimbTo(Rung::RankedModes));
    Register<BlacklistedPlayersReceivedAction>(ClimbTo(Rung::WebMall));
    Register<TradeStatusUpdatedAction>([this] {
        if (IsWaitingForTradeStatus())
            Dispatch(ServerDataLoadingProgressAction{Rung::PrivacyAgreement});
    });
    Register<TradeStatusCheckFinishedAction>([this] {
        if (!IsWaitingForTradeStatus())
            return;
        Loggers::DefaultLogger.LogError("Failed to load the trade status");
        Dispatch(BootFailedAction{});
    });
    Register<PiaAgreementTimeUpdatedAction>(ClimbTo(Rung::FinalCheck));

    // An error in the first routing fails the loading, which offers another try, rather than leave its screen up.
    Register<BootCompletedAction>([this] { return RunLoadingStep(OnBootCompleted()); });
    Register<RosterUpdateFinishedAction>([this] { return FinishOn(ScreenNames::GameModeSelectionScreen); });
    Register<BootFinishedAction>([this] { _copyAwaitsIndex = true; });
    Register<BootFinishedReenteringRankedManagerModeAction>([this] {
        _copyAwaitsIndex = true;
        // The match's loading screen is the first rest after the loading.
        Platform::ReleaseIdleCode();
        Platform::ReleaseFreedMemoryNow();
    });
    Register<FantasyTeamMainMenuOpenAnimationFinished, ClubTeamMainMenuOpenAnimationFinished>([this] {
        if (!std::exchange(_copyAwaitsIndex, false))
            return;
        IndexPlayersForSearches().Forget();
        // Most of the code that the loading ran does not run again. Its pages are let go only now: the first screens'
        // code would otherwise be mapped back page by page while they are built, and the mappings read meanwhile.
        Platform::ReleaseIdleCode();
        // The loading's replies and tables are gone, and left their room free in the heaps, most of it in the
        // workers', where the next screen could not use it. Trimming holds each heap's lock in turn, which the hub's
        // first screens would wait for, so it waits until they are built.
        Platform::ReleaseFreedMemoryNow();
    });
    // The loading asks for a logout only when it cannot go on, so declining must not leave the user waiting.
    Register<LogoutCanceledAction, LogoutFailedAction>([this] {
        if (Screens().GetTopScreenName() == ScreenNames::DataPreloadingScreen)
            Dispatch(BootFailedAction{});
    });
    Register<LogoutSuccessfulAction>(&BaseBootFlow::OnLogoutSuccessful);
}

Task<> BaseBootFlow::ShowScreen(std::string screenName, std::string nextName) {
    const CancellationToken session = FlowCancellationToken();
    while (!co_await Screens().NavigateAwait(screenName, /*cleanHistoryOnOpen=*/true))
        co_await NextFrame(session);
    if (!nextName.empty())
        Screens().BuildSharedSlicesAhead({nextName});
}

std::string BaseBootFlow::GetLoginScreenName() const {
    return ScreenNames::LoginScreen + (_gameConfig->SDK == SDK::None ? "" : EnumName(_gameConfig->SDK));
}

Task<AnyAction> BaseBootFlow::OnAppVersionCheckingRequested() {
    if (_gameConfig->SDK == SDK::None || _gameConfig->SkipVersionChecking)
        co_return AppVersionCheckingCompletedAction{};
    try {
        const auto version = co_await ServiceLocator::Get<PatchApi>().GetClientVersion();
        // A reply with nothing to judge the version by is told and asked again, as a failure is, so the start goes on.
        if (!version)
            throw FormatError("Failed to fetch app version data");
        if (ClientVersion::IsUpdateRequired(*version))
            co_return AppVersionCheckingUpdateRequiredAction{version};
        co_return AppVersionCheckingCompletedAction{};
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogWarning(error.what());
    }
    co_await ShowErrorAndPause("$M_COMMON_SERVER_INFO_ERROR");
    co_return AppVersionCheckingRequestedAction{};
}

Task<AnyAction> BaseBootFlow::OnAppVersionCheckingUpdateRequired(AppVersionCheckingUpdateRequiredAction action) {
    const Server::ClientVersionResponse& version = *action.AppVersionData;
    const std::string storeKey = ClientVersion::StoreKey(*_gameConfig);
    const std::string storeAddress = ClientVersion::StoreAddress(version, storeKey);
    if (storeAddress.empty())
        Loggers::DefaultLogger.LogError("URL not provided for store " + storeKey);
    while (!storeAddress.empty() && Device::InternetReachability() == Device::Reachability::NotReachable)
        co_await ShowErrorAndPause("$$M_COMMON_NETWORK_ERROR");

    co_await WaitForNavigationAvailable();
    co_await OpenPopup(
        GenericInfoPopupConfig{
            .PopupDescription =
                LocalizeKey("M_BOOT_FLOW_PATCH_NEW_VERSION", {version.CliVersion, version.MinimumVersion}),
            .ConfirmButtonText = "$M_BOOT_FLOW_PATCH_NEW_VERSION_BUTTON",
            .ShowGenericTitle = false,
            .EnabledButtons = InfoButtons::Confirm,
            .DoNotCheckNavigateBack = true,
        },
        PopupStrategy::HideAndKeepInHistory);
    if (!storeAddress.empty())
        Device::OpenStorePage(storeAddress);
    co_return Core::UI::ApplicationQuitConfirmedAction{};
}

Task<> BaseBootFlow::ShowErrorAndPause(std::string description) {
    const CancellationToken session = FlowCancellationToken();
    co_await WaitForNavigationAvailable();
    co_await OpenPopup(GenericInfoPopupConfig::Message(std::move(description)));
    co_await Delay(RetryPause, session);
}

Task<AnyAction> BaseBootFlow::ClimbRung(float progress) {
    // A rung whose data came ahead ends at once, and the next would run inside the same dispatch, each rung inside the
    // last; the replies that arrive meanwhile would wait until the last rung had handed its records in.
    if (progress > Rung::Account) {
        const CancellationToken session = FlowCancellationToken();
        co_await AfterWaitingEvents();
        session.ThrowIfCancellationRequested();
    }
    co_return co_await LoadingLadder::RunRung(progress, _ahead ? &*_ahead : nullptr);
}

/// A step that outlives its session ends without an action, whatever its outcome.
Task<AnyAction> BaseBootFlow::RunLoadingStep(Task<AnyAction> step) {
    const CancellationToken session = FlowCancellationToken();
    bool isDiskFull = false;
    try {
        AnyAction next = co_await std::move(step);
        co_return session.IsCancellationRequested() ? AnyAction() : next;
    } catch (...) {
        session.ThrowIfCancellationRequested();
        if (IsDestroyed())
            throw;
        isDiskFull = IsDiskFull(std::current_exception());
        Loggers::DefaultLogger.LogError("Loading failed: " + MessageOf(std::current_exception()));
        // A full disk may have failed the players' copy first, and what read beside it after.
        if (const std::exception_ptr copyFailure = TakePlayersCopyFailure())
            isDiskFull = isDiskFull || IsDiskFull(copyFailure);
    }
    if (isDiskFull)
        co_await OpenPopup(GenericInfoPopupConfig::Message("$M_SEVER_ERROR_MESSAGE_6"));
    co_return BootFailedAction{};
}

/// The players' copy goes on on the database's first connection while the loading reads the shipped tables on the
/// second, and the loading waits for it only before its end. A copy that an earlier loading left is waited for, and its
/// failure, which closes the database, taken before the database is opened anew: closed under this loading's reads or
/// after its unpacking, it would leave them all unconnected.
Task<> BaseBootFlow::OpenDatabase() {
    auto& database = ServiceLocator::Get<Core::Database::IDatabaseProvider>();
    if (_playersCopy && !_playersCopy->IsCompleted()) {
        try {
            co_await *_playersCopy;
        } catch (...) {
            // Taken below; the loading that started it has ended.
        }
    }
    TakePlayersCopyFailure();
    if (!database.IsInitialized())
        co_await database.Initialize();
    if (database.IsConnected())
        co_return;
    database.Connect();
    _playersCopy = ServiceLocator::Get<PlayersSqlApi>().CloneDB(database.InMemoryDBPath());
}

/// Left connected after a failed copy, the database would make the next loading skip it.
std::exception_ptr BaseBootFlow::TakePlayersCopyFailure() {
    if (!_playersCopy || !_playersCopy->IsCompleted() || _playersCopy->IsSucceeded())
        return nullptr;
    std::exception_ptr failure;
    try {
        std::exchange(_playersCopy, std::nullopt)->GetResult();
    } catch (...) {
        failure = std::current_exception();
    }
    ServiceLocator::Get<Core::Database::IDatabaseProvider>().CloseConnection();
    return failure;
}

Task<> BaseBootFlow::WaitForPlayersCopy() {
    if (_playersCopy && !_playersCopy->IsCompleted()) {
        try {
            co_await *_playersCopy;
        } catch (...) {
            // Taken below.
        }
    }
    if (const std::exception_ptr failure = TakePlayersCopyFailure())
        std::rethrow_exception(failure);
}

/// Neither the CDN's manifest, the static tables nor the account's reply need the database, so they load while it is
/// unpacked, if it is not yet, and its players copied; the small manifest and the tables are asked for first, so that a
/// server answering one at a time does not keep them behind a large account. The database's failure is told before
/// theirs: a full disk would fail both.
Task<AnyAction> BaseBootFlow::OnInitializationRequested() {
    // The code of the title, the patching and the login is done with, and the loading runs other code.
    Platform::ReleaseIdleCode();
    _databaseOpening = OpenDatabase();
    Task<> cdn = InitializeCdn();
    _ahead.emplace();
    std::exception_ptr cdnFailure;
    try {
        co_await std::move(cdn);
    } catch (...) {
        cdnFailure = std::current_exception();
    }
    if (cdnFailure) {
        co_await WaitForDatabase();
        std::rethrow_exception(cdnFailure);
    }
    co_return StaticDataLoadingRequestedAction{};
}

/// The ladder after it reads the database, which is open once this step has ended.
Task<AnyAction> BaseBootFlow::OnStaticDataLoadingProgress(StaticDataLoadingProgressAction action) {
    if (action.Progress > 0)
        co_return StaticDataLoadingFinishedAction{};
    // The CDN's step has succeeded; the tables and the database are all that can still fail before the account's rung.
    if (_ahead)
        _ahead->SendServerReads(_databaseOpening ? *_databaseOpening : CompletedTask(), FlowCancellationToken());
    auto asked = _ahead ? _ahead->TakeStaticTables() : std::nullopt;
    const auto bulk = co_await (asked ? std::move(*asked) : ServiceLocator::Get<StaticDataApi>().FetchStaticDataBulk());
    co_await WaitForDatabase();
    LoadingLadder::Require(bulk, "static");
    co_return StaticDataLoadingProgressAction{1};
}

Task<> BaseBootFlow::WaitForDatabase() {
    if (auto opening = std::exchange(_databaseOpening, std::nullopt))
        co_await *opening;
}

/// The status is also pushed and asked for later, which must not start the routing again.
bool BaseBootFlow::IsWaitingForTradeStatus() const {
    return GetState<BootState>().BootProgress == Rung::TradeStatus;
}

Task<AnyAction> BaseBootFlow::OnBootCompleted() {
    co_await WaitForPlayersCopy();
    // Every first screen rates cards, the suggested clubs' among them, and the rating formulas are read from the
    // database as the static data arrives, which a busy machine may not have handed in yet.
    const auto ratings = [this]() -> const PlayerOvrCalculationState& { return GetState<PlayerOvrCalculationState>(); };
    co_await WaitUntil(
        [&] { return !ratings().PositionAttributeFormulas.empty() || !ratings().FormulasFailure.empty(); },
        FlowCancellationToken());
    if (ratings().PositionAttributeFormulas.empty())
        throw FormatError("The rating formulas could not be read: " + ratings().FormulasFailure);
    const Ref<Server::Account> account = GetState<AccountState>().Account;
    if (!account || account->Name.empty())
        co_return FinishOn(ScreenNames::UserAccountNameCreationScreen);

    const CancellationToken session = FlowCancellationToken();
    const bool isMatchInPlay = co_await LoadMatchInPlay();
    session.ThrowIfCancellationRequested();
    if (isMatchInPlay) {
        if (const AnyAction reentry = co_await ReenterMatch())
            co_return reentry;
    }

    // The server's records, since the expanded teams may still be on their way from the database.
    const auto teams = GetState<TeamState>().ServerTeams;
    if (!teams || teams->empty() || teams->front()->State == TeamExpanded::NoTeamString) {
        Dispatch(LoadPrechosenTeamsInformationAction{});
        // The boot ends here too: the club's creation is a screen of the game, after which no loading follows.
        co_return BootFinishedAction{};
    }
    if (account->Roster && account->Roster->IsLatestRosterSeason == false)
        co_return RosterUpdateRequestedAction{account->Roster};
    co_return FinishOn(ScreenNames::GameModeSelectionScreen);
}

Task<AnyAction> BaseBootFlow::ReenterMatch() {
    const Ref<Server::Match> match = GetState<MatchupState>().CurrentMatch;
    if (!match || !match->Home || !match->Away || GetState<AccountState>().Account->Id.empty()) {
        const auto& log = ServiceLocator::Get<ClientLogApi>();
        log.SendLog(log.DescribeClient(
            {{"type", "invalid_manager_mode_data"}, {"reason", InvalidReason(GetState<MatchupPlayersState>())}}));
        co_return LogoutRequestedAction{};
    }

    Dispatch(ChangeGameModeAction{{GameMode::FantasyTeam, /*ReenteringManagerMode=*/true}});
    const auto isLost = [this] {
        return GetState<MatchupPlayersState>().DataProcessingFailed || !GetState<MatchupState>().CurrentMatch;
    };
    co_await WaitUntil([=, this] { return GetState<MatchupPlayersState>().DataProcessed || isLost(); },
                       FlowCancellationToken());
    if (isLost())
        co_return std::nullopt;
    ShowScreen(ScreenNames::MatchLoadingScreen).Forget();
    co_return BootFinishedReenteringRankedManagerModeAction{};
}

BootFinishedAction BaseBootFlow::FinishOn(std::string screenName) {
    ShowScreen(std::move(screenName)).Forget();
    return {};
}

void BaseBootFlow::OnLogoutSuccessful() {
    // Handlers that the cancellation wakes must find their session over.
    Reset();
    ServiceLocator::Get<Core::Rest::RestProvider>().CancelAll();
    Registry().Reset();
    ServiceLocator::Get<Core::SocketIOProvider>().Disconnect().Forget();
    // Forced, since no screen of the game can stay without its data.
    Screens().Navigate(GetLoginScreenName(), /*cleanHistoryOnOpen=*/true, PopupStrategy::Keep, /*force=*/true);
    Dispatch(SessionResetAction{});
}

} // namespace VEXO::Game
