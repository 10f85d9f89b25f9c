#include "Game/UI/CommonComponents/LinkButton.h"

#include "Core/Cdn/CdnProvider.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Publisher/PublisherActions.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(LinkButton)

void LinkButton::OnCreate() {
    _link = *_initialLink;
    _linkButton->OnClick([this] { OnLinkClick(); });
}

void LinkButton::SetLinkByLocalizationKey(const std::string& key) {
    _link = LocalizeKey(key);
    // An address without a scheme is a page of the game's own CDN, wherever that is served from.
    if (!_link.empty() && _link != "blank" && _link.find("://") == std::string::npos)
        _link = Core::ServiceLocator::Get<Core::Cdn::CdnProvider>().BaseUrl() + _link;
}

void LinkButton::OnLinkClick() const {
    if (_link.empty()) {
        Loggers::DefaultLogger.LogWarning("No link set for this button!");
        return;
    }
    // A language marks a page that it lacks with this word.
    if (_link == "blank") {
        Loggers::DefaultLogger.LogWarning(
            R"(No link set "blank" for this button. The link might only exist for a specific language.)");
        return;
    }
    Dispatch(PubWebPageAction{_link});
}

} // namespace VEXO::Game::UI
