/*
 * Covers hiring a coach: a confirmation with the price, a success popup and a popup for a full
 * staff. The confirmation checks the coaching points whenever the balance arrives, and the staff
 * limit when the user confirms; it then either closes with a result that reports the full staff or
 * dispatches the hire. It opens neither of the other two popups itself. Those take the user on by
 * dispatching the tab to open and then closing.
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachHireFlow.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

namespace VEXO::Game::UI {

/// The candidate and his price in coaching points. Confirming hires him, unless the staff is full.
class TrainingCoachHirePopup final : public Core::UI::PopupOf<TrainingCoachHirePopupConfig> {
    void Start() override {
        _config = GetConfig();
        // _config has to be set before this, because the callback reads the candidate from it.
        Observe(GetStore<AccountState::Store>().SelectCurrencyCp(DestroyCancellationToken()),
                &TrainingCoachHirePopup::OnCurrencyCpUpdated);
        _cancelButton->SetOnClick([] { OnCloseButtonClicked(); });
        _closeButton->SetOnClick([] { OnCloseButtonClicked(); });
        _confirmButton->SetOnClick([this] { OnConfirmButtonClicked(); });
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    // Draws the card as well as the price, so the popup gets its content through the balance
    // callback and not directly from Start.
    void OnCurrencyCpUpdated(std::int64_t balance) const {
        const auto& candidate = *_config->TrainerToHire;
        _coachInfoDisplay->SetCoachData(candidate);
        // The price is looked up by grade. Without one the card is still drawn, but the price, the
        // notice and the button stay as they are.
        if (!candidate.Grade)
            return;
        const auto cost = GetStore<StaticDataState::Store>().GetCoachHiringCondition(*candidate.Grade)->CostCp;
        _costLabel->SetText(std::to_string(cost));
        // The notice and the button are exact opposites. At a cost of 300, a balance of 300 can
        // pay and 299 brings up the notice.
        _shortfallNotice->SetActive(balance < cost);
        _confirmButton->SetInteractable(balance >= cost);
    }

    void OnConfirmButtonClicked() const {
        const auto& state = GetState<TrainingCoachState>();
        // A coach list that is not there counts as an empty staff.
        const auto count = state.TrainingCoaches ? std::ssize(*state.TrainingCoaches) : 0;
        // With a limit of 10, a tenth coach can still be hired and an eleventh cannot. The full
        // staff is reported in the result and no request is sent: Confirmed with Succeeded false
        // tells it from a plain cancel, which returns a default result.
        if (count >= GetStore<StaticDataState::Store>().PlayerGrowth()->Setting->TrainingCoachMax) {
            Close({.Confirmed = true, .Succeeded = false, .IsCoachLimitReached = true});
            return;
        }
        // IsReplaced is true when the store holds no next candidate. A candidate without a code is
        // sent as 0. The popup is not closed on this path.
        Dispatch(TrainingCoachHireConfirmedAction{.TrainerCandidateCode = _config->TrainerToHire->Code.value_or(0),
                                                  .IsReplaced = state.NextCandidate == nullptr});
    }

    static void OnCloseButtonClicked() { Close({}); }

    Ref<Config> _config;
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
    Bound<Text> _costLabel{this, "costLabel"};
    Bound<Node> _shortfallNotice{this, "shortfallNotice"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
};

/// The new coach, and the ways to his assignment or to the coach list.
class TrainingCoachHireSuccessPopup final : public Core::UI::PopupOf<TrainingCoachHireSuccessPopupConfig> {
    void Start() override {
        _closeButton->SetOnClick([] { Close({}); });
        _toAssignButton->SetOnClick([] { OpenTab(TrainingCoachScreenTab::Assignment); });
        _toManageButton->SetOnClick([] { OpenTab(TrainingCoachScreenTab::Management); });
        _coachInfoDisplay->SetCoachData(*GetConfig()->HiredTrainer);
    }

    void OnAndroidBackButton() override { Close({}); }

    // Shared by both buttons, which differ only in the tab they ask for.
    static void OpenTab(TrainingCoachScreenTab tab) {
        Dispatch(TrainingCoachTabOpenedAction{tab});
        Close({});
    }

    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "coachInfoDisplay"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _toAssignButton{this, "toAssignButton"};
    Bound<Button> _toManageButton{this, "toManageButton"};
};

/// The staff is full: says how many coaches it holds, and leads to the coach list.
class TrainingCoachHireFailPopup final : public Core::UI::PopupOf<TrainingCoachHireFailPopupConfig> {
    void Start() override {
        _confirmButton->SetOnClick([] { Close({}); });
        _toManageButton->SetOnClick([] {
            Dispatch(TrainingCoachTabOpenedAction{TrainingCoachScreenTab::Management});
            Close({});
        });
        // The number comes from the same setting that the hire popup checks against, so the
        // message names the limit that was actually applied.
        _message->SetKey(
            "$M_TR_COACH_HIRE_FAIL_POPUP_DESC",
            {std::to_string(GetStore<StaticDataState::Store>().PlayerGrowth()->Setting->TrainingCoachMax)});
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<LocalizedText> _message{this, "message"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _toManageButton{this, "toManageButton"};
};

VEXO_SCREEN(TrainingCoachHirePopup)
VEXO_SCREEN(TrainingCoachHireSuccessPopup)
VEXO_SCREEN(TrainingCoachHireFailPopup)

} // namespace VEXO::Game::UI
