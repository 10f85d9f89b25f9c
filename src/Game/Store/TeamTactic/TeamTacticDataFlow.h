#pragma once

#include "Core/Store/BaseFlow.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game {

class INotificationManager;
class TeamApi;

struct SaveTacticAction {
    std::string Tid;
    std::int64_t SquadIndex = 0;
    std::int64_t TacticId = 0;
    Ref<Server::TeamTacticData> Tactic;
    /// The account whose tactic this is a copy of. Only a copy is answered with a toast.
    std::optional<std::string> CopyFrom;
};
struct SaveTacticSuccessfulAction {
    std::string Tid;
    std::int64_t TacticId = 0;
    Ref<Server::TeamTacticData> Tactic;
};
struct SaveTacticFailedAction {};

/// Saves the team's tactical values in one slot of one squad.
class TeamTacticDataFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    /// A save whose answer was lost counts as made once the stores hold the server's slot with the values sent.
    Task<Core::Store::AnyAction> OnSaveTactic(SaveTacticAction action);
    bool IsSaved(const SaveTacticAction& action) const;
    void OnSaveTacticFailed();

    Core::Inject<TeamApi> _teamRestApi;
    Core::Inject<INotificationManager> _notificationManager;
};

} // namespace VEXO::Game
