#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/Handlers/Agent/AgentCoinInfo.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"

namespace VEXO::Game::UI {

/// One currency of the bar: its picture, its name and how much of it the user holds.
class AgentCurrenciesBarItem final : public Core::UI::ComponentEx {
public:
    void SetUpCurrency(const AgentCoinInfo& coin) const;

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _countText{this, "countText"};
    Bound<LocalizedText> _nameText{this, "nameText"};
};

/// What the user holds of the agents' currencies, one row at a time: every few seconds the next row rolls in from
/// above, and the order cycles. The button beside it lists them all.
class AgentCurrenciesBar final : public Core::UI::ComponentEx {
public:
    /// Replaces the rows, one per currency in the given order, and starts the rolling again from the first. An empty
    /// list hides the bar.
    void SetCoinInfos(std::vector<AgentCoinInfo> coins);

private:
    void Start() override;
    void OnDestroy() override;

    void Clear();
    Task<> Roll(CancellationToken token);
    /// Brings the next row in over the one shown, which goes to the end of the turn.
    Task<> RollOnce(CancellationToken token);

    Bound<RectTransform> _currenciesLineContainer{this, "currenciesLineContainer"};
    Bound<Button> _coinToolTipButton{this, "coinToolTipButton"};
    Bound<Node> _coinToolTipNode{this, "coinToolTipButton"};
    Bound<int> _rollDelayMs{this, "rollDelayMs", 3000};
    Bound<float> _rollAnimationDuration{this, "rollAnimationDuration", 0.4f};
    ComponentPool<AgentCurrenciesBarItem> _currenciesBarItemsPool{this, "currencyTemplate", "currenciesLineContainer"};
    /// In the order of the turn: the row shown first.
    std::vector<Handle<AgentCurrenciesBarItem>> _currencies;
    std::vector<AgentCoinInfo> _coinInfos;
    CancellationSource _rollingCancellation;
    Tween _roll;
};

} // namespace VEXO::Game::UI
