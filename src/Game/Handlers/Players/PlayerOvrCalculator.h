#pragma once

#include "Core/ServiceLocator.h"
#include "Game/Handlers/Players/PlayerAttributeHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Players/PlayerInfoOverrides.h"
#include "Server/Static/CraftRows.h"
#include "Server/Static/GrowthRows.h"

#include <optional>
#include <vector>

namespace VEXO::Game {

VEXO_ENUM(PlayerBoostType, GradeBoost = 1, LevelBoost, IntensiveTrainingBoost, TeamColorBoost);

/// The percentage with which each attribute counts at a position.
using OvrFormula = OrderedMap<PlayerAttributeId, int>;
using OvrFormulas = OrderedMap<PlayerPosition, OvrFormula>;
/// By card id.
using PlayerOvrs = OrderedMap<std::string, int>;

/// Works out a card's overall rating: the weighted sum of its attributes at a position, rounded down and capped.
///
/// A position off the pitch stands for the card's first preferred one. A position without a formula, and a grade or
/// level without a row, throw `KeyNotFoundError`. Tables are only ever replaced, so a copy of the calculator is a cheap
/// snapshot for a worker.
class PlayerOvrCalculator final : public Core::IService {
public:
    using CraftRewards = Ref<Server::StaticRows<Server::StaticPLAYERCRAFTREWARD>>;
    using Levels = Ref<Server::StaticRows<Server::StaticPLAYEREXP_ADAPTATIONEXP>>;

    void Initialize(CraftRewards craftRewards, Levels levels, int maxOvr);
    void UpdateOvrFormulas(OvrFormulas formulas) { _formulas = RefOf(std::move(formulas)); }
    const OvrFormula& GetFormulaForPosition(PlayerPosition position) const { return _formulas->at(position); }

    /// `squad` only places the card for the team colours; without it the card stands at its first preferred position.
    int GetBoost(const PlayerExpanded& player, PlayerBoostType boostType, PlayerAttributeId attribute,
                 const PlayerInfoOverrides& overrides = {}, const Ref<TeamSquadData>& squad = {}) const;
    OrderedMap<PlayerBoostType, AttributeValues>
    GetPerTypeAttributeBoosts(const PlayerExpanded& player, const PlayerInfoOverrides& overrides = {}) const;
    AttributeValues GetAttributeBoosts(const PlayerExpanded& player, const PlayerInfoOverrides& overrides = {}) const;
    AttributeValues GetAttributeBoosts(const PlayerExpanded& player, PlayerBoostType boostType,
                                       const PlayerInfoOverrides& overrides = {}) const;

    /// A negative boost lowers an attribute, though it never lowers a rating.
    int GetFinalAttributeValue(const PlayerExpanded& player, PlayerAttributeId attribute,
                               const PlayerInfoOverrides& overrides = {}) const;
    AttributeValues GetFinalAttributeValues(const PlayerExpanded& player,
                                            const PlayerInfoOverrides& overrides = {}) const;

    int GetBaseOvrForPosition(const PlayerExpanded& player, PlayerPosition position) const;
    /// No row rates 0.
    int GetBaseOvrForPosition(const Ref<SQLite::PlayerLp>& row, PlayerPosition position) const;
    PlayerOvrs GetBaseOvrsForPositions(const PlayerList& players, const PlayerPositions& positions) const;

    int GetFinalOvrForPosition(const PlayerExpanded& player, PlayerPosition position,
                               const PlayerInfoOverrides& overrides = {}) const;
    int GetFinalOvrForPosition(const PlayerExpanded& player, PlayerBoostType boostType, PlayerPosition position,
                               const PlayerInfoOverrides& overrides = {}) const;
    int GetFinalOvrForSquad(const PlayerExpanded& player, const TeamSquadData& squad,
                            const PlayerInfoOverrides& overrides = {}) const;
    /// `overrides` is keyed by card id, and may leave cards out.
    PlayerOvrs GetFinalOvrsForPositions(const PlayerList& players, const PlayerPositions& positions,
                                        const OrderedMap<std::string, PlayerInfoOverrides>& overrides = {}) const;

    /// The rating shown on a card: at its place in the squad, if it has one on the pitch.
    int GetDisplayOvrForPlayer(const PlayerExpanded& player, const PlayerInfoOverrides& overrides = {},
                               const Ref<TeamSquadData>& squad = {}) const;

    /// Whether both rate every card alike: they hold the same tables.
    bool RatesAlike(const PlayerOvrCalculator& other) const {
        return _formulas == other._formulas && _craftRewards == other._craftRewards && _levels == other._levels &&
               _maxOvr == other._maxOvr;
    }

private:
    /// A table's boost at the index of its row's number, for the rows whose key is that number as it is written, from
    /// 0 to `MaxNumbered`. Made once for each table, so that rating a card builds no text key.
    using BoostsByNumber = std::vector<std::optional<std::int64_t>>;
    static constexpr std::int64_t MaxNumbered = 1023;
    template <class Row>
    static Ref<const BoostsByNumber> Number(const Ref<Server::StaticRows<Row>>& rows, std::int64_t Row::* boost);
    template <class Row>
    static std::int64_t BoostAt(const Ref<Server::StaticRows<Row>>& rows, const BoostsByNumber& byNumber,
                                std::int64_t Row::* boost, std::int64_t number);

    AttributeValues BoostsOf(const PlayerExpanded& player, PlayerBoostType boostType,
                             const PlayerInfoOverrides& overrides, const Ref<TeamSquadData>& squad) const;
    int Rate(const PlayerExpanded& player, PlayerPosition position, const AttributeValues& boosts) const;
    int Evaluate(const SQLite::PlayerLp& row, PlayerPosition position, const AttributeValues& boosts) const;

    Ref<const OvrFormulas> _formulas = MakeRef<OvrFormulas>();
    CraftRewards _craftRewards;
    Levels _levels;
    Ref<const BoostsByNumber> _craftRewardOvrs = MakeRef<BoostsByNumber>();
    Ref<const BoostsByNumber> _levelOvrs = MakeRef<BoostsByNumber>();
    int _maxOvr = 0;
};

} // namespace VEXO::Game
