/*
 * Binds the tutorial guide records to the key names they have in JSON.
 */
#include "Server/TutorialRecords.h"

namespace VEXO::Server {

// StartTutorialGuideRequest is an alias of this type and the finish request derives from it, so a
// key added here belongs to both.
VEXO_RECORD(BaseTutorialGuideRequest, Key("fired_by", &BaseTutorialGuideRequest::FiredBy),
            Key("av_main", &BaseTutorialGuideRequest::AppVersion),
            Key("av_resource", &BaseTutorialGuideRequest::ResVersion))

VEXO_DERIVED_RECORD(FinishTutorialGuideRequest, BaseTutorialGuideRequest,
                    Key("is_skip", &FinishTutorialGuideRequest::GuideSkipped),
                    Key("length", &FinishTutorialGuideRequest::LengthMilliseconds))

VEXO_RECORD(MPlayGuide, Key("_id", &MPlayGuide::Id), Key("guides", &MPlayGuide::Guides),
            Key("_migration", &MPlayGuide::Migration), Key("t", &MPlayGuide::T))

} // namespace VEXO::Server
