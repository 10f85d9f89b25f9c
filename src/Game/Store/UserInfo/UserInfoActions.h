#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"
#include "Game/Handlers/CrestsJerseys/CrestsHandler.h"

#include <map>
#include <string>
#include <vector>

namespace VEXO::Server {
struct UserProfile;
struct SeasonHistory;
struct MatchHistory;
struct MatchHistoryElement;
} // namespace VEXO::Server

namespace VEXO::Game {

using SeasonHistoryList = std::vector<Ref<Server::SeasonHistory>>;
using MatchHistoryMap = OrderedMap<std::string, Ref<Server::MatchHistoryElement>>;
/// The crests of the profile-image grid, by their place in it.
using CrestInfosDictionary = std::map<int, CrestInfo>;

/// Opens the user's own profile, or else the one that was shown last.
struct UserInfoOpenRequestedAction {
    bool IsMyInfo = false;
};
struct UserInfoOpenWithAccountIdRequestedAction {
    std::string AccountId;
};
struct UserInfoSearchByNameAction {
    std::string Name;
};
struct UserInfoCloseRequestedAction {};

/// A profile as it arrives. The state keeps a copy of it, as it is to be shown.
struct UserInfoDataUpdateAction {
    Ref<Server::UserProfile> Data;
};
/// Null clears the profile.
struct UserInfoDataReceivedAction {
    Ref<Server::UserProfile> Data;
};

struct GroupRankedHistoriesReceivedAction {
    SeasonHistoryList Data;
};
struct GroupRankedManagerHistoriesReceivedAction {
    SeasonHistoryList Data;
};
struct GroupRanked2VS2HistoriesReceivedAction {
    SeasonHistoryList Data;
};
struct SsfGroupRanked4VS4HistoriesReceivedAction {
    SeasonHistoryList Data;
};
struct ClubRankedHistoriesReceivedAction {
    SeasonHistoryList Data;
};
struct UserInfoMatchHistoryReceivedAction {
    Ref<Server::MatchHistory> Data;
};
struct UserInfoMatchHistoriesReceivedAction {
    MatchHistoryMap Data;
};

/// Unlocks the screen's buttons.
struct UserInfoScreenShownAction {};

struct OwnerInfoPanelChangeProfileImageButtonClickedAction {};
struct ProfileImageSelectionOpenedAction {};
struct NewProfileImageSelectedAction {
    std::int64_t ProfileImageId = 0;
};
struct ProfileImageSelectionConfirmedAction {
    CrestInfosDictionary CrestInfos;
};
/// The profile takes the chosen crest only when it has been saved.
struct ProfileImageSelectionPopupClosedAction {
    CrestInfosDictionary CrestInfos;
    bool ShouldUpdateProfileImage = false;
};
struct ProfileImageSelectionViewedNewIcons {};

} // namespace VEXO::Game
