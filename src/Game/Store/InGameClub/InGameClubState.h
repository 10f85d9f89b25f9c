#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"

namespace VEXO::Server {
struct ClubDashboardInfo;
}

namespace VEXO::Game {

struct ClubDashboardInfoUpdatedAction {
    Ref<Server::ClubDashboardInfo> ClubDashboardInfo;
};

/// The club of users to which the account belongs; not its football club.
struct InGameClubState : Core::Store::BaseState {
    class Store;

    Ref<Server::ClubDashboardInfo> ClubDashboardInfo;
};

class InGameClubState::Store final : public Core::Store::BaseStore<InGameClubState> {
    void OnActivated() override;
};

/// Refreshes the club's dashboard whenever the user arrives at the hub or opens a profile.
class InGameClubFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    Task<> RequestClubSystemInfo();
};

} // namespace VEXO::Game
