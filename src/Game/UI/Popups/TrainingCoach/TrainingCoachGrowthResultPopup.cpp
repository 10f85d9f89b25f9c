/*
 * Shows how a coach's traits came out of a growth, by comparing his present levels with the plan
 * in the growth store. OnDataUpdate walks his traits, finds the plan entry for each, and fills one
 * prepared row with the old level, the new level and the outcome. It runs once from Start, so both
 * the coach's new levels and the plan with the old ones must be in their stores before the popup
 * opens. Unused rows are hidden, and a hint sums up whether anything grew.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include <charconv>

namespace VEXO::Game::UI {

/// One trait after a growth: the level before and now, and whether it grew, failed or was not asked for.
class TraitGrowthResultDisplay final : public Core::UI::ComponentEx {
public:
    using GrowthResult = TraitGrowthResult;

    void SetData(std::int64_t traitId, std::int64_t previousTraitLevel, std::int64_t currentTraitLevel,
                 std::int64_t traitMaxLevel, GrowthResult growthResult, std::int64_t growthCounter) const {
        // One node is switched on for the outcome and the other two off, before the matching
        // reveal plays below.
        _successAnimation->SetActive(growthResult == GrowthResult::Success);
        _failureAnimation->SetActive(growthResult == GrowthResult::Failure);
        _notAffectedAnimation->SetActive(growthResult == GrowthResult::NotAffected);
        const Sequence& reveal = growthResult == GrowthResult::Success   ? *_successReveal
                                 : growthResult == GrowthResult::Failure ? *_failureReveal
                                                                         : *_notAffectedReveal;
        reveal.Play();
        // The gap is shown for a success alone, so growthCounter has no effect on the other two
        // outcomes.
        _gapText->GetNode().SetActive(growthResult == GrowthResult::Success);
        if (growthResult == GrowthResult::Success)
            _gapText->SetKey("$M_TR_COACH_LEVELUP_POPUP_END_GAP", {std::to_string(growthCounter)});
        _title->SetKey("$TRAINING_TRAIT_NAME_" + std::to_string(traitId));
        const auto id = static_cast<int>(traitId);
        // Both buttons show the same trait with the same ceiling and differ in the level. The null
        // callback gives their taps nothing to run.
        _currentLevelButton->Setup(id, static_cast<int>(currentTraitLevel), TraitType::Trainer, nullptr);
        _currentLevelButton->SetMaxLevel(static_cast<int>(traitMaxLevel));
        _previousLevelButton->Setup(id, static_cast<int>(previousTraitLevel), TraitType::Trainer, nullptr);
        _previousLevelButton->SetMaxLevel(static_cast<int>(traitMaxLevel));
    }

private:
    Bound<TraitButton> _previousLevelButton{this, "previousLevelButton"};
    Bound<TraitButton> _currentLevelButton{this, "currentLevelButton"};
    Bound<LocalizedText> _gapText{this, "gapText"};
    Bound<LocalizedText> _title{this, "traitTitle"};
    Bound<Node> _successAnimation{this, "successAnimation"};
    Bound<Node> _failureAnimation{this, "failureAnimation"};
    Bound<Node> _notAffectedAnimation{this, "notAffectedAnimation"};
    Bound<Sequence> _successReveal{this, "successReveal"};
    Bound<Sequence> _failureReveal{this, "failureReveal"};
    Bound<Sequence> _notAffectedReveal{this, "notAffectedReveal"};
};

/// What a growth gave each of the coach's traits, against the plan it was asked with. It reads the stores once.
class TrainingCoachGrowthResultPopup final : public Core::UI::PopupOf<TrainingCoachGrowthResultPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({}); });
        OnDataUpdate();
    }

    void OnAndroidBackButton() override { Close({}); }

    void OnDataUpdate() const {
        const auto trainer =
            GetState<TrainingCoachManagementPopupState>().CurrentTrainer(GetState<TrainingCoachState>());
        // Without a coach there is nothing to compare: the rows and the hint stay as the layout
        // has them, and the buttons set in Start still close the popup.
        if (!trainer) {
            Loggers::DefaultLogger.LogError("TrainingCoachGrowthResultPopup - trainer context is not set");
            return;
        }
        _coachInfoDisplay->SetCoachData(*trainer);
        const auto& plan = GetState<TrainingCoachGrowthState>().TraitsGrowthDataDict;
        // Starts true and is cleared by the first trait that gained a level. If no row gets filled
        // it stays true, and the failure hint is shown.
        bool allFailed = true;
        std::size_t row = 0;
        // Serves a coach without Train: the loop then has nothing to visit and all the rows are
        // hidden below.
        const OrderedMap<std::string, std::int64_t> none;
        for (const auto& [key, currentLevel] : trainer->Train ? trainer->Train->Traits : none) {
            std::int64_t traitId = 0;
            // The coach's traits are keyed by text and the plan by number. A key that does not
            // begin with a number leaves traitId at 0, and that is then looked up.
            std::from_chars(key.data(), key.data() + key.size(), traitId);
            const auto* data = plan.TryGet(traitId);
            // A trait that the plan does not know has no old level to compare with. It is skipped
            // before row moves on, so it leaves no hole in the list.
            if (!data) {
                Loggers::DefaultLogger.LogError(
                    "TrainingCoachGrowthResultPopup - traitId mismatch between previous an current data.");
                continue;
            }
            // With more traits than rows, the loop stops here and the remaining traits neither
            // show nor count towards the hint.
            if (row >= _rows->size()) {
                Loggers::DefaultLogger.LogError(
                    "TrainingCoachGrowthResultPopup - missing trait growth result display.");
                break;
            }
            // From level 3 to 5 the gap is 2 and allFailed is cleared. From 3 to 3 the gap is 0,
            // whether the growth failed or was not asked for, and the flag keeps its value.
            const auto gap = currentLevel - data->BaseLevel;
            allFailed = allFailed && gap < 1;
            const auto& display = _rows->at(row++);
            display->GetNode().SetActive(true);
            display->SetData(traitId, data->BaseLevel, currentLevel, data->MaxLevel,
                             TrainingCoachChoices::GrowthResultOf(data->BaseLevel, data->DesiredLevel, currentLevel),
                             gap);
        }
        // Continues from the first row that was not filled, so no row shows leftover layout
        // content.
        for (; row < _rows->size(); ++row)
            _rows->at(row)->GetNode().SetActive(false);
        _hint->SetKey(allFailed ? "$M_TR_COACH_LEVELUP_POPUP_END_FAIL_DESC" : "$M_TR_COACH_LEVELUP_POPUP_END_DESC");
    }

    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
    Bound<std::vector<TraitGrowthResultDisplay>> _rows{this, "resultRows"};
    Bound<LocalizedText> _hint{this, "resultHint"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
};

VEXO_COMPONENT(TraitGrowthResultDisplay)
VEXO_SCREEN(TrainingCoachGrowthResultPopup)

} // namespace VEXO::Game::UI
