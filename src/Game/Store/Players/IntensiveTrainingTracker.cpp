#include "Game/Store/Players/IntensiveTrainingTracker.h"

#include "Game/Rest/Club/ClubApi.h"

namespace VEXO::Game {

namespace {

constexpr TimeSpan RetryDelay = 1_min;

} // namespace

void IntensiveTrainingTracker::Track(const PlayerList& playersInTraining, TimeSpan trainingLength) {
    const auto known = std::exchange(_trainings, {});
    for (const auto& player : playersInTraining) {
        for (const auto& [name, stat] : player->ServerPlayer->IntensiveTraining->Stat) {
            if (stat->StartDateList.empty())
                continue;
            const Training training{player->ServerPlayerId(), name, stat->StartDateList.front(), stat->Count};
            _trainings[training] = known.contains(training) ? known.at(training) : training.StartedAt + trainingLength;
        }
    }
}

void IntensiveTrainingTracker::ReportFinished(DateTime now) {
    for (const auto& [training, reportAt] : std::map(_trainings)) {
        if (reportAt && *reportAt <= now)
            Report(training, now).Forget();
    }
}

Task<> IntensiveTrainingTracker::Report(Training training, DateTime now) {
    _trainings[training].reset();
    const auto result = co_await _clubHouseApi->PostIntensiveTrainingComplete(training.PlayerId, training.Stat).Send();
    if (result.IsSuccess)
        co_return;
    // A report whose answer was lost may have ended the training: the account's reloads bring the card, and a training
    // ended is no longer followed (`Track`). It goes again only when the server has not heard of it.
    if (result.Error->MayHaveBeenCarriedOut())
        co_await FindOutWhetherCarriedOut([this, training] { return !_trainings.contains(training); },
                                          DestroyCancellationToken());
    if (_trainings.contains(training))
        _trainings[training] = now + RetryDelay;
}

} // namespace VEXO::Game
