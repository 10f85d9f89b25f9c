#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Widgets.h"

#include <functional>
#include <string>

namespace VEXO::Game::UI {

/// A button that opens a web page in the user's browser, or in the platform's web view where there is none
/// (`PubWebPageAction`). Only http and https addresses are ever opened.
class LinkButton final : public Core::UI::ComponentEx {
public:
    void SetActive(bool active) const { GetNode().SetActive(active); }
    void SetLink(std::string link) { _link = std::move(link); }
    /// Takes the address that the key has in the current language; a later change of language keeps it.
    void SetLinkByLocalizationKey(const std::string& key);
    /// Replaces what a tap does, the opening of the link included.
    void SetOnClickAction(std::function<void()> action) const { _linkButton->SetOnClick(std::move(action)); }

private:
    void OnCreate() override;
    void OnLinkClick() const;

    Bound<Button> _linkButton{this, "linkButton"};
    Bound<std::string> _initialLink{this, "link", std::string()};
    std::string _link;
};

} // namespace VEXO::Game::UI
