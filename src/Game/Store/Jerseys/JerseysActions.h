/*
 * Actions that carry the jersey screens' events between the flow, which loads, saves and expires
 * kits, and the state, which records the outcome.
 */
#pragma once

#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"

namespace VEXO::Game {

struct JerseysRecievedAction {
    Ref<JerseyList> Jerseys;
};
/// Without those that have expired.
struct JerseysUpdatedAction {
    Ref<JerseyList> Jerseys;
};
struct FilterJerseyUpdatedAction {
    Ref<FilterJerseyList> FilterJerseys;
};

struct JerseysNationFilterSelectedAction {
    std::int64_t SelectedNationFilterId = 0;
};
struct JerseysLeagueFilterSelectedAction {
    std::int64_t SelectedLeagueFilterId = 0;
};
struct JerseysIsAvailableFilterSelectedAction {
    bool IsAvailableFilter = false;
};

// Sent when the timer runs out; the flow answers it with `JerseyExpiredAction`, which names the
// kits to drop.
struct JerseysExpirationTimerElapsedAction {};
struct JerseyExpiredAction {
    std::vector<std::int64_t> ExpiredJerseys;
};

struct JerseysTabOpenedAction {};
struct JerseysSelectionPanelClosedAction {};
struct NewJerseySelectedAction {
    // Counts from 0 and indexes the chosen kits directly, so it must be an existing slot.
    int SlotNumber = 0;
    std::int64_t UniformId = 0;
};
struct JerseyNavigatedAction {};

struct JerseysSaveRequestedAction {};
struct JerseysSaveSuccessAction {};
struct JerseysSaveErrorAction {};
/// A screen has reacted to the failure.
struct ResetJerseysSaveErrorAction {};

} // namespace VEXO::Game
