#pragma once

#include "Server/AccountRecords.h"

namespace VEXO::Game {

/// The account's roster is of an earlier season. The boot waits for `RosterUpdateFinishedAction`.
struct RosterUpdateRequestedAction {
    Ref<Server::RawAccount_Roster> Roster;
};

struct RosterUpdateFinishedAction {};

} // namespace VEXO::Game
