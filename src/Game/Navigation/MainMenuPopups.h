#pragma once

#include "Core/UI/IScreenManager.h"

namespace VEXO::Server {
struct RawAccount_Fan;
struct Survey;
} // namespace VEXO::Server

namespace VEXO::Game {

struct FantasyTeamFansPopupConfig {
    static constexpr const char* PopupName = "FantasyTeamFansPopup";

    /// May be null.
    Ref<Server::RawAccount_Fan> FanData;
};

struct SurveyPopupConfig {
    static constexpr const char* PopupName = "SurveyPopup";

    /// In the order in which they are shown.
    std::vector<Ref<Server::Survey>> Surveys;
};

struct SettingsPopupConfig {
    static constexpr const char* PopupName = "SettingsPopup";
};

} // namespace VEXO::Game
