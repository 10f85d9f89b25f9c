#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/PlayerRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Server {

struct Team_Mode {
    std::string Type;
    static const Schema& Keys();
};

struct Team_JerseyCode {
    std::optional<std::int64_t> Home;
    std::optional<std::int64_t> Away;
    std::optional<std::int64_t> Third;
    std::string LastModifiedSide;
    static const Schema& Keys();
};

/// What the ranked team wears.
struct Team_GroupRanked {
    std::optional<std::int64_t> CrestCode;
    Ref<Team_JerseyCode> JerseyCode;
    std::optional<std::int64_t> Ball;
    std::vector<std::string> Celebration;
    static const Schema& Keys();
};

struct Team_BannerCode {
    std::optional<std::int64_t> Fw;
    std::optional<std::int64_t> Mf;
    std::optional<std::int64_t> Df;
    static const Schema& Keys();
};

struct Team_SsfGroupRanked {
    Ref<Team_BannerCode> BannerCode;
    static const Schema& Keys();
};

/// One of a user's teams. The club team comes first in their list, the ranked team second.
struct Team {
    std::string Id;
    std::string Aid;
    std::optional<std::int64_t> Leagueid;
    /// 0 for the club team, 1 for the ranked team.
    std::int64_t Teamtype = 0;
    /// The club in the local database that the team is based on.
    std::optional<std::int64_t> Teamid;
    /// Decimal digits.
    std::string Teamvalue;
    std::optional<std::int64_t> Managerid;
    std::int64_t Managerphotoidx = 0;
    std::optional<DateTime> Appointedat;
    bool Usesalarycap = false;
    /// "empty" until the team has been set up.
    std::string State;
    Ref<Team_Mode> Mode;
    DateTime Stateat;
    DateTime Createdat;
    DateTime Touchedat;
    Ref<Team_GroupRanked> GroupRanked;
    /// A squad's index is its place in this list.
    std::vector<std::string> Squadids;
    /// The squad chosen for each match type.
    OrderedMap<std::string, std::int64_t> SquadIdx;
    /// The squad that is selected now.
    std::int64_t Squadidx = 0;
    Ref<Team_SsfGroupRanked> SsfGroupRanked;
    static const Schema& Keys();
};

/// Another user's team.
struct TeamProfile {
    Ref<Server::Team> Team;
    std::vector<Ref<Player>> Players;
    bool HasHistory = false;
    std::vector<Ref<TrainerTypeInfo>> TrainersTypes;
    static const Schema& Keys();
};

struct TeamTacticData {
    std::int64_t Defensivestyle = 0;
    std::int64_t Defwidth = 0;
    std::int64_t Defdepth = 0;
    std::int64_t Offensivestyle = 0;
    std::int64_t Offwidth = 0;
    std::int64_t Offplayerinbox = 0;
    std::int64_t Offcornerkick = 0;
    std::int64_t Offfreekick = 0;
    std::int64_t Teammentality = 0;
    std::optional<std::int64_t> Key;
    std::optional<std::string> Name;
    static const Schema& Keys();
};

/// A slot's `InstructionType` in each instruction group; absent means none.
struct Instructions {
    std::optional<std::int64_t> Ar;
    std::optional<std::int64_t> As;
    std::optional<std::int64_t> Cc;
    std::optional<std::int64_t> Db;
    std::optional<std::int64_t> Dp;
    std::optional<std::int64_t> Ds;
    std::optional<std::int64_t> In;
    std::optional<std::int64_t> Pf;
    std::optional<std::int64_t> Sc;
    std::optional<std::int64_t> Sr;
    static const Schema& Keys();
};

/// One of a squad's eighteen slots: eleven starters, then seven substitutes.
struct Position {
    /// The card's place in the squad's `Pids`; absent or beyond it for no card.
    std::optional<std::int64_t> Idx;
    /// A `PlayerPosition`.
    std::int64_t Pos = 0;
    /// Attacking work rate, defensive work rate, x and y; empty for a substitute.
    std::vector<double> Starting;
    Ref<Server::Instructions> Instructions;
    std::optional<std::string> Id1;
    std::optional<std::string> Id;
    static const Schema& Keys();
};

/// A saved tactic. What is absent keeps the default tactic's value.
struct Tactic {
    Ref<TeamTacticData> Teamtactics;
    std::optional<std::vector<Ref<Position>>> Positions;
    std::optional<std::int64_t> Formation;
    std::optional<std::string> Name;
    std::optional<std::int64_t> Key;
    Json Ovrs;
    static const Schema& Keys();
};

