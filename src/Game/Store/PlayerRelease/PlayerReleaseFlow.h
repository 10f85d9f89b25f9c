#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Store/PlayerRelease/PlayerReleaseActions.h"

#include <set>

namespace VEXO::Game {

class INotificationManager;
class PlayerApi;

struct PlayerReleasePopupState : Core::Store::BaseState {
    class Store;

    std::set<std::string> PlayerIdsSelectedForRelease;
    /// The popup's checkbox. Every change of the selection unticks it.
    bool ConfirmPlayerReleaseEnabled = false;
};

class PlayerReleasePopupState::Store final : public Core::Store::BaseStore<PlayerReleasePopupState> {
    void OnActivated() override;
};

/// Asks before a trained or valuable card is chosen for release, and releases those chosen.
class PlayerReleaseFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<> OnPlayersReleaseConfirmed();
    Task<Core::Store::AnyAction>
    OnPlayerReleasePopupPlayerItemClicked(PlayerReleasePopupPlayerItemClickedAction action);
    Task<> OnPlayerScrollItemReleaseButtonClicked(PlayerScrollItemReleaseButtonClickedAction action);

    /// Whether the card may be chosen. Its training is reset only once every question has been answered with yes.
    Task<bool> PrepareForRelease(Ref<PlayerExpanded> player, PopupStrategy trainingWarningStrategy);
    /// Whether a question about a card is asked over a release list that holds the screen, as the list offered after
    /// a failed sale does. Such a question is the list's own, and is forced past the hold, once no change of screen is
    /// under way; the list stays held while it is up. Anywhere else a held screen refuses it, as it refuses the rest.
    Task<bool> IsAskedOverHeldList() const;

    Core::Inject<PlayerApi> _playerApi;
    Core::Inject<INotificationManager> _notifications;
    /// A release is under way, or its lost answer is being looked into.
    bool _isReleasing = false;
};

} // namespace VEXO::Game
