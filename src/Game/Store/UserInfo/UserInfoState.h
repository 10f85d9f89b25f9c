#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/UserInfo/UserInfoActions.h"

namespace VEXO::Game {

/// The profile that was opened last, the user's own or another's, with the histories of that user.
struct UserInfoState : Core::Store::BaseState {
    class Store;

    /// Null before the first arrival and after the screen has been left.
    Ref<Server::UserProfile> UserProfile;
    SeasonHistoryList GroupRankedHistories;
    SeasonHistoryList GroupRankedManagerHistories;
    SeasonHistoryList GroupRanked2VS2Histories;
    SeasonHistoryList SsfGroupRanked4VS4Histories;
    SeasonHistoryList ClubRankedHistories;
    Ref<Server::MatchHistory> MatchHistory;
    /// Single matches by id; emptied when team details open.
    MatchHistoryMap MatchHistories;
    /// The crest highlighted in the profile-image popup.
    std::int64_t SelectedProfileImage = 0;
    bool OpenMyInfo = false;

    /// The crest that the shown profile uses as its image; 0 without a profile.
    std::int64_t ShownIconId() const;
};

class UserInfoState::Store final : public Core::Store::BaseStore<UserInfoState> {
    void OnActivated() override;
};

/// Keeps the profile screen's buttons from opening a second popup or screen while one is being opened.
struct UserInfoScreenState : Core::Store::BaseState {
    class Store;
    enum class ScreenState { Unlocked, Locked };

    ScreenState State = ScreenState::Unlocked;

    bool IsLocked() const { return State == ScreenState::Locked; }
};

class UserInfoScreenState::Store final : public Core::Store::BaseStore<UserInfoScreenState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
