#pragma once

#include "Engine/Tasks/Lifetime.h"
#include "Engine/Tasks/Task.h"
#include "Game/Handlers/TeamColor/TeamColorBoostHandler.h"

#include <unordered_map>

namespace VEXO::Game {

/// Holds the parsed team colours, and tells which of them each card can count towards.
/// It is called on the main thread, and does its parsing and filtering on a worker.
class TeamColorBoosting final : public Core::IService, public Lifetime {
public:
    using Filters = OrderedMap<std::int64_t, Ref<const TeamColorFilter>>;

    /// By id, in the table's order, without the catch-all colours. Empty until they have been parsed.
    const Filters& AllParsedTeamColorBoosts() const { return *_parsed; }

    /// A row that cannot be parsed is logged and left out. A second call, without `UnInitialize`, does nothing.
    Task<HandMadeCatchAllConditions> Initialize(Ref<TeamColorTable> allTeamColorBoosts,
                                                PlayerOvrCalculator::CraftRewards playerCraftReward);
    void UnInitialize();

    /// What the filterings of one owner's cards found, kept for the next: a card that is the same object, rated at
    /// the same position, against the same active colours and rating tables, keeps its colours without a test. Only
    /// a filtering that ends uncancelled is kept.
    class Remembered {
    public:
        /// How many cards the last filtering tested, rather than took from the one before.
        std::size_t Tested() const { return _last ? _last->Tested : 0; }

    private:
        friend class TeamColorBoosting;
        struct Card {
            /// Held, so that no other card is ever built at its address.
            Ref<PlayerExpanded> Held;
            PlayerPosition RatedAt = PlayerPosition::None;
            std::vector<std::int64_t> Colors;
        };
        struct Filtering {
            Ref<const Filters> Parsed;
            std::vector<std::int64_t> Active;
            PlayerOvrCalculator Rules;
            std::unordered_map<const PlayerExpanded*, Card> Cards;
            std::size_t Tested = 0;
        };
        Ref<const Filtering> _last;
    };

    /// Waits for the parsing. With a date, only the colours that are active then count. Every card gets an entry.
    /// With `remembered`, it tests only the cards that may have other colours than at its last filtering.
    Task<UnlockableTeamColors> FilterTeamColorsByPlayers(PlayerList players, Ref<TeamSquadData> squad,
                                                         CancellationToken token,
                                                         std::optional<DateTime> serverSyncDate = {},
                                                         Ref<Remembered> remembered = nullptr) const;

    /// Those of which the server has switched on at least one type, in ascending order.
    static std::vector<TeamColorCategoryEnum>
    GetActiveTeamColorCategoriesIds(const Server::StaticTEAMCOLORBOOST_CATEGORY& switches);

private:
    Ref<const Filters> _parsed = MakeRef<Filters>();
    CancellationSource _parsing;
    bool _initialized = false;
    bool _parsingOfTeamColorsDone = false;
};

/// Simulates the team colours of a whole squad: picks its starters, and finds the clubs and nations among them that
/// earn a catch-all colour.
class TeamColorBoostingCalculator final : public Core::IService {
public:
    /// A second call, without `UnInitialize`, keeps the first table.
    void Initialize(Ref<TeamColorTable> allTeamColorBoosts);
    void UnInitialize() { _allTeamColorBoosts = nullptr; }

    /// Rewrites `catchAll`. The starters are those of the squad's latest tactic, though `overrideTactic` may place
    /// them. Throws when the squad lists a card that is not among the registered ones of `players`.
    Ref<SimulatedTeamColorBoostData>
    SimulateTeamColorBoosting(CatchAllAssignment& catchAll, const UnlockableTeamColors& unlockable,
                              const HandMadeCatchAllConditions& handMade, const Ref<TeamSquadData>& squad,
                              const PlayerList& players, const Ref<Server::Tactic>& overrideTactic = {}) const;
    /// The same for a view or a store, which shows no colours rather than fail: a failure is logged, and gives null.
    Ref<SimulatedTeamColorBoostData>
    TrySimulateTeamColorBoosting(CatchAllAssignment& catchAll, const UnlockableTeamColors& unlockable,
                                 const HandMadeCatchAllConditions& handMade, const Ref<TeamSquadData>& squad,
                                 const PlayerList& players, const Ref<Server::Tactic>& overrideTactic = {}) const;

    static CatchAllAssignment CreateEmptyCatchAllDictionary();

private:
    Ref<TeamColorTable> _allTeamColorBoosts;
    Core::Inject<PlayerOvrCalculator> _playerOvrCalculator;
};

} // namespace VEXO::Game
