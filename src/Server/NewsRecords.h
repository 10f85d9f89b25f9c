/*
 * Declares the news center settings, its mobile banner and the request flag as plain records.
 */
#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct NewsCenterInfo_Config {
    bool Shownewscenter = false;
    bool Showtitle = false;
    std::int64_t Maxwatchcount = 0;
    std::int64_t Newsinterval = 0;
    std::string Pcrequrl;
    std::string Mobilerequrl;
    static const Schema& Keys();
};

struct NewsCenterInfo_MobileWebbanner {
    std::string BannerImage;
    std::string Url;
    // Neither date is optional, so the record itself cannot mark a banner as having no start or no
    // end.
    DateTime StartDate;
    DateTime EndDate;
    static const Schema& Keys();
};

struct NewsCenterInfo {
    Ref<NewsCenterInfo_Config> Config;
    Ref<NewsCenterInfo_MobileWebbanner> MobileWebbanner;
    static const Schema& Keys();
};

struct NewsCenterInfoRequest {
    /// The server calls this flag "url".
    bool Wait = false;
    static const Schema& Keys();
};

} // namespace VEXO::Server
