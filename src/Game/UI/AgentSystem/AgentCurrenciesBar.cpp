/*
 * Shows the user's currencies as pooled rows in one line and rolls through them one at a time.
 * SetCoinInfos returns the old rows to the pool, fills new ones and starts a fresh Roll loop,
 * which waits, lets RollOnce bring in the next row, and repeats until its token stops it.
 * _currencies holds the rows in turn order, so its front is the one on view.
 */
#include "Game/UI/AgentSystem/AgentCurrenciesBar.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"

#include <algorithm>

namespace VEXO::Game::UI {

void AgentCurrenciesBarItem::SetUpCurrency(const AgentCoinInfo& coin) const {
    // A pooled row may still carry an earlier coin's picture, so a coin without an icon hides the
    // image.
    _image->GetNode().SetActive(coin.SmallIconLoader.has_value());
    if (coin.SmallIconLoader)
        _image->SetSpriteAsync(*coin.SmallIconLoader).Forget();
    _countText->SetText(CurrencyFormatHandler::AddThousandsSeparators(std::to_string(coin.Count)));
    _nameText->SetText(coin.Name.value_or(""));
}

VEXO_COMPONENT(AgentCurrenciesBarItem)

void AgentCurrenciesBar::Start() {
    _coinToolTipButton->SetOnClick([this] {
        if (!_coinInfos.empty())
            ShowHint({*_coinToolTipNode, HintOnBoundsPosition::Down, HintDirection::DownLeft},
                     CoinHintData{_coinInfos});
    });
}

void AgentCurrenciesBar::OnDestroy() {
    _rollingCancellation.Cancel();
    _roll.Kill();
}

void AgentCurrenciesBar::SetCoinInfos(std::vector<AgentCoinInfo> coins) {
    Clear();
    _coinInfos = std::move(coins);
    for (const AgentCoinInfo& coin : _coinInfos) {
        const Handle<AgentCurrenciesBarItem> row = _currenciesBarItemsPool.Get();
        row->SetUpCurrency(coin);
        _currencies.push_back(row);
    }
    GetNode().SetActive(!_coinInfos.empty());
    // The old loop is stopped before a new one starts: two loops would rotate the same
    // _currencies.
    _rollingCancellation.Cancel();
    _rollingCancellation = {};
    Roll(_rollingCancellation.Token()).Forget();
}

void AgentCurrenciesBar::Clear() {
    // A running tween would move the line again after the position is reset, so it is killed
    // first.
    _roll.Kill();
    _currenciesLineContainer->SetAnchoredPosition({});
    for (const auto& row : std::exchange(_currencies, {}))
        _currenciesBarItemsPool.Release(row);
    _coinInfos.clear();
}

Task<> AgentCurrenciesBar::Roll(CancellationToken token) {
    while (_currencies.size() >= 2) {
        co_await DelayRealtime(TimeSpan::FromMilliseconds(*_rollDelayMs), token);
        co_await RollOnce(token);
    }
}

Task<> AgentCurrenciesBar::RollOnce(CancellationToken token) {
    if (_currencies.size() < 2 || !_currencies[0] || !_currencies[1])
        co_return;
    const Handle<AgentCurrenciesBarItem> shown = _currencies.front();
    // With rows A, B, C the order becomes B, C, A, while shown keeps A.
    std::ranges::rotate(_currencies, _currencies.begin() + 1);
    const Handle<AgentCurrenciesBarItem>& next = _currencies.front();
    // The next row goes on top of the one shown, and the line slides down from showing the one to showing the other.
    next->GetNode().SetSiblingIndex(0);
    shown->GetNode().SetSiblingIndex(1);
    _currenciesLineContainer->RebuildLayout();
    const float rowHeight = next->GetNode().Rect().Height();
    _currenciesLineContainer->SetAnchoredPosition({0, rowHeight});
    _roll = Tween::Move(*_currenciesLineContainer, {0, 0}, TimeSpan::FromSeconds(*_rollAnimationDuration))
                .SetEase(Ease::InOutQuad);
    // A cancelled loop stops the tween it waits for; the captured copy still names this roll if
    // _roll has been given another.
    const Subscription stop = token.OnCanceled([roll = _roll] { roll.Kill(); });
    co_await _roll.Finished();
}

VEXO_COMPONENT(AgentCurrenciesBar)

} // namespace VEXO::Game::UI
