#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"

namespace VEXO::Game {

/// Where the account stands with its second password, and so what the dialog asks.
struct SecondaryCertificationState : Core::Store::BaseState {
    class Store;

    enum class ConfirmStatusType { None, Fail, Success, SelectType, Personal };
    enum class Step { Entry, CurrentPin, Choice, SecurityQuestion, Locked, NewPin };

    /// `Setting` is the client's own, and stays after the settings dialog has closed.
    Server::SecondPassStatus Status = Server::SecondPassStatus::Disabled;
    /// The wrong entries, as the server last counted them.
    int FailCount = 0;
    ConfirmStatusType ConfirmStatus = ConfirmStatusType::None;

    Step CurrentStep() const;
    /// The server waits for a PIN to be created.
    bool NeedsCreation() const;
};

class SecondaryCertificationState::Store final : public Core::Store::BaseStore<SecondaryCertificationState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
