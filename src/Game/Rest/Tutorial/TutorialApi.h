#pragma once

#include "Engine/Base/DateTime.h"
#include "Game/Rest/Api.h"
#include "Game/Tutorial/TutorialGuideInfo.h"

namespace VEXO::Game {

/// One showing of a guide.
struct TutorialGuideTelemetryData {
    std::int64_t Id = 0;
    std::optional<Game::GuidePlayType> GuidePlayType;
    std::optional<DateTime> StartTime;
    std::optional<DateTime> FinishTime;
};

/// Reads which guides the user has seen, and reports each guide's start and end.
class TutorialApi final : public BaseApi {
public:
    ApiTask<Server::ExtendedBaseResponse> RequestTutorialStateRefresh(std::optional<ReadAhead> ahead = {});
    ApiRequest<> SendTutorialGuideStart(const TutorialGuideTelemetryData& guide);
    ApiRequest<Server::ExtendedBaseResponse> SendTutorialGuideFinish(const TutorialGuideTelemetryData& guide);
};

} // namespace VEXO::Game
