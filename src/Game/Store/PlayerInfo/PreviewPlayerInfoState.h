#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"

namespace VEXO::Game {

struct ShowPlayerInformationPopupAction {
    Ref<PlayerExpanded> Player;
    PlayerInfoOverrides Overrides;
};
struct PlayerInfoRequestedFromTransferOrderAction {
    Ref<PlayerExpanded> Player;
};

/// The card that the information popup shows, and the values to show in place of its own.
struct PreviewPlayerInfoState : Core::Store::BaseState {
    class Store;
    class Flow;

    Ref<PlayerExpanded> Player;
    PlayerInfoOverrides Overrides;
};

class PreviewPlayerInfoState::Store final : public Core::Store::BaseStore<PreviewPlayerInfoState> {
    void OnActivated() override;
};

class PreviewPlayerInfoState::Flow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
