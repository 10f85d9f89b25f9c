/*
 * Lets the user enter, create or change a second-password PIN and its security question. State
 * changes lead to UpdateUI, which redraws the dialog for the current step and empties the numpad.
 * A complete entry goes to OnEntryComplete, which dispatches a request or compares the two entries
 * of a new PIN, while the confirm button sends the security answer or logs out. Results return
 * through the state, not through the calls that dispatch.
 */
#include "Core/UI/Popup.h"
#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationState.h"
#include "Game/UI/CommonComponents/ChoiceList.h"
#include "Game/UI/CommonComponents/ShuffledNumpad.h"

namespace VEXO::Game::UI {
namespace {

using Step = SecondaryCertificationState::Step;

// Length of one way of the fade. The mismatch text fades in and back out, so it takes one second
// in all.
constexpr TimeSpan MismatchFade = 500_ms;

/// The one dialog of the second password. It draws the step that the state is in; all that it keeps itself is the first
/// entry of a new PIN.
class SecondaryCertificationPopup final : public Core::UI::PopupOf<SecondaryCertificationPopupConfig> {
    static const SecondaryCertificationState& State() { return GetState<SecondaryCertificationState>(); }
    // Decides whether the dialog can be closed by its button, and whether a repeated new PIN is
    // sent as a change or as a creation.
    static bool IsInSettings() { return State().Status == Server::SecondPassStatus::Setting; }

    void Start() override {
        _numpad->Initialize();
        // An entry is handled as soon as it is complete, with no press of the confirm button. The
        // change back to incomplete, as after a clear, is ignored.
        Observe(_numpad->IsInputValid(), [this](bool isComplete) {
            if (isComplete)
                OnEntryComplete(_numpad->UserInput().Value());
        });
        _close->SetActive(IsInSettings());
        _close->OnClick([] { Close(); });
        _confirm->OnClick([this] { OnConfirm(); });
        _pwdChange->OnClick([] { Dispatch(SecondaryConfirmSuccessAction{}); });
        _personal->OnClick([] { Dispatch(SecondaryPopupPersonalAction{}); });
        _questionFilter->SetOptions({LocalizeKey("M_2NDPASSWORD_CERTIFICATION_QNA_STEP1_LIST1"),
                                     LocalizeKey("M_2NDPASSWORD_CERTIFICATION_QNA_STEP1_LIST2"),
                                     LocalizeKey("M_2NDPASSWORD_CERTIFICATION_QNA_STEP1_LIST3")});
        // UpdateUI switches the button off for the question step; typing an answer switches it on,
        // and emptying the field switches it off again.
        _answerInput->OnValueChanged([this](const std::string& answer) { _confirm->SetInteractable(!answer.empty()); });
        Subscribe<SecondaryCertificationState>(&SecondaryCertificationPopup::UpdateUI);
    }

    // The back key takes back the last input on the numpad instead of closing the dialog.
    void OnAndroidBackButton() override { _numpad->RemoveLast(); }

    void UpdateUI() {
        const Step step = State().CurrentStep();
        // Runs with every redraw, even when the step stays the same, so that after a refused PIN
        // the next attempt starts from an empty numpad.
        _numpad->Clear();
        _keypad->SetActive(step == Step::Entry || step == Step::CurrentPin || step == Step::NewPin);
        _choice->SetActive(step == Step::Choice);
        _question->SetActive(step == Step::SecurityQuestion);
        // One button serves two steps: it sends the security answer, or logs out when locked. The
        // keypad steps need none, since their entries are handled on completion.
        _confirm->SetActive(step == Step::SecurityQuestion || step == Step::Locked);
        _confirm->SetInteractable(step == Step::Locked);
        _confirm->Label().SetKey(step == Step::Locked ? "$M_LOGOUT_BUTTON" : "$COMMON_CONFIRM");

        const auto [title, description] = TextsOf(step);
        _title->SetKey(title);
        _desc->SetKey(description, {State().FailCount});
    }

