#pragma once

#include "Server/LoginRecords.h"

#include <string>

/// The second password is a PIN that the game server keeps and asks for between the login check and the login.
namespace VEXO::Game {

/// Opens the dialog at login.
struct SecondaryPopupOpenAction {};
/// Opens the dialog to change the PIN.
struct SecondaryPopupOpenSettingAction {};
struct SecondaryPopupSelectTypeAction {};
struct SecondaryPopupPersonalAction {};

struct SecondaryVerifyRequestAction {
    std::string Password;
};
/// The PIN was accepted or has just been created; the login goes on with it.
struct SecondaryVerifySuccessAction {
    std::string Password;
};
struct SecondaryVerifyFailAction {
    Server::SecondPassStatus StatusType = Server::SecondPassStatus::Disabled;
    int FailCount = 0;
};

struct SecondaryCreateRequestAction {
    std::string Password;
};
struct SecondaryCreateWithPersonalRequestAction {
    std::string Password;
    std::string Question;
    std::string Answer;
};

/// Checks the current PIN before a change.
struct SecondaryConfirmRequestAction {
    std::string Password;
};
struct SecondaryConfirmSuccessAction {};
struct SecondaryConfirmFailAction {};

struct SecondaryChangeRequestAction {
    std::string NewPassword;
};
struct SecondaryChangeSuccessAction {
    std::string NewPassword;
};
struct SecondaryChangeFailAction {};
struct SecondaryChangePersonalRequestAction {
    std::string Question;
    std::string Answer;
};

} // namespace VEXO::Game
