/*
 * Two popups lead the user through locking a card: one explains a step, the other takes the PIN.
 * Both observe the lock's store and redraw when it changes, choosing texts and buttons from a
 * table indexed by an enum. The info popup can open the PIN pad, and the pad dispatches the typed
 * PIN as an action that depends on mode and button. Neither judges the PIN; failed attempts, the
 * busy state and the next mode come back through the store.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/PlayerLock/PlayerLockState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/ShuffledNumpad.h"

namespace VEXO::Game::UI {
namespace {

using PlayerLock::PlayerLockCertificationPopupState;
using DialogueState = PlayerLock::PlayerLockState;
using Info = PlayerLockInfoPopupType;

// The texts of one pad mode, as localization keys.
struct PadTexts {
    const char* Title;
    const char* Subtitle;
    /// None for the two buttons of a PIN check.
    const char* SingleButton;
};

/// By `PlayerLockCertificationPopupState`.
constexpr std::array PadTextsByMode = {
    PadTexts{"$M_PLAYERLOCK_PASSWORD_INITIALIZATION_POPUP_TITLE",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_POPUP_BUTTON_CONFIRM"},
    PadTexts{"$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_POPUP_TITLE",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_POPUP_BUTTON_CONFIRM"},
    PadTexts{"$M_PLAYERLOCK_PASSWORD_INPUT_POPUP_TITLE", "$M_PLAYERLOCK_PASSWORD_INPUT_POPUP_DESCRIPTION", nullptr},
};

// A free function, so that both popups reach the same store.
DialogueState::Store& Dialogue() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<DialogueState::Store>();
}

} // namespace

/// The PIN pad of the lock: a new PIN, the new PIN again, or the PIN that locks, unlocks or leads to a new one. The PIN
/// is never shown; the cells fill as it is typed.
class PlayerLockCertificationPopup final : public Core::UI::PopupOf<PlayerLockCertificationPopupConfig> {
    void Start() override {
        _numpad->Initialize();
        // All three buttons follow the input, hidden ones too, so a change of mode needs no extra
        // update.
        Observe(_numpad->IsInputValid(), [this](bool isValid) {
            for (const Button& button : {*_singleButton, *_leftButton, *_rightButton})
                button.SetInteractable(isValid);
        });
        _leftButton->Label().SetKey("$M_PLAYERLOCK_PASSWORD_INPUT_POPUP_BUTTON_RESET");
        // The reset sends the typed PIN as well, so it too waits for valid input.
        _leftButton->OnClick([this] { Send<VerifyResetLockPasswordAccessAction>(); });
        _rightButton->Label().SetKey("$M_PLAYERLOCK_PASSWORD_INPUT_POPUP_BUTTON_CONFIRM");
        _rightButton->OnClick([this] { Send<ConfirmContextualCommandAction>(); });
        // The handler is set once and calls whatever `_singleAction` holds, so a change of mode
        // swaps the action without adding a second handler. It is empty until a mode with a single
        // button has come.
        _singleButton->OnClick([this] {
            if (_singleAction)
                _singleAction();
        });
        _closeButton->OnClick([] { Close(); });

        Observe(Dialogue().SelectCertificationPopupState(), &PlayerLockCertificationPopup::OnModeChanged);
        Observe(Dialogue().SelectLockPasswordFailedAttempts(), &PlayerLockCertificationPopup::OnFailedAttemptsChanged);
        Observe(Dialogue().SelectLoadingState(), [this](bool isBusy) { _loadingOverlay->SetActive(isBusy); });
    }

    void OnAndroidBackButton() override { Close(); }
    void OnClose() override {
        Dispatch(PlayerLockCertificationPopupClosedAction{});
        PopupOf::OnClose();
    }

    void OnModeChanged(PlayerLockCertificationPopupState mode) {
        // The mode's number is the index, so the table must keep the enum's order. A mode beyond
        // the table throws before anything on the pad changes.
        const auto index = static_cast<std::size_t>(mode);
        if (index >= PadTextsByMode.size())
            throw InvalidOperationError("Unexpected PIN pad mode " + EnumName(mode));
        const PadTexts& texts = PadTextsByMode[index];
        _title->SetKey(texts.Title);
        _modeSubtitle = texts.Subtitle;
        ShowSubtitle();

        // The missing label is itself the mark of a PIN check, which shows the reset and confirm
        // pair in place of the single button.
        const bool isCheck = texts.SingleButton == nullptr;
        _singleButton->SetActive(!isCheck);
        _leftButton->SetActive(isCheck);
        _rightButton->SetActive(isCheck);
        _separator->SetActive(isCheck);
        if (isCheck)
            return;
        _singleButton->Label().SetKey(texts.SingleButton);
        // Of the two modes that get this far, one sends the new PIN and the other repeats it for
        // comparison.
        if (mode == PlayerLockCertificationPopupState::SetNewPass)
            _singleAction = [this] { Send<SetNewLockPasswordAction>(); };
        else
            _singleAction = [this] { Send<RecheckNewLockPasswordAction>(); };
    }

    // Mode and attempts come from separate observers, so both are stored and the subtitle is
    // worked out from the pair, whichever changes.
    void OnFailedAttemptsChanged(std::int64_t count) {
        _failedAttempts = count;
        ShowSubtitle();
    }

    void ShowSubtitle() const {
        // Failed attempts go before the mode's own text: 2 failures with a limit of 5 pass 2 and
        // 5. A count back at 0 restores the mode's text.
        if (_failedAttempts > 0) {
            _subtitle->SetKey("$M_PLAYERLOCK_PASSWORD_INPUT_POPUP_RETRY_DESCRIPTION",
                              {_failedAttempts, GetStore<StaticDataState::Store>().GetPlayerLockMaxTryCount()});
        } else {
            _subtitle->SetKey(_modeSubtitle);
        }
    }

    template <class Action>
    void Send() const {
        // Copied before the pad is cleared, which would empty it. The pad is cleared before the
        // dispatch, so the next try or mode starts from empty cells whatever the outcome.
        const std::string password = _numpad->UserInput().Value();
        _numpad->Clear();
        Dispatch(Action{password});
    }

    Bound<ShuffledNumpad> _numpad{this, "numpad"};
    Bound<Button> _singleButton{this, "singleButton"};
    Bound<Button> _leftButton{this, "leftButton"};
    Bound<Button> _rightButton{this, "rightButton"};
    Bound<Node> _separator{this, "separator"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _subtitle{this, "subtitle"};
    Bound<Node> _loadingOverlay{this, "loadingOverlay"};
    std::function<void()> _singleAction;
    // Kept so that the mode's text can return after the failed attempts are reset.
    std::string _modeSubtitle;
    std::int64_t _failedAttempts = 0;
};
VEXO_SCREEN(PlayerLockCertificationPopup)

/// Explains the lock of the dialogue's card and offers the next step, or tells how a step ended. It follows the info
/// config of the lock's store for as long as it is open.
class PlayerLockInfoPopup final : public Core::UI::PopupOf<PlayerLockInfoPopupConfig> {
    // What the popup shows for one type: texts, buttons and where they lead.
    struct Step {
        const char* Title;
        const char* Description;
        const char* Confirm;
        const char* Cancel;
        /// Which button leads to the PIN pad; the others close.
        enum class Pad { None, Confirm, Cancel } OpensPad;
        bool HasClose;
        // The waiting time also needs a configured wait above 0 to show.
        bool HasWaitingTime;
    };

    /// By `PlayerLockInfoPopupType`. A missing label hides its button.
    static constexpr std::array Steps = {
        Step{"$M_PLAYERLOCK_PASSWORD_SETTING_NOTI_POPUP_TITLE", "$M_PLAYERLOCK_PASSWORD_SETTING_NOTI_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_PASSWORD_SETTING_NOTI_POPUP_BUTTON_CONFIRM",
             "$M_PLAYERLOCK_PASSWORD_SETTING_NOTI_POPUP_BUTTON_CANCEL", Step::Pad::Confirm, true, false},
        Step{"$M_PLAYERLOCK_LOCK_INFOM_POPUP_TITLE", "$M_PLAYERLOCK_LOCK_INFOM_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_LOCK_INFOM_POPUP_BUTTON_LOCK", "$M_PLAYERLOCK_LOCK_INFOM_POPUP_CANCEL", Step::Pad::Confirm,
             false, true},
        Step{"$M_PLAYERLOCK_UNLOCKWATING_NOTI_POPUP_TITLE", "$M_PLAYERLOCK_UNLOCKWATING_NOTI_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_BUTTON_BUTTON_CONFIRM",
             "$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_BUTTON_BUTTON_RELOCKING", Step::Pad::Cancel, false, false},
        Step{"$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_TITLE", "$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_BUTTON_LOCK", "$M_PLAYERLOCK_UNLOCK_NOTI_POPUP_CANCEL",
             Step::Pad::Confirm, false, true},
        Step{"$M_PLAYERLOCK_PASSWORD_INPUT_FAIL_POPUP_TITLE", "$M_PLAYERLOCK_PASSWORD_INPUT_FAIL_POPUP_DESCRIPTION",
             nullptr, nullptr, Step::Pad::None, true, false},
        Step{"$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_FAIL_POPUP_TITLE",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_FAIL_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_FAIL_POPUP_BUTTON_CONFIRM", nullptr, Step::Pad::None,
             false, false},
        Step{"$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_SUCCESS_POPUP_TITLE",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_SUCCESS_POPUP_DESCRIPTION",
             "$M_PLAYERLOCK_PASSWORD_INITIALIZATION_RECONFIRM_SUCCESS_POPUP_BUTTON_CONFIRM", nullptr, Step::Pad::None,
             false, false},
    };

    void Start() override {
        // These two texts are the same for all steps, so they are set once; a change of config
        // just shows or hides their section.
        const int waitTime = GetStore<StaticDataState::Store>().GetPlayerUnlockWaitTime();
        _waitingLabel->SetKey("$M_PLAYERLOCK_LOCK_INFOM_POPUP_UNLOCKTIME_DESCRIPTION1");
        _waitingValue->SetKey("$M_PLAYERLOCK_LOCK_INFOM_POPUP_UNLOCKTIME_DESCRIPTION2", {waitTime});
        Observe(Dialogue().SelectPlayerLockInfoPopupConfig(), &PlayerLockInfoPopup::OnPopupConfigChanged);
    }

    void OnAndroidBackButton() override { Close(); }

    void OnPopupConfigChanged(const PlayerLockInfoConfig& config) {
        const auto index = static_cast<std::size_t>(config.PopupType);
        // A type without a row leaves the popup as it was, unlike the PIN pad, which throws.
        if (index >= Steps.size())
            return;
        const Step& step = Steps[index];
        // Type and minutes are stored first because `ShowDescription` and `Update` read them from
        // the fields.
        _type = config.PopupType;
        _minutesLeft = config.TimeToUnlock;
        // With a wait of 0 there is nothing to announce, so the section stays hidden even for a
        // step that asks for it.
        const bool hasWaitingTime = GetStore<StaticDataState::Store>().GetPlayerUnlockWaitTime() > 0;
        _waitingSection->SetActive(step.HasWaitingTime && hasWaitingTime);
        _title->SetKey(step.Title);
        ShowDescription();
        SetUpButton(*_confirmButton, step.Confirm, step.OpensPad == Step::Pad::Confirm);
        SetUpButton(*_cancelButton, step.Cancel, step.OpensPad == Step::Pad::Cancel);
        // A row whose buttons are both hidden would keep their height, a band of nothing under the text.
        _buttons->SetActive(step.Confirm != nullptr || step.Cancel != nullptr);
        _closeButton->SetActive(step.HasClose);
        // The popup is reused for one config after another, so the old handler is removed before a
        // new one is added.
        _closeButton->ClearOnClick();
        if (step.HasClose)
            _closeButton->OnClick([] { Close(); });
    }

    void SetUpButton(const Button& button, const char* key, bool opensPad) const {
        button.SetActive(key != nullptr);
        // Cleared before the early return, so a button hidden in this step does not keep the
        // handler of the last one.
        button.ClearOnClick();
        if (!key)
            return;
        button.Label().SetKey(key);
        // The table decides which button opens the pad: while an unlock is waiting it is the
        // cancel button, whose label offers locking again, and confirm just closes.
        if (opensPad)
            button.OnClick([] {
                OpenPopup(PlayerLockCertificationPopupConfig{}, PopupStrategy::HideAndRemoveFromHistory).Forget();
            });
        else
            button.OnClick([] { Close(); });
    }

    void ShowDescription() const {
        const char* key = Steps.at(static_cast<std::size_t>(_type)).Description;
        // Two texts take a number: the minutes left of a wait, and the number of tries allowed.
        // The rest are plain keys.
        if (_type == Info::UnlockWaiting)
            _description->SetKey(key, {_minutesLeft});
        else if (_type == Info::BlockedInfo)
            _description->SetKey(key, {GetStore<StaticDataState::Store>().GetPlayerLockMaxTryCount()});
        else
            _description->SetKey(key);
    }

    /// The minutes of a wait count down while the popup is open, and stop at the last value once the wait is over.
    void Update() override {
        const auto& card = Dialogue().State().PlayerContext;
        const auto& clock = GetStore<SyncTimeState::Store>();
        // A sign-out clears the server's clock while the popup still waits to be replaced.
        if (_type != Info::UnlockWaiting || !card || !clock.IsReady())
            return;
        const DateTime now = clock.SynchronizedDate();
        // Checked against the card and the clock, since `_type` stays at waiting after the time
        // has run out until the store sends a new config.
        if (PlayerLockHandler::GetLockState(card->LockInfo(), now) != PlayerLockState::UnlockWaiting)
            return;
        const int minutes = PlayerLockHandler::GetRemainingPlayerLockTotalMinutes(card->LockInfo(), now);
        // The text is set again just when the whole minute changes: from 12 to 11 it is redrawn
        // once, and calls within the same minute do nothing.
        if (minutes == _minutesLeft)
            return;
        _minutesLeft = minutes;
        ShowDescription();
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Node> _waitingSection{this, "waitingSection"};
    Bound<Node> _buttons{this, "buttons"};
    Bound<LocalizedText> _waitingLabel{this, "waitingLabel"};
    Bound<LocalizedText> _waitingValue{this, "waitingValue"};
    // Used by `ShowDescription` as an index into `Steps`; `OnPopupConfigChanged` stores a type
    // there after checking that it has a row.
    Info _type = Info::NoPass;
    // The minutes now on screen, from the config at first and then from `Update`.
    int _minutesLeft = 0;
};
VEXO_SCREEN(PlayerLockInfoPopup)

} // namespace VEXO::Game::UI
