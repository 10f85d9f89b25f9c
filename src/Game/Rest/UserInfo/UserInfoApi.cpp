/*
 * Turns each call into one REST request on the user profile's paths. The four profile reads go
 * through `GetSilently`, which suppresses every error; the histories and `GetUserTeamSquadData`
 * send their own GET and leave the error handling at its default.
 */
#include "Game/Rest/UserInfo/UserInfoApi.h"

#include "Server/UserProfileRecords.h"

namespace VEXO::Game {

ApiTask<> UserInfoApi::GetUserProfile(const std::string& aid) {
    return GetSilently(Path("/user/profile/{}", aid));
}

ApiTask<> UserInfoApi::GetUserProfileByName(const std::string& name) {
    return GetSilently(Path("/user/profile/name/{}", name));
}

ApiTask<> UserInfoApi::GetUserProfileTeamData(const std::string& aid, int teamIndex) {
    return GetSilently(Path("/user/profile/team/{}/{}", aid, teamIndex));
}

ApiTask<> UserInfoApi::GetUserProfileTeamSquadData(const std::string& aid, int teamIndex, int squadIndex) {
    return GetSilently(Path("/user/profile/team/{}/{}/{}", aid, teamIndex, squadIndex));
}

// In the path the type comes before the account, the reverse of the parameters' order; the match
// history does the same.
ApiTask<> UserInfoApi::GetUserSeasonHistory(const std::string& accountId, int seasonType) {
    return GetResult(Provider().SendGetAsync(Path("/user/profile/season/{}/history/{}", seasonType, accountId)));
}

ApiTask<> UserInfoApi::GetUserMatchHistory(const std::string& accountId, int teamType) {
    return GetResult(Provider().SendGetAsync(Path("/user/profile/match/{}/history/{}", teamType, accountId)));
}

// Asks the same path as `GetUserProfileTeamSquadData`; the difference is that errors are not
// suppressed here.
ApiTask<> UserInfoApi::GetUserTeamSquadData(const std::string& accountId, int teamIndex, int squadIndex) {
    return GetResult(Provider().SendGetAsync(Path("/user/profile/team/{}/{}/{}", accountId, teamIndex, squadIndex)));
}

ApiRequest<> UserInfoApi::SaveProfileImage(std::int64_t crestCode) {
    return As(Provider().SendPutAsync("/user/profile/icon", Server::SaveProfileImageRequest{crestCode}));
}

// `Forget` lets go of the task, so the caller can neither wait for the outcome nor learn of a
// failure.
void UserInfoApi::SetNewIconsAsViewed() {
    GetResult(Provider().SendPutAsync("/user/profile/icon/viewed")).Forget();
}

ApiTask<> UserInfoApi::GetSilently(const RestPath& path) {
    return GetResult(Provider().SendGetAsync(path).WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

} // namespace VEXO::Game
