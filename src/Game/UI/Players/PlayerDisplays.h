#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"

/// A row, panel or token that shows a card is put together in its layout, from displays that each show one fact, and
/// derives from a synchronizer, which hands the card to every display inside it:
///
///     CardButton {
///         Script { type: "SaleRow" } // class SaleRow : public PlayerDataSynchronizer
///         PlayerSummary {}
///         PlayerValueDisplay {}
///     }
///
/// The displays are listed in docs/widgets.md.
namespace VEXO::Game {

struct PlayersInMatchInfo;

namespace UI {

class BasePlayerDisplay : public Core::UI::ComponentEx {
public:
    /// Takes effect at the next refresh.
    void SetOverrideData(const std::optional<PlayerInfoOverrides>& overrides) {
        PlayerOverrideData = overrides.value_or(PlayerInfoOverrides{});
    }

protected:
    PlayerInfoOverrides PlayerOverrideData;
};

class PlayerDisplay : public BasePlayerDisplay {
public:
    virtual void RefreshDisplay(const Ref<PlayerExpanded>& player) = 0;
};

class TeamSquadPlayerDisplay : public BasePlayerDisplay {
public:
    /// The squad may be null.
    virtual void RefreshShownData(const PlayerExpanded& player, const Ref<TeamSquadData>& squadData, bool forCraft) = 0;
};

class InMatchPlayerDisplay : public BasePlayerDisplay {
public:
    virtual void RefreshShownData(const PlayersInMatchInfo& info) = 0;
};

/// Serves the displays that its layout holds, but for those inside another synchronizer.
class BasePlayerDataSynchronizer : public Core::UI::ComponentEx {
public:
    BasePlayerDataSynchronizer();

protected:
    template <class Display, class Action>
    void ForEachDisplay(Action action) const {
        for (const Handle<BasePlayerDisplay>& candidate : _displays) {
            if (auto* display = dynamic_cast<Display*>(candidate.Get()))
                action(*display);
        }
    }

    void HandOutOverrides(const std::optional<PlayerInfoOverrides>& overrides) const;
    void HandOutPlayer(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData, bool forCraft) const;

private:
    std::vector<Handle<BasePlayerDisplay>> _displays;
};

/// For a card by itself. `Bound<PlayerDataSynchronizer>` makes one of any item.
class PlayerDataSynchronizer : public BasePlayerDataSynchronizer {
public:
    static constexpr bool AttachesOnDemand = true;

    void RefreshComponents(const Ref<PlayerExpanded>& player) const { HandOutPlayer(player, {}, false); }
    /// Without overrides, the displays keep those that they have.
    void SetOverrideData(const std::optional<PlayerInfoOverrides>& overrides) const;
};

/// For a card in a squad.
class TeamSquadPlayerDataSynchronizer : public BasePlayerDataSynchronizer {
public:
    static constexpr bool AttachesOnDemand = true;

    virtual void RefreshComponents(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                                   bool forCraft = false) {
        HandOutPlayer(player, squadData, forCraft);
    }
    /// Without overrides, the displays drop theirs.
    void SetOverrideData(const std::optional<PlayerInfoOverrides>& overrides) const { HandOutOverrides(overrides); }
};

class TeamSquadPlayerInMatchDataSynchronizer : public TeamSquadPlayerDataSynchronizer {
public:
    void RefreshMatchInfo(const PlayersInMatchInfo& info) const;
};

/// Each foot's ability, with the preferred one marked.
class PlayerFootDisplay final : public PlayerDisplay {
public:
    void Setup(const PlayerExpanded& player) const;
    void RefreshDisplay(const Ref<PlayerExpanded>& player) override { Setup(*player); }

private:
    Bound<Node> _leftFoot{this, "leftFoot"};
    Bound<Node> _rightFoot{this, "rightFoot"};
};

class PlayerStaminaDisplay final : public InMatchPlayerDisplay {
public:
    void RefreshShownData(const PlayersInMatchInfo& info) override;
    void SetStamina(int percent) const { SetStaminaPercentage(static_cast<float>(percent) / 100); }
    void SetStaminaPercentage(float share) const { Image(GetNode()).SetFillAmount(std::clamp(share, 0.0f, 1.0f)); }
};

/// Marks, which views find by type: that the card is bound to the club, that it is the one selected, and that it is
/// lent for a number of matches. They have no behaviour of their own.
class PlayerBoundIndicator final : public Component {};
class PlayerSelectedIndicator final : public Component {};
class PlayerTimeLimitedDisplay final : public Component {};

} // namespace UI

} // namespace VEXO::Game
