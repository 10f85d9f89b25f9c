/*
 * Wires the two buttons of the exchange page, requests the offers' summaries on start, and fills
 * in the category's picture and texts.
 */
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeInfoTab.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"

namespace VEXO::Game::UI {

void PlayerExchangeInfoTab::Start() {
    _exchangeListButton->SetOnClick([] { Navigate(ScreenNames::PlayerExchangeListScreen); });
    _proceedButton->SetOnClick([] { Navigate(ScreenNames::PlayerExchangePreparationScreen); });
    Dispatch(OnPlayerExchangeRequestSpIdAgentSummaries{});
}

// An empty field leaves its widget as it was, so the layout's own picture or text can stay. A
// second call with a blank title therefore keeps the earlier title.
void PlayerExchangeInfoTab::Setup(const AgentCategoryExpanded& category) const {
    if (!category.BgImage().empty())
        _backgroundImage->SetSpriteAsync(CdnManager::GetExchangePlayer(category.BgImage())).Forget();
    if (!category.Title().empty())
        _titleText->SetText(category.Title());
    if (!category.Description().empty())
        _descriptionText->SetText(category.Description());
}

VEXO_COMPONENT(PlayerExchangeInfoTab)

} // namespace VEXO::Game::UI
