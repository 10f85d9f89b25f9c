#pragma once

#include <cstdint>
#include <string>

namespace VEXO::Game {

// What the publisher's platform tells of the signed-in account.

struct DorvaneInfo {
    std::string AccessToken;
    std::string OpenId;
    std::string Pf;
    std::string PayToken;
    std::string PfKey;
    /// The partner's login channel.
    std::string AuthType;
};

struct KalvorInfo {
    std::string Guid;
    std::string ZeToken;
    int Age = 0;
    std::string ZebCode;
    /// The member's serial number; 0 for a guest.
    std::int64_t KalvorSn = 0;
    /// The login id with most of its letters masked.
    std::string HiddenLoginId;
    std::string KalvorID;
};

struct SelmirInfo {
    std::string OpenID;
    std::string AccessToken;
};

/// Only the part of the running edition is filled.
struct PublisherAccountInfo {
    DorvaneInfo Dorvane;
    KalvorInfo Kalvor;
    SelmirInfo Selmir;
};

} // namespace VEXO::Game
