/*
 * Gives the news center records their JSON keys, with NewsCenterInfo joining the settings and the
 * mobile banner.
 */
#include "Server/NewsRecords.h"

namespace VEXO::Server {

// Settings keys are camel case while the banner's are snake case. The key "url" also has two
// meanings: text in the banner, but the bool Wait in NewsCenterInfoRequest.
VEXO_RECORD(NewsCenterInfo_Config, Key("showNewsCenter", &NewsCenterInfo_Config::Shownewscenter),
            Key("showTitle", &NewsCenterInfo_Config::Showtitle),
            Key("maxWatchCount", &NewsCenterInfo_Config::Maxwatchcount),
            Key("newsInterval", &NewsCenterInfo_Config::Newsinterval),
            Key("pcReqUrl", &NewsCenterInfo_Config::Pcrequrl),
            Key("mobileReqUrl", &NewsCenterInfo_Config::Mobilerequrl))

VEXO_RECORD(NewsCenterInfo_MobileWebbanner, Key("banner_image", &NewsCenterInfo_MobileWebbanner::BannerImage),
            Key("url", &NewsCenterInfo_MobileWebbanner::Url),
            Key("start_date", &NewsCenterInfo_MobileWebbanner::StartDate),
            Key("end_date", &NewsCenterInfo_MobileWebbanner::EndDate))

VEXO_RECORD(NewsCenterInfo, Key("config", &NewsCenterInfo::Config),
            Key("mobile_webbanner", &NewsCenterInfo::MobileWebbanner))

VEXO_RECORD(NewsCenterInfoRequest, Key("url", &NewsCenterInfoRequest::Wait))

} // namespace VEXO::Server
