/*
 * Ties the team colour rows to their JSON keys, one VEXO_RECORD for each type whose Keys() the
 * header declares. The types form three separate trees: the boosts with their effects, the
 * category flags with one small record for each group, and the missions with their conditions and
 * rewards. A parent names only its own keys, and the nested objects are described by their own
 * records, so a new nested field belongs in the child's record.
 */
#include "Server/Static/TeamColorRows.h"

#include "Engine/Json/Record.h"

namespace VEXO::Server {

// In the row below, "min_nums" and "boosts" are parallel maps: a row with two levels has the
// entries "1" and "2" in both, and a level missing from one of them is incomplete. "conditions" is
// bound to raw Json because a property may hold either a number or an operator object, which no
// single member type covers. The two dates are bound as optional texts, so comparing them with a
// clock takes a parse first.
VEXO_RECORD(StaticTEAMCOLORBOOSTS_Boost, Key("position", &StaticTEAMCOLORBOOSTS_Boost::Position),
            Key("type", &StaticTEAMCOLORBOOSTS_Boost::Type), Key("value", &StaticTEAMCOLORBOOSTS_Boost::Value))

VEXO_RECORD(StaticTEAMCOLORBOOSTS, Key("id", &StaticTEAMCOLORBOOSTS::Id),
            Key("category", &StaticTEAMCOLORBOOSTS::Category), Key("type", &StaticTEAMCOLORBOOSTS::Type),
            Key("icon", &StaticTEAMCOLORBOOSTS::Icon), Key("start_date", &StaticTEAMCOLORBOOSTS::StartDate),
            Key("end_date", &StaticTEAMCOLORBOOSTS::EndDate), Key("conditions", &StaticTEAMCOLORBOOSTS::Conditions),
            Key("level_count", &StaticTEAMCOLORBOOSTS::LevelCount), Key("min_nums", &StaticTEAMCOLORBOOSTS::MinNums),
            Key("boosts", &StaticTEAMCOLORBOOSTS::Boosts))

VEXO_RECORD(StaticTEAMCOLORBOOST_CATEGORY_Affiliation, Key("club", &StaticTEAMCOLORBOOST_CATEGORY_Affiliation::Club),
            Key("special", &StaticTEAMCOLORBOOST_CATEGORY_Affiliation::Special),
            Key("nation", &StaticTEAMCOLORBOOST_CATEGORY_Affiliation::Nation))

VEXO_RECORD(StaticTEAMCOLORBOOST_CATEGORY_Enhance, Key("grade", &StaticTEAMCOLORBOOST_CATEGORY_Enhance::Grade))

VEXO_RECORD(StaticTEAMCOLORBOOST_CATEGORY_Feature, Key("normal", &StaticTEAMCOLORBOOST_CATEGORY_Feature::Normal),
            Key("relation", &StaticTEAMCOLORBOOST_CATEGORY_Feature::Relation))

VEXO_RECORD(StaticTEAMCOLORBOOST_CATEGORY, Key("affiliation", &StaticTEAMCOLORBOOST_CATEGORY::Affiliation),
            Key("enhance", &StaticTEAMCOLORBOOST_CATEGORY::Enhance),
            Key("feature", &StaticTEAMCOLORBOOST_CATEGORY::Feature))

VEXO_RECORD(StaticTEAMCOLORBOOST_MISSIONS_Condition,
            Key("condition", &StaticTEAMCOLORBOOST_MISSIONS_Condition::Condition),
            Key("value", &StaticTEAMCOLORBOOST_MISSIONS_Condition::Value),
            Key("amount", &StaticTEAMCOLORBOOST_MISSIONS_Condition::Amount))

VEXO_RECORD(StaticTEAMCOLORBOOST_MISSIONS_Reward, Key("type", &StaticTEAMCOLORBOOST_MISSIONS_Reward::Type),
            Key("people_standard", &StaticTEAMCOLORBOOST_MISSIONS_Reward::PeopleStandard),
            Key("value", &StaticTEAMCOLORBOOST_MISSIONS_Reward::Value))

VEXO_RECORD(StaticTEAMCOLORBOOST_MISSIONS, Key("id", &StaticTEAMCOLORBOOST_MISSIONS::Id),
            Key("conditions", &StaticTEAMCOLORBOOST_MISSIONS::Conditions),
            Key("rewards", &StaticTEAMCOLORBOOST_MISSIONS::Rewards))

} // namespace VEXO::Server
