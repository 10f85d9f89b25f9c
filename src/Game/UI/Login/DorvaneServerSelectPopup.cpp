/*
 * Offers the server names from the publisher state and, on confirming, saves the chosen name and
 * dispatches its address. Cancelling closes the popup without either.
 */
#include "Core/UI/Popup.h"
#include "Engine/Device/Preferences.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Game/UI/CommonComponents/ChoiceList.h"

namespace VEXO::Game::UI {
namespace {

constexpr auto SavedServerKey = "DorvaneServerSelected";

/// Lets the user pick one of the partner's servers, starting from the one picked last.
class DorvaneServerSelectPopup final : public Core::UI::PopupOf<DorvaneServerSelectPopupConfig> {
    void Start() override {
        _addresses = GetState<PublisherState>().ServerList;
        std::vector<std::string> names;
        for (const auto& [name, address] : *_addresses)
            names.push_back(name);
        // The names are the keys of the address list, so the selected text is enough to find the
        // address again in Confirm.
        _servers->SetOptions(names, Preferences::GetString(SavedServerKey));
        _cancelButton->OnClick([] { Close(); });
        _confirmButton->OnClick([this] { Confirm(); });
    }

    void Confirm() const {
        // With no servers there is no name to save or look up, so confirming just closes.
        if (!_addresses->empty()) {
            // The name is saved, not the address, because the options are matched by name at the
            // next opening.
            Preferences::SetString(SavedServerKey, _servers->SelectedText());
            Dispatch(ServerSelectedAction{_addresses->at(_servers->SelectedText())});
        }
        Close();
    }

    Bound<ChoiceList> _servers{this, "servers"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Ref<ServerAddresses> _addresses;
};

VEXO_SCREEN(DorvaneServerSelectPopup)

} // namespace
} // namespace VEXO::Game::UI
