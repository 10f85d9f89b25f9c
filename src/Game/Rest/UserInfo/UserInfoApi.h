#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Any user's profile and histories, which arrive as resources, and the own profile's icon.
class UserInfoApi final : public BaseApi {
public:
    /// These four fail silently.
    ApiTask<> GetUserProfile(const std::string& aid);
    ApiTask<> GetUserProfileByName(const std::string& name);
    ApiTask<> GetUserProfileTeamData(const std::string& aid, int teamIndex);
    ApiTask<> GetUserProfileTeamSquadData(const std::string& aid, int teamIndex, int squadIndex);

    ApiTask<> GetUserSeasonHistory(const std::string& accountId, int seasonType);
    ApiTask<> GetUserMatchHistory(const std::string& accountId, int teamType);
    ApiTask<> GetUserTeamSquadData(const std::string& accountId, int teamIndex, int squadIndex);

    ApiRequest<> SaveProfileImage(std::int64_t crestCode);
    void SetNewIconsAsViewed();

private:
    static ApiTask<> GetSilently(const RestPath& path);
};

} // namespace VEXO::Game
