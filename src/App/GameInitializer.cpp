#include "App/GameInitializer.h"

#include "App/Stores.h"
#include "Core/Cdn/CdnProvider.h"
#include "Core/CrashReport/CrashReportProvider.h"
#include "Core/DataBroker/DataBroker.h"
#include "Core/Database/DatabaseProvider.h"
#include "Core/Network/NetworkHandler.h"
#include "Core/Rest/Decorators.h"
#include "Core/Rest/RestProvider.h"
#include "Core/SocketIO/SocketIOProvider.h"
#include "Core/UI/ApplicationActions.h"
#include "Core/UI/InputProvider.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/LoadingViews.h"
#include "Core/UI/PauseNotificator.h"
#include "Core/UI/ScreenManager.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Audio/LocalSettings.h"
#include "Game/Cdn/AudioRegistries.h"
#include "Game/Cdn/LabelsDownloader.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ErrorHandling/ApiErrorHandler.h"
#include "Game/ErrorHandling/ErrorHandlingInstaller.h"
#include "Game/ErrorHandling/ItemsApiErrorHandler.h"
#include "Game/ErrorHandling/UncertainOutcomeNotice.h"
#include "Game/GameConfig.h"
#include "Game/GameInfo.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/TeamColor/TeamColorBoosting.h"
#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Localization/DatabaseLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/Rest/ApiClients.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/SQL/AgentSystem/AgentSystemSqlApi.h"
#include "Game/SQL/ClubTeamCreation/ClubTeamCreationSqlApi.h"
#include "Game/SQL/Crafting/CraftingSqlApi.h"
#include "Game/SQL/Jersey/JerseySqlApi.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/SQL/TransferMarket/TransferMarketSqlApi.h"
#include "Game/Sdk/AnalyticsSdkAdapter.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Matchup/LiveMatch.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/Audio/AudioManager.h"
#include "Game/UI/Common/EmptyScreen.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/ScrollableListPopup.h"
#include "Game/UI/Notifications/NotificationManager.h"
#include "Sdk/Local/LocalPlatform.h"
#include "Sdk/Mox.h"