    // Entry recognises an earlier failure by FailCount, CurrentPin by ConfirmStatus. NewPin leaves
    // the switch because its texts depend on _prevPassword, which the state does not hold.
    std::pair<const char*, const char*> TextsOf(Step step) const {
        const bool wasRefused = State().ConfirmStatus == SecondaryCertificationState::ConfirmStatusType::Fail;
        switch (step) {
        case Step::Entry:
            return {"$M_2NDPASSWORD_INPUT_TITLE",
                    State().FailCount > 0 ? "$M_2NDPASSWORD_INPUT_FAIL_RENEW" : "$M_2NDPASSWORD_INPUT_DESC"};
        case Step::CurrentPin:
            return {"$M_2NDPASSWORD_INPUT_TITLE",
                    wasRefused ? "$M_2NDPASSWORD_RECONFIRM_ERROR_DESC" : "$M_2NDPASSWORD_INPUT_DESC"};
        case Step::Choice:
            return {"$M_2NDPASSWORD_CHANGE_SUBTITLE", "$M_2NDPASSWORD_CHANGE_DESC"};
        case Step::SecurityQuestion:
            return {"$M_2NDPASSWORD_CERTIFICATION_TITLE", "$M_2NDPASSWORD_CERTIFICATION_DESC001"};
        case Step::Locked:
            return {"$M_2NDPASSWORD_INPUT_LOCK_TITLE", "$M_2NDPASSWORD_INPUT_LOCK_DESC_RENEW"};
        case Step::NewPin:
            break;
        }
        if (_prevPassword.empty())
            return {"$M_2NDPASSWORD_SETTING_TITLE", "$M_2NDPASSWORD_SETTING_DESC"};
        return {"$M_2NDPASSWORD_RECONFIRM_TITLE", "$M_2NDPASSWORD_RECONFIRM_TOOLTIP"};
    }

    /// After a request the entry stays complete, and so the keypad locked, until the answer is there.
    void OnEntryComplete(const std::string& entry) {
        // Past the two checks of an existing PIN, the entry belongs to a new one. A first entry
        // differs from the empty _prevPassword and is held; only a second entry equal to it
        // reaches the change or create request.
        if (State().CurrentStep() == Step::Entry)
            Dispatch(SecondaryVerifyRequestAction{entry});
        else if (State().CurrentStep() == Step::CurrentPin)
            Dispatch(SecondaryConfirmRequestAction{entry});
        else if (entry != _prevPassword)
            HoldOrDrop(entry);
        else if (IsInSettings())
            Dispatch(SecondaryChangeRequestAction{entry});
        else
            Dispatch(SecondaryCreateRequestAction{entry});
    }

    void HoldOrDrop(const std::string& entry) {
        // An entry that differs is either the first one or a failed repeat. If 1111 is held and
        // 1212 follows, both are dropped, and the next entry counts as a first one again.
        if (_prevPassword.empty()) {
            _prevPassword = entry;
        } else {
            _prevPassword.clear();
            ShowErrorDesc();
        }
        // _prevPassword is no part of the state, so no subscription would redraw the title or
        // clear the numpad after it changes.
        UpdateUI();
    }

    void ShowErrorDesc() const {
        // Ends a fade still running from an earlier mismatch, so that two tweens do not work on
        // the same alpha and the new one starts from invisible.
        Tween::KillAll(_errorDesc);
        _errorDesc->SetAlpha(0);
        Tween::Fade(_errorDesc, 1, MismatchFade).SetEase(Ease::InOutQuad).SetLoops(2, Tween::Loop::Yoyo);
    }

    void OnConfirm() const {
        const std::string& question = _questionFilter->SelectedText();
        // Locked is tested first because the button then means logout, whatever else the state
        // asks for. A creation sends the held PIN together with the question and answer; otherwise
        // only these two are sent.
        if (State().CurrentStep() == Step::Locked)
            Dispatch(PubLogoutRequestAction{});
        else if (State().NeedsCreation())
            Dispatch(SecondaryCreateWithPersonalRequestAction{_prevPassword, question, _answerInput->GetText()});
        else
            Dispatch(SecondaryChangePersonalRequestAction{question, _answerInput->GetText()});
    }

    Bound<LocalizedText> _title{this, "heading"};
    Bound<LocalizedText> _desc{this, "description"};
    Bound<Node> _keypad{this, "keypad"};
    Bound<ShuffledNumpad> _numpad{this, "numpad"};
    Bound<Node> _errorDesc{this, "mismatch"};
    Bound<Node> _choice{this, "choice"};
    Bound<Button> _pwdChange{this, "changePinButton"};
    Bound<Button> _personal{this, "changeQuestionButton"};
    Bound<Node> _question{this, "question"};
    Bound<ChoiceList> _questionFilter{this, "questions"};
    Bound<InputField> _answerInput{this, "answer"};
    Bound<Button> _confirm{this, "pinConfirmButton"};
    Bound<Button> _close{this, "closeButton"};
    // Empty while no first entry is held. A matching second entry leaves it filled, as OnConfirm
    // may still need the PIN for a creation with a security question.
    std::string _prevPassword;
};

VEXO_SCREEN(SecondaryCertificationPopup)

} // namespace
} // namespace VEXO::Game::UI
