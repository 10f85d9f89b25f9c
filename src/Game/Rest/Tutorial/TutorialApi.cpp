#include "Game/Rest/Tutorial/TutorialApi.h"

#include "Game/GameConfig.h"
#include "Server/TutorialRecords.h"

namespace VEXO::Game {
namespace {

void FillTelemetryData(Server::BaseTutorialGuideRequest& request, std::optional<GuidePlayType> playType) {
    const auto& config = Core::ServiceLocator::Get<GameConfig>();
    request.AppVersion = config.AppVersion;
    request.ResVersion = config.ResVersion;
    if (playType)
        request.FiredBy = static_cast<int>(*playType);
}

} // namespace

ApiTask<Server::ExtendedBaseResponse> TutorialApi::RequestTutorialStateRefresh(std::optional<ReadAhead> ahead) {
    return GetResult<Server::ExtendedBaseResponse>(PushGet("/m/playguide", ahead));
}

ApiRequest<> TutorialApi::SendTutorialGuideStart(const TutorialGuideTelemetryData& guide) {
    Server::StartTutorialGuideRequest body;
    FillTelemetryData(body, guide.GuidePlayType);
    return As(Provider().PushPostAsync(Path("/m/playguide/start/{}", guide.Id), body).AsReport());
}

ApiRequest<Server::ExtendedBaseResponse> TutorialApi::SendTutorialGuideFinish(const TutorialGuideTelemetryData& guide) {
    Server::FinishTutorialGuideRequest body;
    FillTelemetryData(body, guide.GuidePlayType);
    if (guide.StartTime && guide.FinishTime)
        body.LengthMilliseconds = (*guide.FinishTime - *guide.StartTime).WholeMilliseconds();
    return As<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/m/playguide/end/{}", guide.Id), body).AsReport());
}

} // namespace VEXO::Game
