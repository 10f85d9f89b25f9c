#pragma once

#include "Engine/Base/DateTime.h"
#include "Game/ConstantData/EventEnums.h"

namespace VEXO::Server {
struct EventInstance;
struct MissionGauges;
} // namespace VEXO::Server

/// The texts of events, missions and guides. All of them are markup.
namespace VEXO::Game {

namespace EventsLocalization {

std::string GetEventRemainingTimeString(const Server::EventInstance& eventData, TimeSpan remainTime,
                                        bool isEventStarted, bool isBurningEvent, TimeSpan burningRemainTime);
std::string EventDateFormat(DateTime inDate);
/// The text, in spite of the name.
std::string GetEventStatusKey(EventEnums::ClientEventStatus eventStatus, const Server::EventInstance& eventData,
                              std::int64_t rewardProgress, std::int64_t rewardTarget);
/// The names of the days on which it runs, in one text.
std::string GetEventWeekDaysKeys(const Server::EventInstance& eventData);
std::string GetHintDescription(const Server::EventInstance& eventInstance);
/// How to take part. None for the kinds that cannot be played here.
std::optional<std::string> GetEventMethod(EventEnums::EventType type);

} // namespace EventsLocalization

namespace MissionLocalization {

struct ListTitle {
    std::string Title;
    std::string PointsLabel;
};

/// When the gauge starts afresh.
std::string GetMissionResetInfoText(const Server::MissionGauges& missionGauges);
ListTitle GetMissionListTitleText(const Server::MissionGauges& missionGauge);

} // namespace MissionLocalization

namespace TutorialLocalization {

std::string GetStepTitle(std::int64_t guideId, std::int64_t stepIndex);
std::string GetStepInfo(std::int64_t guideId, std::int64_t stepIndex);
/// The title above the information, or whichever of them there is.
std::optional<std::string> GetStepText(std::int64_t guideId, std::int64_t stepIndex);

} // namespace TutorialLocalization

} // namespace VEXO::Game
