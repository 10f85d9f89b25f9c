#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Input/UserInputHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"

namespace VEXO::Game::UI {
namespace {

using Status = UserAccountNameCreationStatus;

/// A wide character counts twice.
constexpr int MinNameLength = 4;
constexpr int MaxNameLength = 16;
constexpr TimeSpan TypingPause = 500_ms;

std::string GetOwnerCreationErrorMessage(Status status) {
    switch (status) {
    case Status::Valid:
    case Status::Created:
        return "$M_OWNER_CREATION_ERROR_SUCCESS";
    case Status::Censored:
        return "$M_OWNER_CREATION_ERROR_CENSORED";
    case Status::Reserved:
        return "$M_OWNER_CREATION_ERROR_RESERVED";
    case Status::Default:
    case Status::TooShort:
    case Status::TooLong:
        return "$M_OWNER_CREATION_ERROR_MSG";
    }
    return {};
}

/// Asks a new user for a name, which it checks at every pause in the typing: first its length, then with the server.
class UserAccountNameSelectionScreen final : public Core::UI::Slice {
    void Start() override {
        _nameInput->SetCharacterLimit(MaxNameLength);
        _nameInput->OnValueChanged([this](const std::string& text) { OnCredentialsValueChanged(text); });
        _createButton->OnClick([this] {
            _createButton->SetInteractable(false);
            Dispatch(CreateUserAccountNameRequestedAction{_nameInput->GetText()});
        });
        Subscribe<AccountState>(&UserAccountNameSelectionScreen::OnErrorStatusChanged);
    }

    void OnErrorStatusChanged() {
        _nameInput->SetInteractable(GetState<AccountState>().NameCreationStatus != Status::Created);
        ShowCheck();
    }

    /// From an edit until its verdict the verdict on the text before the edit still stands in the store: meanwhile
    /// the screen shows the rules, as before any verdict, and the button waits, busy.
    void ShowCheck() {
        const auto& account = GetState<AccountState>();
        const bool checking = _typing || account.IsNameBeingChecked;
        const Status status = checking ? Status::Default : account.NameCreationStatus;
        const bool isAccepted = status == Status::Valid || status == Status::Created;
        _statusText->SetKey(GetOwnerCreationErrorMessage(status));
        _verdict->Set("accepted", isAccepted);
        _verdict->Set("refused", !isAccepted && status != Status::Default);
        _createButton->Set("busy", checking);
        _createButton->SetInteractable(status == Status::Valid);
    }

    void OnCredentialsValueChanged(const std::string& text) {
        // The field would cut a text that is over its limit, where the user is to be told of it.
        _nameInput->SetCharacterLimit(
            std::max(UserInputHandler::CalculateWeightedCharacterLimit(MaxNameLength, text), Unicode::Length(text)));
        _typing = true;
        ShowCheck();
        ValidateAfterPause().Forget();
    }

    Task<> ValidateAfterPause() {
        co_await Delay(TypingPause, _pause.Renew());
        const std::string name = Strings::Trim(_nameInput->GetText());
        _nameInput->SetTextWithoutNotify(name);
        const int length = UserInputHandler::GetWeightedLengthOf(name);
        _typing = false;
        if (length < MinNameLength)
            Dispatch(ValidateUserAccountNameErrorAction{Status::TooShort});
        else if (length > MaxNameLength)
            Dispatch(ValidateUserAccountNameErrorAction{Status::TooLong});
        else
            Dispatch(ValidateUserAccountNameRequestedAction{name});
    }

    Bound<InputField> _nameInput{this, "nameInput"};
    Bound<Node> _verdict{this, "verdict"};
    Bound<LocalizedText> _statusText{this, "statusText"};
    Bound<Button> _createButton{this, "createButton"};
    CancellationSource _pause;
    /// An edit waits for the pause in the typing that sends it for checking.
    bool _typing = false;
};

VEXO_COMPONENT(UserAccountNameSelectionScreen)
VEXO_SCREEN_OF(UserAccountNameCreationScreen, false, "UserAccountNameSelectionScreen")

} // namespace
} // namespace VEXO::Game::UI
