#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

namespace VEXO::Game::UI {

/// A coach who trains nobody in the squad, offered to the player who waits for one.
class UnassignedCoachRow final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(const Ref<Server::Trainer>& coach, bool isAssignable, std::function<void()> onChosen) {
        _card->SetCoachData(*coach);
        _chooseButton->SetInteractable(isAssignable);
        _disabledOverlay->SetActive(!isAssignable);
        _chooseButton->SetOnClick(std::move(onChosen));
    }

private:
    Bound<CoachInfoDisplay> _card{this, "card"};
    Bound<Button> _chooseButton{this, "chooseButton"};
    Bound<Node> _disabledOverlay{this, "disabledOverlay"};
};

/// The coaches that the player of the assignment under way can get in its squad: choosing one assigns him, or swaps
/// him for the player's present coach.
class TrainingCoachAssignmentSelectionTab final : public Core::UI::ComponentEx {
    void Start() override {
        Observe(
            GetStore<TrainingCoachAssignmentState::Store>().SelectCoachAssignmentContext(DestroyCancellationToken()),
            [this](const TrainingCoachAssignmentState::Store::Context&) { OnDataUpdate(); });
        Subscribe<TrainingCoachState>(&TrainingCoachAssignmentSelectionTab::OnDataUpdate);
    }

    void OnDataUpdate() {
        const auto& context = GetState<TrainingCoachAssignmentState>();
        const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
        if (!context.IsContextSet() || !coaches)
            return;
        const Ref<PlayerExpanded> player = context.PlayerContext;
        const std::string squadId = context.SquadContext->Id();
        const auto present = TrainingCoachHandler::GetSquadAssignedTrainerInfo(*player, squadId);
        _playerName->SetText(player->Name);
        std::vector<Ref<Server::Trainer>> free;
        for (const auto& coach : *coaches)
            if (!TrainingCoachHandler::GetTrainerAssignedPlayerId(*coach, squadId))
                free.push_back(coach);
        const std::string presentId = present ? present->Trainerid : std::string();
        _scroll->Show<UnassignedCoachRow>(
            free, [player, squadId, presentId](UnassignedCoachRow& row, const Ref<Server::Trainer>& coach) {
                row.SetData(coach, TrainingCoachHandler::IsCoachAssignable(*coach, *player), [=] {
                    if (presentId.empty())
                        Dispatch(TrainingCoachAssignAction{coach->Id, player->ServerPlayerId(), squadId});
                    else
                        Dispatch(TrainingCoachSwapAction{coach->Id, presentId, squadId});
                });
            });
    }

    Bound<Text> _playerName{this, "playerName"};
    Bound<AdaptiveScroll> _scroll{this, "coachList"};
};

VEXO_COMPONENT(UnassignedCoachRow)
VEXO_COMPONENT(TrainingCoachAssignmentSelectionTab)

} // namespace VEXO::Game::UI
