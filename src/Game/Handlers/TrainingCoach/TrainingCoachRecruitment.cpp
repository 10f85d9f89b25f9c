/*
 * Words the time left and decides, frame by frame, when an expired slate is exchanged, remembering
 * the last reset time it acted on.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachRecruitment.h"

namespace VEXO::Game {

KeyedText TrainingCoachRecruitment::RemainingTimeText(TimeSpan remaining) {
    const int hours = remaining.Hours();
    const int minutes = remaining.Minutes();
    if (hours == 0 && minutes == 0)
        return {"$TR_COACH_RECRUIT_REMAIN_TIME_SEC", {}};
    // Zero minutes are kept beside hours: 2:00:30 gives "2" and "0".
    if (hours != 0)
        return {"$TR_COACH_RECRUIT_REMAIN_TIME_HOUR", {std::to_string(hours), std::to_string(minutes)}};
    return {"$TR_COACH_RECRUIT_REMAIN_TIME_MINUTE", {std::to_string(minutes)}};
}

RecruitmentSlateClock::Step RecruitmentSlateClock::OnFrame(std::optional<DateTime> resetAt, DateTime now,
                                                           bool hasNextSlate) {
    if (!resetAt || *resetAt > now || _handledResetAt == resetAt)
        return Step::Wait;
    // Stored before answering, so later frames with the same reset time wait.
    _handledResetAt = resetAt;
    return hasNextSlate ? Step::Exchange : Step::ExchangeAndRequest;
}

} // namespace VEXO::Game
