#pragma once

#include "Core/UI/IScreenManager.h"
#include "Game/Navigation/GenericPopups.h"
#include "Server/AgentRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

inline constexpr auto AgentPopupTitle = "$M_AGENT_MAIN_POPUP_TITLE";
// A request's or an exchange's failure says in words of its own what became of it, never the title over again.
/// What a submission that went wrong without a reason tells.
inline constexpr auto AgentSubmitErrorText = "$M_AGENT_SUBMIT_ERROR";
/// What a submission tells whose answer came but could not be read: the server took it, whatever it made of it.
inline constexpr auto AgentUnreadableText = "$M_AGENT_SUBMIT_UNREADABLE";

/// A message under the agents' title, as a request or an exchange tells why it went no further.
inline GenericInfoPopupConfig AgentMessagePopup(std::string description) {
    auto popup = GenericInfoPopupConfig::Message(std::move(description));
    popup.PopupTitle = AgentPopupTitle;
    return popup;
}

/// Picks a free reserve coach that meets one coach slot's conditions.
struct AgentCoachSelectHalfPopupConfig {
    static constexpr const char* PopupName = "AgentCoachSelectHalfPopup";

    struct Result : Core::UI::PopupResult {
        Ref<Server::Trainer> Trainer;
    };

    std::vector<Ref<Server::RequestCoachAttribute>> CoachAttributes;
    /// Coaches placed in the screen's other cards.
    std::vector<Ref<Server::Trainer>> UsedTrainers;
    std::optional<std::vector<std::string>> CurrentTrainerIds;
};

} // namespace VEXO::Game