/// One squad of a team.
struct TeamSquadList {
    std::string Aid;
    std::string Tid;
    /// Left corner, right corner, left free kick, right free kick, penalty, midrange free kick.
    std::vector<std::string> Kickers;
    std::string Captain;
    /// Keyed "0" to "9"; a missing key stands for that index's default tactic.
    OrderedMap<std::string, Ref<Tactic>> Tactics;
    /// The squad's cards; `Position::Idx` points into this list.
    std::vector<std::string> Pids;
    /// The tactic chosen for each match type.
    OrderedMap<std::string, std::int64_t> TacticsIdx;
    std::optional<std::int64_t> LatestTacticIdx;
    std::int64_t Formation = 0;
    /// The layout of every tactic that has none of its own.
    std::vector<Ref<Position>> Positions;
    std::string Id;
    static const Schema& Keys();
};

/// The squad of one side of a match.
struct PresetSquad {
    std::int64_t Formation = 0;
    std::string Accountid;
    std::string Teamid;
    std::vector<std::string> Kickers;
    std::string Captain;
    std::vector<Ref<Position>> Positions;
    OrderedMap<std::string, std::int64_t> Players;
    OrderedMap<std::string, Ref<Tactic>> Tactics;
    std::vector<std::string> Pids;
    static const Schema& Keys();
};

struct TeamColor {
    std::optional<bool> IsStart;
    std::int64_t Id = 0;
    std::int64_t Level = 0;
    static const Schema& Keys();
};

struct ClubTeamSaveRequest {
    std::optional<std::int64_t> TeamId;
    static const Schema& Keys();
};
using ChangeClubRequest = ClubTeamSaveRequest;

struct FantasyManagerSaveRequest {
    std::optional<std::int64_t> ManagerId;
    static const Schema& Keys();
};

struct UpdateRegularPresetIndexRequest {
    std::optional<std::int64_t> TacticIndex;
    /// "UpdateRegularPresetIndexRequest{tactic_idx=3}"; an absent index prints as nothing.
    std::string ToString() const;
    static const Schema& Keys();
};

struct UpdateTacticAndPresetRequest {
    std::optional<std::int64_t> TacticIndex;
    std::optional<std::int64_t> SquadIndex;
    /// "UpdateTacticAndPresetRequest{tacticidx=3, squadidx=1}"; an absent index prints as nothing.
    std::string ToString() const;
    static const Schema& Keys();
};

struct UpdatePresetRequest {
    struct UpdatePresetRequestPosition {
        std::optional<std::int64_t> Idx;
        std::optional<std::int64_t> Pos;
        std::vector<double> Starting;
        static const Schema& Keys();
    };

    std::optional<std::int64_t> Formation;
    std::optional<std::string> Captain;
    std::vector<std::string> Kickers;
    std::optional<std::vector<Ref<Position>>> Positions;
    std::optional<std::int64_t> TacticIndex;
    std::vector<std::string> PlayerIds;
    static const Schema& Keys();
};

struct CopyPresetRequest {
    struct CopyPresetRequestPosition {
        std::optional<std::int64_t> Idx;
        std::optional<std::int64_t> Pos;
        std::vector<double> Starting;
        Ref<Server::Instructions> Instructions;
        static const Schema& Keys();
    };

    std::optional<std::int64_t> Formation;
    std::optional<std::string> Captain;
    std::vector<std::string> Kickers;
    std::vector<CopyPresetRequestPosition> Positions;
    std::optional<std::int64_t> TacticIndex;
    std::vector<std::string> PlayerIds;
    /// The account whose layout is copied.
    std::string CopyFrom;
    std::string FormationStr;
    static const Schema& Keys();
};

struct SquadSaveDataRequest {
    std::optional<std::int64_t> Formation;
    std::optional<std::string> Captain;
    std::vector<std::string> Kickers;
    std::optional<std::vector<Ref<Position>>> Positions;
    std::optional<int> TacticIdx;
    std::vector<std::string> PlayerIds;
    static const Schema& Keys();
};

struct SwapOutRegisteredPlayerRequest {
    std::string CurrentSquadId;
    std::string OutPid;
    /// The card that takes the place, by squad id.
    OrderedMap<std::string, std::string> InPids;
    static const Schema& Keys();
};

struct SaveTacticRequest {
    std::optional<std::int64_t> SquadIndex;
    Ref<TeamTacticData> Tactic;
    /// The account whose tactic is copied; absent for the user's own edit.
    std::optional<std::string> CopyFrom;
    static const Schema& Keys();
};

struct SaveTacticNameRequest {
    std::string Name;
    static const Schema& Keys();
};

struct UpdateInstructionRequest {
    std::optional<std::string> Captain;
    std::optional<std::int64_t> Formation;
    std::vector<std::string> Kickers;
    std::vector<std::string> Pids;
    std::vector<Ref<Position>> Positions;
    std::optional<std::int64_t> TacticIdx;
    static const Schema& Keys();
};

} // namespace VEXO::Server
