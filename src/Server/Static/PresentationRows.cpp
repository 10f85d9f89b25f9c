#include "Server/Static/PresentationRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

VEXO_RECORD(StaticM_FEGUIDE_Step, Key("step", &StaticM_FEGUIDE_Step::Step),
            Key("time_interval", &StaticM_FEGUIDE_Step::TimeInterval), Key("ui_type", &StaticM_FEGUIDE_Step::UiType),
            Key("mask_position", &StaticM_FEGUIDE_Step::MaskPosition),
            Key("mask_size", &StaticM_FEGUIDE_Step::MaskSize), Key("anchor_type", &StaticM_FEGUIDE_Step::AnchorType),
            Key("anchor_value", &StaticM_FEGUIDE_Step::AnchorValue))

VEXO_RECORD(StaticM_FEGUIDE, Key("name", &StaticM_FEGUIDE::Name), Key("guide_type", &StaticM_FEGUIDE::GuideType),
            Key("max_step", &StaticM_FEGUIDE::MaxStep), Key("steps", &StaticM_FEGUIDE::Steps),
            Key("check1", &StaticM_FEGUIDE::Check1), Key("check1_num", &StaticM_FEGUIDE::Check1Num),
            Key("check2", &StaticM_FEGUIDE::Check2), Key("check2_num", &StaticM_FEGUIDE::Check2Num),
            Key("matchgroup_id", &StaticM_FEGUIDE::MatchgroupId),
            Key("check_logical_function", &StaticM_FEGUIDE::CheckLogicalFunction))

VEXO_RECORD(StaticTHEME_Startscreen, Key("default", &StaticTHEME_Startscreen::Default),
            Key("skin_use", &StaticTHEME_Startscreen::SkinUse), Key("skin", &StaticTHEME_Startscreen::Skin),
            Key("start_at", &StaticTHEME_Startscreen::StartAt), Key("end_at", &StaticTHEME_Startscreen::EndAt),
            Key("week", &StaticTHEME_Startscreen::Week), Key("start_hour", &StaticTHEME_Startscreen::StartHour),
            Key("end_hour", &StaticTHEME_Startscreen::EndHour))

VEXO_RECORD(StaticTHEME, Key("STARTSCREEN", &StaticTHEME::Startscreen))

static bool IsSkinDue(const StaticTHEME_Startscreen& theme, DateTime now) {
    if (!theme.SkinUse || now < theme.StartAt.value_or(now) || now > theme.EndAt.value_or(now))
        return false;
    const auto weekday = static_cast<std::size_t>(now.DayOfWeek());
    if (weekday >= theme.Week.size() || theme.Week[weekday] == 0)
        return false;
    const bool hasStarted = now.Hour() >= theme.StartHour;
    const bool hasNotEnded = now.Hour() < theme.EndHour;
    return theme.StartHour < theme.EndHour ? hasStarted && hasNotEnded : hasStarted || hasNotEnded;
}

std::string StaticTHEME::StartScreenAt(DateTime now) const {
    if (!Startscreen)
        return "none";
    return IsSkinDue(*Startscreen, now) ? Startscreen->Skin : Startscreen->Default;
}

VEXO_RECORD(UGCInside, Key("chat", &UGCInside::Chat), Key("leaderboard", &UGCInside::Leaderboard),
            Key("item_namechange", &UGCInside::ItemNamechange))

VEXO_RECORD(StaticUGC, Key("ugc", &StaticUGC::Ugc))

VEXO_RECORD(StaticCONFIG_CLASS_CONFIG, Key("classid", &StaticCONFIG_CLASS_CONFIG::Classid),
            Key("actionshot_original_version", &StaticCONFIG_CLASS_CONFIG::ActionshotOriginalVersion),
            Key("actionshot_use", &StaticCONFIG_CLASS_CONFIG::ActionshotUse),
            Key("transferfilter_use", &StaticCONFIG_CLASS_CONFIG::TransferfilterUse),
            Key("card_effect", &StaticCONFIG_CLASS_CONFIG::CardEffect),
            Key("actionshot_version_use", &StaticCONFIG_CLASS_CONFIG::ActionshotVersionUse))

VEXO_RECORD(StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS, Key("spid", &StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS::Spid),
            Key("actionshot_force_use", &StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS::ActionshotForceUse))

VEXO_RECORD(StaticPLAYER_ACTIONSHOT_VERSION, Key("value", &StaticPLAYER_ACTIONSHOT_VERSION::Value))

VEXO_RECORD(StaticM_OWNERCREATIONTEAMSELECT, Key("teamid", &StaticM_OWNERCREATIONTEAMSELECT::Teamid))

VEXO_RECORD(StaticM_PLAYER_ATTRIBUTE_MAPPING_FeToBe, Key("feovr", &StaticM_PLAYER_ATTRIBUTE_MAPPING_FeToBe::Feovr),
            Key("beovr", &StaticM_PLAYER_ATTRIBUTE_MAPPING_FeToBe::Beovr))

VEXO_RECORD(StaticM_PLAYER_ATTRIBUTE_MAPPING, Key("fe_to_be", &StaticM_PLAYER_ATTRIBUTE_MAPPING::FeToBe))

VEXO_RECORD(StaticM_TEAMOVR_TACTIC, Key("offensiverating", &StaticM_TEAMOVR_TACTIC::Offensiverating),
            Key("teamID", &StaticM_TEAMOVR_TACTIC::Teamid))

} // namespace VEXO::Server
