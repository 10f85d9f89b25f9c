#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Base/Enum.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"

namespace VEXO::Game {

/// What a player's token is labelled with.
VEXO_ENUM(PlayerGoStoneDetailedInformationEnum, PlayerDisplayFieldPosition, FePlayerDisplayRating, FePlayerDisplayOvr,
          FePlayerDisplayJersey);

struct RankedManagerHudScreenClosedAction {};
struct PlayerGoStoneClickedAction {};
struct PlayerGoViewDetailModeChangedAction {
    PlayerGoStoneDetailedInformationEnum NewMode{};
};
struct MatchNotificationsRelayStartAction {
    bool IsMatchNotificationsRelayStart = false;
};

/// The live HUD's switches. Every match starts with the defaults.
struct RankedManagerHudState : Core::Store::BaseState {
    class Store;

    PlayerGoStoneDetailedInformationEnum CurrentPlayerDetailMode =
        PlayerGoStoneDetailedInformationEnum::FePlayerDisplayJersey;
    bool ShouldShowOurPlayersStaminaAndNames = false;
    /// The link is new, and the HUD or its notices have yet to listen to it.
    bool IsRankedManagerHudReRegister = false;
    bool IsMatchNotificationsReRegister = false;
    /// The notices are listening. The playback advances only while they are.
    bool IsMatchNotificationsRelayStart = false;
};

class RankedManagerHudState::Store final : public Core::Store::BaseStore<RankedManagerHudState> {
    void OnActivated() override {
        using Hud = RankedManagerHudState;
        Register<RankedManagerHudScreenClosedAction>([](Hud& state) { state = {}; });
        Register<PlayerGoStoneClickedAction>(
            [](Hud& state) { state.ShouldShowOurPlayersStaminaAndNames = !state.ShouldShowOurPlayersStaminaAndNames; });
        Register([](const PlayerGoViewDetailModeChangedAction& action, Hud& state) {
            state.CurrentPlayerDetailMode = action.NewMode;
        });
        Register([](const RankedManagerHudReRegisterFeEventAction& action, Hud& state) {
            state.IsRankedManagerHudReRegister = action.IsReRegister;
        });
        Register([](const MatchNotificationsReRegisterFeEventAction& action, Hud& state) {
            state.IsMatchNotificationsReRegister = action.IsReRegister;
        });
        Register([](const MatchNotificationsRelayStartAction& action, Hud& state) {
            state.IsMatchNotificationsRelayStart = action.IsMatchNotificationsRelayStart;
        });
    }
};

/// The scope of work that lasts as long as the HUD.
class RankedManagerHudFlow final : public Core::Store::BaseFlow {
    void OnActivated() override {
        Register<RankedManagerHudScreenClosedAction>([this] { Reset(); });
    }
};

} // namespace VEXO::Game
