/*
 * Ties teams, squads, tactics and the requests that change them to their JSON keys, and renders
 * two of the requests as text. Data nests downwards: a Team lists its squad ids, a TeamSquadList
 * holds cards, positions and tactics, and a Tactic may carry positions of its own. The request
 * records reuse Position and TeamTacticData, so a key changed in one of those changes both the
 * stored squads and the requests. Apart from the two ToString methods and their helper there is no
 * logic here.
 */
#include "Server/TeamRecords.h"

namespace VEXO::Server {

// Several keys below differ by little and must not be merged. In Team, "squad_idx" is a map with
// one squad for each match type, while "squadidx" is the single squad selected now. In Position,
// "_id" goes to Id1 and "id" to Id. The keys of Instructions are upper case, such as "AR",
// although the members are written Ar. TeamSquadList keeps "tactics_idx", a map, beside
// "latest_tactic_idx", one optional number.
VEXO_RECORD(Team_Mode, Key("type", &Team_Mode::Type))

VEXO_RECORD(Team_JerseyCode, Key("home", &Team_JerseyCode::Home), Key("away", &Team_JerseyCode::Away),
            Key("third", &Team_JerseyCode::Third), Key("last_modified_side", &Team_JerseyCode::LastModifiedSide))

VEXO_RECORD(Team_GroupRanked, Key("crest_code", &Team_GroupRanked::CrestCode),
            Key("jersey_code", &Team_GroupRanked::JerseyCode), Key("ball", &Team_GroupRanked::Ball),
            Key("celebration", &Team_GroupRanked::Celebration))

VEXO_RECORD(Team_BannerCode, Key("fw", &Team_BannerCode::Fw), Key("mf", &Team_BannerCode::Mf),
            Key("df", &Team_BannerCode::Df))

VEXO_RECORD(Team_SsfGroupRanked, Key("banner_code", &Team_SsfGroupRanked::BannerCode))

VEXO_RECORD(Team, Key("_id", &Team::Id), Key("aid", &Team::Aid), Key("leagueid", &Team::Leagueid),
            Key("teamtype", &Team::Teamtype), Key("teamid", &Team::Teamid), Key("teamvalue", &Team::Teamvalue),
            Key("managerid", &Team::Managerid), Key("managerphotoidx", &Team::Managerphotoidx),
            Key("appointedat", &Team::Appointedat), Key("usesalarycap", &Team::Usesalarycap),
            Key("state", &Team::State), Key("mode", &Team::Mode), Key("stateat", &Team::Stateat),
            Key("createdat", &Team::Createdat), Key("touchedat", &Team::Touchedat),
            Key("group_ranked", &Team::GroupRanked), Key("squadids", &Team::Squadids),
            Key("squad_idx", &Team::SquadIdx), Key("squadidx", &Team::Squadidx),
            Key("ssf_group_ranked", &Team::SsfGroupRanked))

VEXO_RECORD(TeamProfile, Key("team", &TeamProfile::Team), Key("players", &TeamProfile::Players),
            Key("has_history", &TeamProfile::HasHistory), Key("trainers_types", &TeamProfile::TrainersTypes))

VEXO_RECORD(TeamTacticData, Key("defensivestyle", &TeamTacticData::Defensivestyle),
            Key("defwidth", &TeamTacticData::Defwidth), Key("defdepth", &TeamTacticData::Defdepth),
            Key("offensivestyle", &TeamTacticData::Offensivestyle), Key("offwidth", &TeamTacticData::Offwidth),
            Key("offplayerinbox", &TeamTacticData::Offplayerinbox),
            Key("offcornerkick", &TeamTacticData::Offcornerkick), Key("offfreekick", &TeamTacticData::Offfreekick),
            Key("teammentality", &TeamTacticData::Teammentality), Key("key", &TeamTacticData::Key),
            Key("name", &TeamTacticData::Name))

VEXO_RECORD(Instructions, Key("AR", &Instructions::Ar), Key("AS", &Instructions::As), Key("CC", &Instructions::Cc),
            Key("DB", &Instructions::Db), Key("DP", &Instructions::Dp), Key("DS", &Instructions::Ds),
            Key("IN", &Instructions::In), Key("PF", &Instructions::Pf), Key("SC", &Instructions::Sc),
            Key("SR", &Instructions::Sr))

VEXO_RECORD(Position, Key("idx", &Position::Idx), Key("pos", &Position::Pos), Key("starting", &Position::Starting),
            Key("instructions", &Position::Instructions), Key("_id", &Position::Id1), Key("id", &Position::Id))

VEXO_RECORD(Tactic, Key("teamtactics", &Tactic::Teamtactics), Key("positions", &Tactic::Positions),
            Key("formation", &Tactic::Formation), Key("name", &Tactic::Name), Key("key", &Tactic::Key),
            Key("ovrs", &Tactic::Ovrs))

VEXO_RECORD(TeamSquadList, Key("aid", &TeamSquadList::Aid), Key("tid", &TeamSquadList::Tid),
            Key("kickers", &TeamSquadList::Kickers), Key("captain", &TeamSquadList::Captain),
            Key("tactics", &TeamSquadList::Tactics), Key("pids", &TeamSquadList::Pids),
            Key("tactics_idx", &TeamSquadList::TacticsIdx), Key("latest_tactic_idx", &TeamSquadList::LatestTacticIdx),
            Key("formation", &TeamSquadList::Formation), Key("positions", &TeamSquadList::Positions),
            Key("_id", &TeamSquadList::Id))

VEXO_RECORD(PresetSquad, Key("formation", &PresetSquad::Formation), Key("accountid", &PresetSquad::Accountid),
            Key("teamid", &PresetSquad::Teamid), Key("kickers", &PresetSquad::Kickers),
            Key("captain", &PresetSquad::Captain), Key("positions", &PresetSquad::Positions),
            Key("players", &PresetSquad::Players), Key("tactics", &PresetSquad::Tactics),
            Key("pids", &PresetSquad::Pids))

VEXO_RECORD(TeamColor, Key("is_start", &TeamColor::IsStart), Key("id", &TeamColor::Id), Key("level", &TeamColor::Level))

VEXO_RECORD(ClubTeamSaveRequest, Key("teamid", &ClubTeamSaveRequest::TeamId))

VEXO_RECORD(FantasyManagerSaveRequest, Key("managerid", &FantasyManagerSaveRequest::ManagerId))

VEXO_RECORD(UpdateRegularPresetIndexRequest, Key("tactic_idx", &UpdateRegularPresetIndexRequest::TacticIndex))

VEXO_RECORD(UpdateTacticAndPresetRequest, Key("tacticidx", &UpdateTacticAndPresetRequest::TacticIndex),
            Key("squadidx", &UpdateTacticAndPresetRequest::SquadIndex))

namespace {

// Tests whether a value is present, not whether it is zero: 0 gives "0", and only an absent value
// gives an empty text. Both ToString methods below rely on this, so they never read an empty
// optional.
std::string TextOf(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

} // namespace

// The label inside the braces is the JSON key "tactic_idx", not the member's name, so the text can
// be matched with the request's JSON.
std::string UpdateRegularPresetIndexRequest::ToString() const {
    return "UpdateRegularPresetIndexRequest{tactic_idx=" + TextOf(TacticIndex) + "}";
}

// Here the keys are "tacticidx" and "squadidx", without underscores, and the labels follow them.
// With tactic 3 and no squad the result is "UpdateTacticAndPresetRequest{tacticidx=3, squadidx=}",
// so the field stays visible even when it has no value.
std::string UpdateTacticAndPresetRequest::ToString() const {
    return "UpdateTacticAndPresetRequest{tacticidx=" + TextOf(TacticIndex) + ", squadidx=" + TextOf(SquadIndex) + "}";
}

// The nested type is qualified in the first argument, but its short name in the member pointers
// resolves only where lookup starts inside the request type; at namespace scope it would need the
// prefix. In the requests below, the copy source is "copyfrom" in CopyPresetRequest but "copyFrom"
// in SaveTacticRequest, and JSON keys are case-sensitive. UpdatePresetRequest has optional
// positions, so a missing list differs from an empty one. CopyPresetRequest and
// UpdateInstructionRequest use plain lists, where both cases look the same.
VEXO_RECORD(UpdatePresetRequest::UpdatePresetRequestPosition, Key("idx", &UpdatePresetRequestPosition::Idx),
            Key("pos", &UpdatePresetRequestPosition::Pos), Key("starting", &UpdatePresetRequestPosition::Starting))

VEXO_RECORD(UpdatePresetRequest, Key("formation", &UpdatePresetRequest::Formation),
            Key("captain", &UpdatePresetRequest::Captain), Key("kickers", &UpdatePresetRequest::Kickers),
            Key("positions", &UpdatePresetRequest::Positions), Key("tactic_idx", &UpdatePresetRequest::TacticIndex),
            Key("pids", &UpdatePresetRequest::PlayerIds))

VEXO_RECORD(CopyPresetRequest::CopyPresetRequestPosition, Key("idx", &CopyPresetRequestPosition::Idx),
            Key("pos", &CopyPresetRequestPosition::Pos), Key("starting", &CopyPresetRequestPosition::Starting),
            Key("instructions", &CopyPresetRequestPosition::Instructions))

VEXO_RECORD(CopyPresetRequest, Key("formation", &CopyPresetRequest::Formation),
            Key("captain", &CopyPresetRequest::Captain), Key("kickers", &CopyPresetRequest::Kickers),
            Key("positions", &CopyPresetRequest::Positions), Key("tactic_idx", &CopyPresetRequest::TacticIndex),
            Key("pids", &CopyPresetRequest::PlayerIds), Key("copyfrom", &CopyPresetRequest::CopyFrom),
            Key("formationstr", &CopyPresetRequest::FormationStr))

VEXO_RECORD(SquadSaveDataRequest, Key("formation", &SquadSaveDataRequest::Formation),
            Key("captain", &SquadSaveDataRequest::Captain), Key("kickers", &SquadSaveDataRequest::Kickers),
            Key("positions", &SquadSaveDataRequest::Positions), Key("tactic_idx", &SquadSaveDataRequest::TacticIdx),
            Key("pids", &SquadSaveDataRequest::PlayerIds))

VEXO_RECORD(SwapOutRegisteredPlayerRequest, Key("currsquadid", &SwapOutRegisteredPlayerRequest::CurrentSquadId),
            Key("out", &SwapOutRegisteredPlayerRequest::OutPid), Key("in", &SwapOutRegisteredPlayerRequest::InPids))

VEXO_RECORD(SaveTacticRequest, Key("squad_idx", &SaveTacticRequest::SquadIndex),
            Key("tactic", &SaveTacticRequest::Tactic), Key("copyFrom", &SaveTacticRequest::CopyFrom))

VEXO_RECORD(SaveTacticNameRequest, Key("name", &SaveTacticNameRequest::Name))

VEXO_RECORD(UpdateInstructionRequest, Key("captain", &UpdateInstructionRequest::Captain),
            Key("formation", &UpdateInstructionRequest::Formation), Key("kickers", &UpdateInstructionRequest::Kickers),
            Key("pids", &UpdateInstructionRequest::Pids), Key("positions", &UpdateInstructionRequest::Positions),
            Key("tactic_idx", &UpdateInstructionRequest::TacticIdx))

} // namespace VEXO::Server
