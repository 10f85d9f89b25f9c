#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

#include <map>

namespace VEXO::Game {

class ClubHouseApi;

/// The server does not end an intensive training by itself: this tells it, once, when each one's time is up.
/// A report that fails is sent again a minute later: left unsent, the training would never end, and the card could be
/// neither unregistered nor swapped out of the registry. One whose answer was lost goes again only once the reloads
/// show that the server did not end the training.
class IntensiveTrainingTracker final : public Lifetime {
public:
    /// Follows the trainings of these cards from now on, and no others.
    void Track(const PlayerList& playersInTraining, TimeSpan trainingLength);
    bool IsEmpty() const { return _trainings.empty(); }
    void ReportFinished(DateTime now);

private:
    /// A stat may be trained several times in a row, so its name alone does not tell one run from the next.
    struct Training {
        std::string PlayerId;
        std::string Stat;
        DateTime StartedAt;
        std::int64_t RunsLeft = 0;

        auto operator<=>(const Training&) const = default;
    };

    Task<> Report(Training training, DateTime now);

    /// When each is to be reported; never, once a report is on its way.
    std::map<Training, std::optional<DateTime>> _trainings;
    Core::Inject<ClubHouseApi> _clubHouseApi;
};

} // namespace VEXO::Game
