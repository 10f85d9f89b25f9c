/*
 * Builds a signed-in client without screens: a seeded club on a test server, the services that the
 * stores and flows work with, and a chosen set of those stores and flows. The constructor wires
 * everything up but fetches nothing; SignIn loads the static data and then the account, and
 * ReloadAccount repeats the account part alone. Tests read the outcome from the stores, while
 * toasts and API errors are collected in lists of the fixture instead of being shown.
 */
#include "tests/Support/ClubTest.h"

#include "Core/Rest/Decorators.h"
#include "Core/UI/LoadingOverlayService.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/ApiClients.h"
#include "Game/Rest/StaticData/StaticDataApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayerOvrCalculationFlow.h"
#include "Game/Store/Players/PlayersFlow.h"
#include "Game/Store/StaticData/StaticDataFlow.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeFlow.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamFlow.h"
#include "Game/Store/Team/TeamState.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestDatabase.h"

namespace VEXO::Tests {

using namespace Game;
using Core::ServiceLocator;
using Core::Rest::RestProvider;

namespace {

// Toast is a template parameter, so any type that can be brace-initialised from a string and a
// bool will do.
template <class Toast>
struct ToastRecorder final : INotificationManager {
    explicit ToastRecorder(std::vector<Toast>& toasts) : Toasts(toasts) {}

    // The task returned is already complete, so a caller that awaits the notification goes on at
    // once.
    Task<> ShowNotificationAwaitable(std::string notification, bool isSuccess) override {
        Toasts.push_back({std::move(notification), isSuccess});
        return CompletedTask();
    }
    void EnableSystemNotifications(bool) override {}

    // Held by reference: the list belongs to the fixture and must outlive each call made to this
    // recorder.
    std::vector<Toast>& Toasts;
};

struct ErrorRecorder final : IApiErrorHandler {
    explicit ErrorRecorder(std::vector<ApiError>& errors) : Errors(errors) {}

    Task<> HandleError(ApiError apiError) override {
        Errors.push_back(std::move(apiError));
        return CompletedTask();
    }

    std::vector<ApiError>& Errors;
};

} // namespace

ClubTest::ClubTest() : user(SeedClub(server)) {
    OpenTestDatabase();
    ServiceLocator::Emplace<Localization>();
    ServiceLocator::Emplace<Core::DataBroker>();
    ServiceLocator::Emplace<Core::UI::LoadingOverlayService>();
    // Needs the seeded user: its authorization becomes a default header, so requests such as the
    // one for "/account" need not name the account themselves.
    ServiceLocator::Emplace<RestProvider>(server.Url(), 30_s,
                                          Core::Rest::RestDecorators{MakeRef<Core::Rest::DataBrokerDecorator>()})
        .SetDefaultRequestHeader("Authorization", user.Authorization());
    ServiceLocator::Register<INotificationManager>(MakeRef<ToastRecorder<Toast>>(toasts));
    ServiceLocator::Register<IApiErrorHandler>(MakeRef<ErrorRecorder>(apiErrors));
    ServiceLocator::Emplace<FeatureSetHandler>();
    ServiceLocator::Emplace<PlayerOvrCalculator>();
    RegisterApiClients();

    // LivePerformanceState, LoginState and MenuState are registered as state only, with no flow of
    // their own among those below.
    registry.RegisterStores<StaticDataState, SyncTimeState, LivePerformanceState, TeamState, PlayerOvrCalculationState,
                            PlayersState, LoginState, MenuState>();
    registry.RegisterFlows<StaticDataFlow, SyncTimeFlow, TeamFlow, PlayerOvrCalculationFlow, PlayersFlow>();
}

ClubTest::~ClubTest() {
    registry.UnregisterAll();
}

void ClubTest::SignIn() {
    // A failed assertion returns from this method only, so the feature set and the account are
    // then left unloaded, while the calling test runs on.
    ASSERT_TRUE(Await(ServiceLocator::Get<StaticDataApi>().FetchStaticDataBulk()).IsSuccess);
    // Reads the feature set out of the store, so the bulk fetch has to come first.
    ServiceLocator::Get<FeatureSetHandler>().Initialize(StateOf<StaticDataState>().FeatureSet);
    registry.Dispatch(StaticDataLoadingFinishedAction{});
    ReloadAccount();
}

void ClubTest::ReloadAccount() {
    // The reply is checked only for success; its content is looked up in the stores, as Cards
    // does.
    ASSERT_TRUE(Await(GetResult(ServiceLocator::Get<RestProvider>().SendGetAsync("/account"))).IsSuccess);
    Settle();
}

const PlayerList& ClubTest::Cards() const {
    return StateOf<PlayersState>().Cards();
}

} // namespace VEXO::Tests