namespace VEXO::App {
namespace {

using namespace Game;
using Core::ServiceLocator;
using Core::Store::StoreRegistry;

constexpr TimeSpan RestTimeout = 30_s;

/// Creates a `Service` and registers it as an `Interface`.
template <class Interface, class Service, class... Arguments>
Service& RegisterAs(Arguments&&... arguments) {
    const auto service = MakeRef<Service>(std::forward<Arguments>(arguments)...);
    ServiceLocator::Register<Interface>(service);
    return *service;
}

void RegisterHandlers() {
    ServiceLocator::Emplace<Core::VexNetwork::NetworkHandler>();
    ServiceLocator::Emplace<FeatureSetHandler>();
    ServiceLocator::Emplace<PlayerOvrCalculator>();
    ServiceLocator::Emplace<PiaHandler>();
    ServiceLocator::Emplace<TutorialRegistry>(TutorialRegistry::Load());
}

/// Gives the node that holds the screens.
Node RegisterScreens() {
    UI::EmptyScreen::StandInForUnbuiltScreens(ServiceLocator::Emplace<Core::UI::ScreensRegistry>());
    const auto& screenManager = RegisterAs<Core::UI::IScreenManager, Core::UI::ScreenManager>();
    ServiceLocator::Emplace<Core::UI::PopupManager>();
    ServiceLocator::Emplace<UI::HintManager>();
    ServiceLocator::Emplace<UI::ScrollableListPopupManager>();
    ServiceLocator::Emplace<Core::UI::SpinnersPool>();
    ServiceLocator::Emplace<Core::UI::LoadingOverlayService>();
    Template::Load("LoadingOverlay").Instantiate(screenManager.Root());
    return screenManager.Root();
}

/// A loaded account's holdings may have changed by a request whose answer never arrived. Before the boot has loaded
/// it, there is nothing to correct, and the static tables that its records need may be missing.
/// Whether the client holds what the server holds: there is nothing to reload when no one is signed in.
Task<bool> ReloadAccountIfLoaded() {
    const bool isSignedIn = ServiceLocator::Get<Core::Rest::RestProvider>()
                                .GetDefaultRequestHeader(Core::Rest::RestProvider::AuthorizationHeader)
                                .has_value();
    if (!isSignedIn || !ServiceLocator::Get<StoreRegistry>().GetState<AccountState>().Account.Get())
        co_return true;
    co_return (co_await ServiceLocator::Get<AccountApi>().ReloadAccount()).IsSuccess;
}

void RegisterCdn(const GameConfig& config) {
    ServiceLocator::Register(
        Core::Cdn::CdnProvider::Create(config.CdnMaxConcurrentRequests, config.CdnMemoryLimitToUseCacheInGb));
    ServiceLocator::Emplace<Core::Cdn::ContentBundles>();
    ServiceLocator::Emplace<GameInfoUtil>();
    ServiceLocator::Emplace<AssetPreloadLabelsRegistry>(AssetPreloadLabelsRegistry::Load());
    ServiceLocator::Emplace<BackgroundMusicRegistry>(BackgroundMusicRegistry::Load());
    ServiceLocator::Emplace<SoundEffectsRegistry>(SoundEffectsRegistry::Load());
}

void RegisterSqlApis() {
    ServiceLocator::Emplace<ClubTeamCreationSqlApi>();
    ServiceLocator::Emplace<PlayersSqlApi>();
    ServiceLocator::Emplace<TeamSqlApi>();
    ServiceLocator::Register<IPlayerQueries>(ServiceLocator::GetShared<PlayersSqlApi>());
    ServiceLocator::Register<ITeamQueries>(ServiceLocator::GetShared<TeamSqlApi>());
    ServiceLocator::Emplace<JerseySqlApi>();
    ServiceLocator::Emplace<TransferMarketSqlApi>();
    ServiceLocator::Emplace<CraftingSqlApi>();
    ServiceLocator::Emplace<AgentSystemSqlApi>();
    ServiceLocator::Emplace<AutocompletePlayersName>();
    ServiceLocator::Emplace<PlayerSearchFilterLimits>();
}

void RegisterNetworkApis() {
    RegisterApiClients();
    ServiceLocator::Emplace<ClientLogApi>();
}

void SetupErrorHandling() {
    RegisterAs<IUncertainOutcomeNotice, UncertainOutcomeNotice>();
    RegisterAs<IApiErrorHandler, ApiErrorHandler>();
    ServiceLocator::Emplace<ErrorHandlingInstaller>();
}

Task<> ShowFirstScreenWhenReady() {
    // The title comes first, so that a failure's popup has a screen to lie on.
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    co_await screens.NavigateAwait(ScreenNames::TitleScreen);
    if (const auto& config = ServiceLocator::Get<GameConfig>(); config.DeveloperTools)
        co_await screens.NavigateAwait(ScreenNames::ServerSelectionScreen);
    else
        ServiceLocator::Get<StoreRegistry>().Dispatch(ServerSelectedAction{config.DefaultServer});
}

} // namespace

GameInitializer::GameInitializer(Ref<GameConfig> config) {
    if (Instance) {
        Loggers::DefaultLogger.LogError("GameInitializer duplication detected! This should never happen.");
        return;
    }
    Instance = this;
    ServiceLocator::Register(config);
    AnalyticsSdkAdapter::InitializeAnalytics();
    _subscriptions.push_back(Sdk::Mox::Instance().Attach(MakeRef<Sdk::LocalPlatform>(config->DefaultServer)));
    RegisterHandlers();
    const Node screensRoot = RegisterScreens();
    RegisterServices();
    RegisterSqlApis();
    RegisterNetworkApis();
    AddStores(ServiceLocator::Get<StoreRegistry>());
    RegisterBootFlowStore(ServiceLocator::Get<StoreRegistry>());
    AddDerivativeStores(ServiceLocator::Get<StoreRegistry>());
    AddAudioManager();
    RegisterAs<INotificationManager, UI::NotificationManager>(screensRoot);
    SetupErrorHandling();
    ForwardApplicationEvents();
    ShowFirstScreenWhenReady().Forget();
}

GameInitializer::~GameInitializer() {
    if (Instance != this)
        return;
    Instance = nullptr;
    // Views go first and services last, so that each still finds what it uses while it ends.
    ServiceLocator::Unregister<ErrorHandlingInstaller>();
    ServiceLocator::Unregister<IAudioManager>();
    Stage::Clear();
    _subscriptions.clear();
    ServiceLocator::Get<StoreRegistry>().UnregisterAll();
    FrameLoop::Shutdown();
    if (auto& database = ServiceLocator::Get<Core::Database::IDatabaseProvider>(); database.IsConnected())
        database.CloseConnection();
    ServiceLocator::ResetServices();
    AnalyticsSdkAdapter::DisposeAnalytics();
}

void GameInitializer::RegisterServices() {
    ServiceLocator::Emplace<ColorTheme>();
    ServiceLocator::Emplace<LocalSettings>();
    ServiceLocator::Register(CreateManagerModeLoop());
    ServiceLocator::Emplace<Core::DataBroker>();
    ServiceLocator::Emplace<StoreRegistry>();
    ServiceLocator::Emplace<Core::SocketIOProvider>();
    RegisterAs<Core::UI::IInputProvider, Core::UI::InputProvider>();
    ServiceLocator::Emplace<Core::CrashReportProvider>();
    RegisterCdn(ServiceLocator::Get<GameConfig>());
    // Flows ask it whether the server may still turn out to have carried out what they asked.
    ServiceLocator::Emplace<Core::Rest::UncertainOutcomeDecorator>(ReloadAccountIfLoaded);
    ServiceLocator::Emplace<Core::Rest::RestProvider>(
        ServiceLocator::Get<GameConfig>().DefaultServer, RestTimeout,
        Core::Rest::RestDecorators{MakeRef<Core::Rest::DataBrokerDecorator>(),
                                   ServiceLocator::GetShared<Core::Rest::UncertainOutcomeDecorator>()});
    // The database is the same whoever signs in, so it is unpacked while the game starts and the title, the patching
    // and the login go by; a failure is left to the loading, which unpacks again and tells it.
    RegisterAs<Core::Database::IDatabaseProvider, Core::Database::KeyedDatabaseProvider>().InitializeAhead();
    // The general texts are first read at the title, the clubs' and leagues' names in the game-mode selection's
    // first frame; they are read meanwhile too.
    auto& localization = ServiceLocator::Emplace<Localization>();
    using enum LocalizationTables;
    localization.ReadAhead({MLanguageString, LanguageString, TeamNames, LeagueNames});
    _subscriptions.push_back(LocalizedText::ResolveLayoutKeys(localization));
    ServiceLocator::Emplace<DatabaseLocalization>();
    ServiceLocator::Emplace<TeamColorBoosting>();
    ServiceLocator::Emplace<TeamColorBoostingCalculator>();
    RegisterAs<IItemsApiErrorHandler, ItemsApiErrorHandler>();
}

void GameInitializer::AddAudioManager() {
    UI::AudioManager* manager = Node::Create("AudioManager", Node::Canvas()).AddComponent<UI::AudioManager>().Get();
    // The scene owns it; the registration only points at it, and is withdrawn before the scene goes.
    ServiceLocator::Register<IAudioManager>(Ref<IAudioManager>(std::shared_ptr<IAudioManager>(manager, [](auto*) {})));
}

void GameInitializer::ForwardApplicationEvents() {
    Node::Create("PauseNotificator", Node::Canvas()).AddComponent<Core::UI::PauseNotificator>();
    _subscriptions.push_back(Device::FocusChanged().Subscribe([](bool hasFocus) {
        ServiceLocator::Get<StoreRegistry>().Dispatch(Core::UI::ApplicationFocusAction{hasFocus});
    }));
}

} // namespace VEXO::App
