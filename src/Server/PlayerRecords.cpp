/*
 * Binds the JSON keys of player cards, their locks, training and penalties, and the requests that
 * change them to the C++ members that hold the values. Each macro call supplies the `Keys()` that
 * the struct of the same name declares in the header, so a record's layout and its wire names are
 * kept in two places that have to change together. The tables serve replies, such as
 * `BlockedPlayerInfo`, as well as request bodies, such as `ReleasePlayersRequest`. Larger records
 * are built from smaller ones: a `Player` reaches `Penalty`, `Lock`, `TimeLimitedInfo` and
 * `IntensiveTraining` through its members, and each of those brings its own table.
 */
#include "Server/PlayerRecords.h"

namespace VEXO::Server {

// The string is the name on the wire and the pointer picks the member, so a member can be renamed
// freely but a string cannot. The two often differ: "pids" goes with `PlayersIds`, and
// "newpassword" with `Password` in one request and `NewPassword` in another. Case counts too, as
// in "needLPUpdate". A card's id is "pid" in the lock request but "playerid" in the training
// requests, so an entry copied between tables needs its key checked. The nested records of
// `PlayerRolesUpdateRequest` give their full name first; their pointers can use the short one
// because `Keys()` is a member, whose body looks names up in class scope.
VEXO_RECORD(BlackList, Key("spids", &BlackList::SpIds), Key("classids", &BlackList::ClassIds))

VEXO_RECORD(LicenseOff, Key("spids", &LicenseOff::SpIds))

VEXO_DERIVED_RECORD(BlockedPlayerInfo, BaseResponse, Key("blacklist", &BlockedPlayerInfo::BlackList),
                    Key("license_off", &BlockedPlayerInfo::LicenseOff))

VEXO_RECORD(Penalty, Key("red", &Penalty::Red), Key("yellow", &Penalty::Yellow), Key("injured", &Penalty::Injured),
            Key("injurytype", &Penalty::Injurytype), Key("injurypart", &Penalty::Injurypart))

VEXO_RECORD(Lock, Key("locked_at", &Lock::LockedAt), Key("unlock_at", &Lock::UnlockAt))

VEXO_RECORD(TimeLimitedInfo, Key("end_date", &TimeLimitedInfo::EndDate),
            Key("match_count", &TimeLimitedInfo::MatchCount))

VEXO_RECORD(IntensiveTrainingStat, Key("boost", &IntensiveTrainingStat::Boost),
            Key("completed_count", &IntensiveTrainingStat::CompletedCount), Key("count", &IntensiveTrainingStat::Count),
            Key("start_date_list", &IntensiveTrainingStat::StartDateList),
            Key("status", &IntensiveTrainingStat::Status))

VEXO_RECORD(IntensiveTraining_StatList, Key("completed_at", &IntensiveTraining_StatList::CompletedAt),
            Key("names", &IntensiveTraining_StatList::Names))

VEXO_RECORD(IntensiveTraining, Key("id", &IntensiveTraining::Id),
            Key("remained_stat_count", &IntensiveTraining::RemainedStatCount), Key("stat", &IntensiveTraining::Stat),
            Key("stat_list", &IntensiveTraining::StatList))

VEXO_RECORD(TeamColorPreferPlayer, Key("_id", &TeamColorPreferPlayer::Id),
            Key("squadid", &TeamColorPreferPlayer::Squadid), Key("affiliation", &TeamColorPreferPlayer::Affiliation),
            Key("feature", &TeamColorPreferPlayer::Feature))

VEXO_RECORD(Player, Key("_id", &Player::Id), Key("aid", &Player::Aid), Key("squads", &Player::Squads),
            Key("state", &Player::State), Key("spid", &Player::Spid), Key("jersey", &Player::Jersey),
            Key("grade", &Player::Grade), Key("traits", &Player::Traits), Key("skill_moves", &Player::SkillMoves),
            Key("leaguepenalty", &Player::Leaguepenalty), Key("stamina", &Player::Stamina),
            Key("locked", &Player::Locked), Key("is_new", &Player::IsNew),
            Key("is_time_limited", &Player::IsTimeLimited), Key("lockinfo", &Player::Lockinfo),
            Key("debuted_multisquad_league", &Player::DebutedMultisquadLeague),
            Key("playing_multisquad_league", &Player::PlayingMultisquadLeague), Key("source_id", &Player::SourceId),
            Key("free_quick_sellable_at", &Player::FreeQuickSellableAt), Key("top", &Player::Top),
            Key("bottoms", &Player::Bottoms), Key("shoes", &Player::Shoes), Key("trainers_info", &Player::TrainersInfo),
            Key("bound", &Player::Bound), Key("base_pid", &Player::BasePid),
            Key("actionshot_id", &Player::ActionshotId), Key("level", &Player::Level), Key("exp", &Player::Exp),
            Key("ovrboost", &Player::Ovrboost), Key("expand", &Player::Expand),
            Key("time_limited_info", &Player::TimeLimitedInfo), Key("conditions", &Player::Conditions),
            Key("intensive_training", &Player::IntensiveTraining), Key("teamcolor_prefer", &Player::TeamcolorPrefer),
            Key("is_free_quick_sellable", &Player::IsFreeQuickSellable), Key("base_price", &Player::BasePrice),
            Key("actionshot_version", &Player::ActionshotVersion))

VEXO_RECORD(TeamPackagePlayer, Key("spid", &TeamPackagePlayer::Spid), Key("grade", &TeamPackagePlayer::Grade),
            Key("position", &TeamPackagePlayer::Position), Key("level", &TeamPackagePlayer::Level),
            Key("exp", &TeamPackagePlayer::Exp), Key("ovrboost", &TeamPackagePlayer::Ovrboost),
            Key("end_date", &TeamPackagePlayer::EndDate), Key("match_count", &TeamPackagePlayer::MatchCount),
            Key("duration", &TeamPackagePlayer::Duration), Key("price", &TeamPackagePlayer::Price))

VEXO_RECORD(OverlappedTimeLimitedInfoElement,
            Key("overlapped_count", &OverlappedTimeLimitedInfoElement::OverlappedCount),
            Key("match_count", &OverlappedTimeLimitedInfoElement::MatchCount),
            Key("end_date", &OverlappedTimeLimitedInfoElement::EndDate))

VEXO_RECORD(PlayerLockPasswordStatus, Key("verified", &PlayerLockPasswordStatus::Verified),
            Key("status", &PlayerLockPasswordStatus::Status),
            Key("failed_count", &PlayerLockPasswordStatus::FailedCount))

VEXO_RECORD(CheckLPVersion, Key("needLPUpdate", &CheckLPVersion::Needlpupdate), Key("ver", &CheckLPVersion::Ver))

VEXO_RECORD(LivePerformanceVersionClient, Key("curr_ver", &LivePerformanceVersionClient::CurrVer),
            Key("end_at", &LivePerformanceVersionClient::EndAt),
            Key("is_roster_update", &LivePerformanceVersionClient::IsRosterUpdate))

VEXO_RECORD(ReleasePlayersRequest, Key("pids", &ReleasePlayersRequest::PlayersIds))

VEXO_RECORD(UpdatePlayerLockStatusRequest, Key("pid", &UpdatePlayerLockStatusRequest::PlayerId),
            Key("password", &UpdatePlayerLockStatusRequest::Password))

VEXO_RECORD(VerifyPlayerLockPasswordRequest, Key("password", &VerifyPlayerLockPasswordRequest::Password))

VEXO_RECORD(SetPlayerLockPasswordRequest, Key("newpassword", &SetPlayerLockPasswordRequest::Password))

VEXO_RECORD(ResetPlayerLockPasswordRequest, Key("oldpassword", &ResetPlayerLockPasswordRequest::OldPassword),
            Key("newpassword", &ResetPlayerLockPasswordRequest::NewPassword))

VEXO_RECORD(CompletePlayerIntensiveTrainingRequest, Key("playerid", &CompletePlayerIntensiveTrainingRequest::PlayerId),
            Key("stat", &CompletePlayerIntensiveTrainingRequest::Stat))

VEXO_RECORD(ResetPlayerIntensiveTrainingRequest, Key("playerid", &ResetPlayerIntensiveTrainingRequest::Playerid),
            Key("reason", &ResetPlayerIntensiveTrainingRequest::Reason))

VEXO_RECORD(PlayerRolesUpdateRequest::PlayerData, Key("spid", &PlayerData::SpId),
            Key("ovr", &PlayerData::OverallRating), Key("grade", &PlayerData::Grade), Key("level", &PlayerData::Level))

VEXO_RECORD(PlayerRolesUpdateRequest::LogData, Key("caption", &LogData::Captain), Key("l_corner", &LogData::LeftCorner),
            Key("r_corner", &LogData::RightCorner), Key("l_freekick", &LogData::LeftFreeKick),
            Key("r_freekick", &LogData::RightFreeKick), Key("penalty", &LogData::Penalty),
            Key("long_freekick", &LogData::LongFreeKick))

VEXO_RECORD(PlayerRolesUpdateRequest::BodyData, Key("captain", &BodyData::Captain), Key("kickers", &BodyData::Kickers),
            Key("logdata", &BodyData::LogData))

} // namespace VEXO::Server
