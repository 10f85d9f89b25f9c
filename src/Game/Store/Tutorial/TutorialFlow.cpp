#include "Game/Store/Tutorial/TutorialFlow.h"

#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Handlers/Tutorial/TutorialHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TutorialPopups.h"
#include "Game/Rest/Tutorial/TutorialApi.h"
#include "Game/SQL/Players/PlayersSqlApi.h"
#include "Game/Store/Jerseys/JerseysActions.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/Store/Tutorial/TutorialService.h"
#include "Game/Store/Tutorial/TutorialState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;

template <class Trigger>
void TutorialFlow::ShowOn(const char* tutorialName, GuidePlayType playType) {
    Register<Trigger>([this, tutorialName, playType] { ShowTutorial(tutorialName, playType).Forget(); });
}

void TutorialFlow::OnActivated() {
    using enum GuidePlayType;
    ConnectToResource<TutorialGuideUpdatedAction, TutorialState, Ref<Server::MPlayGuide>>(
        Server::ResourceEnums::MPlayGuide, &TutorialState::GuideStatus);
    Register<TutorialGuideUpdatedAction>(&TutorialFlow::PreFetchPlayers);

    ShowOn<PlayerManagementScreenUpdateFinished>("PlayerRegistration", Forced);
    ShowOn<ClubTeamMainMenuScreenUpdateFinished>("MainScreenClubTeam", Forced);
    ShowOn<FantasyTeamMainMenuScreenUpdateFinished>("MainScreenFantasyTeam", Forced);
    ShowOn<ManagerModePreMatchScreenUpdateFinished>("PlayerConditions", Forced);
    ShowOn<PlayerBuyPopupScreenUpdateFinishedAction>("PlayerBuyPopup", Forced);
    ShowOn<PlayerSellPopupScreenUpdateFinishedAction>("PlayerSellPopup", Forced);
    ShowOn<JerseysTabOpenedAction>("UniformSelection", Forced);
    ShowOn<PlayerBuyPopupHelpButtonClickedAction>("PlayerBuyPopup", Select);
    ShowOn<PlayerSellPopupHelpButtonClickedAction>("PlayerSellPopup", Select);
    ShowOn<PlayerManagementHelpButtonPressedAction>("PlayerRegistration", Select);
}

Task<> TutorialFlow::ShowTutorial(std::string tutorialName, GuidePlayType playType) {
    const auto& guideList = ServiceLocator::Get<TutorialRegistry>().GetGuideData(tutorialName).GuideList;
    auto guides = TutorialHandler::GetGuidesForTutorial(guideList, GetState<TutorialState>(), playType);
    if (!guides.empty())
        co_await ShowGuides(std::move(guides), playType);
    Dispatch(TutorialGuideFinishedAction{});
}

Task<> TutorialFlow::ShowGuides(std::vector<TutorialGuideInfo> guides, GuidePlayType playType) {
    const Core::Inject<TutorialApi> api;
    const CancellationToken token = FlowCancellationToken();
    // However the guides end, refused, failed or cancelled with the flow, the backdrop goes with them: left alone
    // over the screen it would take every tap and the back key for good.
    const auto blackscreen = TutorialService::ShowBlackscreen();
    co_await WaitWhile(IsNavigating, token);

    for (const auto& guide : guides) {
        TutorialGuideTelemetryData telemetry{
            .Id = guide.GuideId, .GuidePlayType = playType, .StartTime = DateTime::Now()};
        api->SendTutorialGuideStart(telemetry).Send().Forget();
        const bool wasShown = co_await TutorialService::DisplayGuide(guide);
        token.ThrowIfCancellationRequested();
        if (!wasShown)
            break;
        telemetry.FinishTime = DateTime::Now();
        api->SendTutorialGuideFinish(telemetry).Send().Forget();
        CountAsSeen(guide.GuideId);
    }

    // The backdrop has done its work once no step is left on display, whatever lies over it: a popup opened while
    // the guides ran is above it in the history but under it on the screen, where no tap reaches it, so it could
    // never be closed for the backdrop to come on top. One that was refused, or closed by a change of screen, is gone.
    const auto isDoneOrGone = [&blackscreen] {
        return !blackscreen.IsOpen() || (!IsNavigating() && !TutorialService::IsStepOpen());
    };
    co_await WaitUntil(isDoneOrGone, token);
    if (blackscreen.IsOpen())
        TutorialService::HideBlackscreen();
}

void TutorialFlow::CountAsSeen(std::int64_t guideId) {
    const Ref<Server::MPlayGuide>& status = GetState<TutorialState>().GuideStatus;
    if (!status || std::ranges::find(status->Guides, guideId) != status->Guides.end())
        return;
    auto seen = MakeRef<Server::MPlayGuide>(*status);
    seen->Guides.push_back(guideId);
    Dispatch(TutorialGuideUpdatedAction{seen});
}

Task<std::optional<TutorialPlayersPreFetchedAction>> TutorialFlow::PreFetchPlayers() {
    if (!GetState<TutorialState>().PlayerManagementPreFetchedDataMap->empty())
        co_return std::nullopt;

    const CancellationToken signedIn = FlowCancellationToken();
    const Core::Inject<PlayersSqlApi> sql;
    const bool isLpTableReady = GetState<LivePerformanceState>().IsLpTableReady;
    const auto& samples = TutorialConstants::PlayersSpidsUsedInManagementTutorial;
    const std::vector spids(samples.begin(), samples.end());
    const auto histories = co_await sql->ReadPlayerClubHistories(PlayersHandler::SpidsToPlayerIds(spids));
    const auto rows = co_await sql->ReadPlayersFromDatabase(spids, isLpTableReady);
    // A logout while the database was read has emptied the static tables.
    signedIn.ThrowIfCancellationRequested();

    constexpr auto grade = TutorialConstants::PlayerManagementPlayersGrade;
    const auto craftReward = GetState<StaticDataState>().PlayerCraftReward->at(std::to_string(grade));
    TutorialPlayersPreFetchedAction fetched;
    for (const auto spid : spids) {
        const auto row = std::ranges::find(rows, spid, [](const auto& player) { return player->SpId; });
        const auto history = histories.find(PlayersHandler::SpidToPlayerId(spid));
        // The samples read before a missing one are kept; the guide shows the others as absent.
        if (row == rows.end() || history == histories.end()) {
            Loggers::DefaultLogger.LogError("The database lacks the tutorial's player " + std::to_string(spid) + ".");
            break;
        }
        fetched.Players.try_emplace(spid, TutorialPlayerManagementPreFetchedData{
                                              TransferMarketHandler::CreateDummyPlayerBySpId(spid, grade, *craftReward),
                                              *row, history->second});
    }
    if (fetched.Players.empty())
        co_return std::nullopt;
    co_return fetched;
}

} // namespace VEXO::Game
