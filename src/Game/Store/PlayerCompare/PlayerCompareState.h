#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct FirstPlayerToCompareSelectedAction {
    Ref<PlayerExpanded> Player;
};
struct PlayerCompareRequestedAction {
    /// The comparison is with the card that was picked first, whatever this one is.
    Ref<PlayerExpanded> FirstPlayer;
    Ref<PlayerExpanded> SecondPlayer;
};
struct PlayerCompareCanceledAction {};
struct PlayerCompareCompletedAction {};

/// A compared card, and the values that it is previewed with.
struct PlayerCompareData {
    /// With the card's own values.
    explicit PlayerCompareData(Ref<PlayerExpanded> player)
        : Player(std::move(player)), Level(Player->Level()), Grade(Player->Grade()) {}

    Ref<PlayerExpanded> Player;
    std::int64_t Level;
    std::int64_t Grade;
    std::optional<std::int64_t> TeamColorBoostOverride;

    const std::string& ServerPlayerId() const { return Player->ServerPlayerId(); }
    void Reset() { *this = PlayerCompareData(Player); }
    bool operator==(const PlayerCompareData&) const = default;
};

struct PlayerCompareState : Core::Store::BaseState {
    class Store;
    using Entry = DataGroup<std::optional<PlayerCompareData>>;

    static constexpr auto PlayersCompareDataGroup = "PlayersCompareDataGroup";

    Entry FirstPlayerDisplayData{this, PlayersCompareDataGroup};
    Entry SecondPlayerDisplayData{this, PlayersCompareDataGroup};
    bool ComparisonInProgress = false;
};

class PlayerCompareState::Store final : public Core::Store::BaseStore<PlayerCompareState> {
    void OnActivated() override;
};

/// Opens the comparison's popup, and closes it.
class PlayerCompareFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

namespace PlayerCompareSelectors {

/// The user's live version of the first card; null without a pick, or when it is not the user's.
Observable<Ref<PlayerExpanded>> SelectFirstPlayerToCompare(const Core::Store::StoreRegistry& registry,
                                                           CancellationToken token = {});

} // namespace PlayerCompareSelectors

} // namespace VEXO::Game
