/*
 * Lists the reserve coaches that can fill a slot and closes with the one tapped. Start builds the
 * list once and sorts it; the sort button only runs Sort again, which turns the order round and
 * shows the rows anew. Rows know their coach only by its position in _trainers, so whatever
 * reorders that vector must also refresh the scroll, as Sort does.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Unicode.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// One free coach that meets the slot's conditions.
class AgentCoachSelectScrollItem final : public Core::UI::ComponentEx {
public:
    void SetData(int index, const Server::Trainer& trainer, const std::string& name, std::function<void(int)> onClick) {
        Index = index;
        GetNode().SetName("Coach: " + name);
        _coachInfoDisplay->SetCoachData(trainer);
        // The position is captured by value, so a tap reports the one this row was last filled
        // with, whatever happens to Index.
        _button->SetOnClick([index, onClick = std::move(onClick)] { onClick(index); });
    }

    int Index = 0;

private:
    Bound<Button> _button{this, "button"};
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
};
VEXO_COMPONENT(AgentCoachSelectScrollItem)

/// Picks a free reserve coach, not used in another slot, that meets the slot's conditions; sorted by name.
class AgentCoachSelectHalfPopup final : public Core::UI::HalfPopupOf<AgentCoachSelectHalfPopupConfig> {
    void Start() override {
        _emptyListText->SetActive(false);
        _sortButton->SetOnClick([this] { Sort(); });
        BuildList();
        Sort();
        _emptyListText->SetActive(_trainers.empty());
    }

    void BuildList() {
        const auto& config = *GetConfig();
        const auto& reserve = GetState<TrainingCoachState>().ReserveTrainers;
        // With no reserve loaded, the list stays empty and Start shows the empty text.
        if (!reserve)
            return;
        const auto traitTypes = CoachTraitTypes();
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        for (const auto& trainer : *reserve) {
            // Coaches are compared by Id and not by reference, so another object for the same
            // coach still counts as used.
            const bool used =
                std::ranges::any_of(config.UsedTrainers, [&](const auto& other) { return other->Id == trainer->Id; });
            // Without a list of current ids, no coach is ruled out here.
            const bool chosen = config.CurrentTrainerIds && std::ranges::find(*config.CurrentTrainerIds, trainer->Id) !=
                                                                config.CurrentTrainerIds->end();
            const bool training = TrainingCoachHandler::IsTraining(*trainer);
            // The three simple exclusions come first, so the slot's conditions are checked only
            // for coaches that are otherwise free.
            if (used || chosen || training ||
                !AgentSystemHandler::CheckIndividualCoachConditions(*trainer, config.CoachAttributes, traitTypes))
                continue;
            _trainers.push_back(trainer);
            // The name is looked up by Code but stored by Id. A coach without a name gets no
            // entry, which is how Sort recognises it.
            if (const auto name = localization.GetTrainingCoachName(std::to_string(trainer->Code)))
                _names[trainer->Id] = *name;
        }
    }

    void Sort() {
        // Flipped before sorting: the field starts as false, so the first call, from Start, sorts
        // in ascending order.
        _isAscending = !_isAscending;
        _arrowDown->SetActive(_isAscending);
        _arrowUp->SetActive(!_isAscending);
        // Coaches without a name come first in either order.
        std::ranges::stable_sort(_trainers, [this](const auto& left, const auto& right) {
            const auto leftName = _names.find(left->Id);
            const auto rightName = _names.find(right->Id);
            // Two unnamed coaches give false both ways and so count as equal, which the sort
            // requires; being stable, it leaves them in their present order.
            if (leftName == _names.end() || rightName == _names.end())
                return leftName == _names.end() && rightName != _names.end();
            // Descending swaps the arguments instead of negating the result. Negated, two equal
            // names would each come before the other, which is not a valid order for a sort.
            return _isAscending ? Unicode::Collate(leftName->second, rightName->second) < 0
                                : Unicode::Collate(rightName->second, leftName->second) < 0;
        });
        // The scroll is given positions, 0, 1 and 2 for three coaches, and the row callback looks
        // up the coach at each.
        std::vector<int> indexes(_trainers.size());
        for (std::size_t index = 0; index < indexes.size(); ++index)
            indexes[index] = static_cast<int>(index);
        _scroll->Show<AgentCoachSelectScrollItem>(indexes, [this](AgentCoachSelectScrollItem& row, int index) {
            const auto& trainer = _trainers.at(static_cast<std::size_t>(index));
            row.SetData(index, *trainer, _names.ValueOr(trainer->Id), [this](int chosen) {
                if (chosen < std::ssize(_trainers))
                    Close({.Trainer = _trainers.at(static_cast<std::size_t>(chosen))});
            });
        });
        // A new order is read from its start.
        if (!_trainers.empty())
            _scroll->GoToPosition(0);
    }

    Bound<Button> _sortButton{this, "sortButton"};
    Bound<Node> _arrowUp{this, "arrowUp"};
    Bound<Node> _arrowDown{this, "arrowDown"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Node> _emptyListText{this, "emptyListText"};
    std::vector<Ref<Server::Trainer>> _trainers;
    OrderedMap<std::string, std::string> _names;
    bool _isAscending = false;
};
VEXO_SCREEN(AgentCoachSelectHalfPopup)

} // namespace
} // namespace VEXO::Game::UI
