#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"

#include <map>

namespace VEXO::Server {
struct UGCInside;
}

namespace VEXO::Game {

/// The account's own switches.
struct UgcSyncedAction {
    Ref<Server::UGCInside> UgcSynced;
};
struct UgcRestrictionsUpdatedAction {
    std::map<std::string, bool> UgcRestrictions;
};

/// Which content made by users the server forbids showing.
struct UgcState : Core::Store::BaseState {
    class Store;

    std::map<std::string, bool> Restrictions;

    /// False until the server has said otherwise.
    bool IsLeaderboardRestricted() const;
};

class UgcState::Store final : public Core::Store::BaseStore<UgcState> {
    void OnActivated() override;
};

/// The static table and the account's record both set the restrictions; the later one holds.
class UgcFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    std::optional<UgcRestrictionsUpdatedAction> OnUgcSynced(const UgcSyncedAction& action) const;
};

} // namespace VEXO::Game
