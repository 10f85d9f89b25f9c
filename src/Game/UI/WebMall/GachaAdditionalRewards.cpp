/*
 * Shows the extra rewards of a gacha event in two panels: one with a paged row of cells for
 * accumulated rolls, one with a single cell for multi rolls. SetData on a panel applies the theme,
 * asks WebMallHandler for the reward states, fills texts and cells, and binds the receive buttons
 * to dispatched actions. Nothing is granted or counted here; new states appear when SetData is
 * called again. In the accumulate panel the scroll position is the source of the current step, and
 * the arrows and dots follow from it.
 */
#include "Game/UI/WebMall/GachaAdditionalRewards.h"

#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/WebMall/WebMallActions.h"
#include "Game/UI/Hint/HintManager.h"

#include <fmt/format.h>

#include <cmath>

namespace VEXO::Game::UI {
namespace {

// Without a theme the texts stay light: black, as an absent colour reads, would not show on the dark panels.
Color ThemeColorOf(const Server::WebmallEventGacha_Theme* theme, const std::string& hex) {
    // The theme is tested before the text is parsed, so callers can pass an empty string along
    // with a null theme.
    return theme ? WebMallHandler::ThemeColor(hex) : Color::White();
}

} // namespace

// A reward cell.

void GachaAdditiveRewardItem::Start() {
    // The handler looks up the stored callback at the time of the click. SetData can therefore
    // replace it for the next reward without binding the button again, and a click before the
    // first fill does nothing.
    _receiveRewardButton->SetOnClick([this] {
        if (_onReceiveClicked)
            _onReceiveClicked();
    });
    _button->SetOnClick([this] {
        if (_hintData)
            ShowHint({GetNode(), HintDirection::Default}, *_hintData);
    });
}

void GachaAdditiveRewardItem::SetData(const Server::WebmallEventGachaAccumulateRewardItem& reward,
                                      std::function<void()> onReceiveClick, GachaAdditiveRewardState state,
                                      const Server::WebmallEventGacha_Theme* theme) {
    Fill(reward.Itemcode, reward.Count, std::move(onReceiveClick), theme);
    ShowState(state, false, reward.RequiredCount);
}

// The required count is passed as 0 because the text of a continuous reward that is not yet
// reached does not use it.
void GachaAdditiveRewardItem::SetData(const Server::WebmallEventGacha_ContinuousReward& reward,
                                      std::function<void()> onReceiveClick, GachaAdditiveRewardState state,
                                      const Server::WebmallEventGacha_Theme* theme) {
    Fill(reward.Itemcode, reward.Count, std::move(onReceiveClick), theme);
    ShowState(state, true, 0);
}

void GachaAdditiveRewardItem::Fill(std::int64_t itemCode, std::int64_t count, std::function<void()> onReceiveClick,
                                   const Server::WebmallEventGacha_Theme* theme) {
    if (theme) {
        _receiveRewardButtonBg->SetColor(WebMallHandler::ThemeColor(theme->ReceiveBtnColor));
        _itemNameText->SetColor(WebMallHandler::ThemeColor(theme->BaseTextColor));
        _itemInfoText->SetColor(WebMallHandler::ThemeColor(theme->ReceiveTextColor));
    }
    _onReceiveClicked = std::move(onReceiveClick);

    const std::string code = std::to_string(itemCode);
    const auto& staticData = GetState<StaticDataState>();
    const auto row = staticData.FindItemRow(code);
    // Currencies are tested first because their icon and hint title depend on the amount. They
    // also work without a static row, in which case the name under the icon is empty.
    if (ItemsHandler::IsCurrency(itemCode)) {
        const std::string icon = ItemsHandler::GetCurrencyItemIcon(itemCode, BigInteger(count), staticData, true);
        _itemCdnImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, icon)).Forget();
        _itemNameText->GetNode().SetActive(true);
        _itemNameText->SetText(row ? row->Name : std::string());
        _hintData = BaseHintData{
            .Title = Core::ServiceLocator::Get<Localization>().GetCurrencyName(itemCode, BigInteger(count))};
    } else if (row) {
        _itemNameText->GetNode().SetActive(true);
        _itemNameText->SetText(row->Name);
        _itemCdnImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, row->Icon)).Forget();
        _hintData = BaseHintData{.Title = row->Name, .Description = row->Desc};
    } else {
        // A pooled cell may still hold the hint of an earlier reward; clearing it keeps a tap from
        // opening that one.
        _hintData.reset();
        _itemNameText->GetNode().SetActive(false);
        Loggers::DefaultLogger.LogWarning(fmt::format("StaticData for item {} not found.", itemCode));
    }
    // A single item shows no count: 1 hides the container, 2 shows it. The text is set just in the
    // second case, since a hidden one is not read.
    _itemCountTextContainer->SetActive(count > 1);
    if (count > 1)
        _itemCountText->SetKey("$M_CASHSHOP_WEBMALL_REWARD_ITEM_COUNT",
                               {CurrencyFormatHandler::AddThousandsSeparators(std::to_string(count))});
}

void GachaAdditiveRewardItem::ShowState(GachaAdditiveRewardState state, bool isContinuous, int requiredCount) const {
    // Both parts are hidden first, so each case switches on what it needs and nothing is left from
    // the cell's former state.
    _notEnoughRewardState->SetActive(false);
    _receiveRewardButton->SetActive(false);
    switch (state) {
    case GachaAdditiveRewardState::Completed:
        _receiveRewardButton->SetActive(true);
        // A received reward keeps its button visible but blocked, with the info text telling the
        // state. The available case must therefore enable it again in a reused cell.
        _receiveRewardButton->SetInteractable(false);
        _itemInfoText->SetKey("$M_CASHSHOP_WEBMALL_ACC_STATUS_3");
        break;
    case GachaAdditiveRewardState::Available:
        _receiveRewardButton->SetActive(true);
        _receiveRewardButton->SetInteractable(true);
        _itemInfoText->SetKey(isContinuous ? "$M_CASHSHOP_WEBMALL_CHAIN_STATUS_2" : "$M_CASHSHOP_WEBMALL_ACC_STATUS_2");
        break;
    case GachaAdditiveRewardState::NotEnough:
        _notEnoughRewardState->SetActive(true);
        if (isContinuous)
            _notEnoughRewardStateText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_STATUS_3");
        else
            _notEnoughRewardStateText->SetKey("$M_CASHSHOP_WEBMALL_ACC_STATUS_1", {std::to_string(requiredCount)});
        break;
    }
    // Also hands the state to the node as its number, so the order of the enum's values matters to
    // whatever reads it there.
    GetNode().Set("state", static_cast<int>(state));
}

// The panels.

void GachaAdditionalRewardsPanelBase::SetTheme(const Server::WebmallEventGacha_Theme* theme) const {
    // The inner check keeps a null theme from being dereferenced, as the argument is evaluated
    // before ThemeColorOf can look at the theme.
    const Color base = ThemeColorOf(theme, theme ? theme->BaseTextColor : std::string());
    for (const auto* text :
         {&_descriptionText, &_progressValueText, &_titleText, &_progressTitleText, &_rewardCountTitleText})
        (*text)->SetColor(base);
    _rewardCountValueText->SetColor(ThemeColorOf(theme, theme ? theme->HighlightTextColor : std::string()));
    // The texts above have a light fallback, but the button colours and the background exist only
    // in a theme; without one they stay as they are.
    if (!theme)
        return;
    _receiveAllRewardsButtonImage->SetColor(WebMallHandler::ThemeColor(theme->ReceiveBtnColor));
    _receiveAllRewardsButtonText->SetColor(WebMallHandler::ThemeColor(theme->ReceiveTextColor));
    _bgImage->SetSpriteAsync(CdnManager::GetWebmall(theme->AccumulateRewardBgImage)).Forget();
}

void GachaAdditionalRewardsPanelBase::SetReceiveAll(std::function<void()> onClick, bool isInteractable,
                                                    const std::string& key) const {
    _receiveAllRewardsButton->SetOnClick(std::move(onClick));
    _receiveAllRewardsButton->SetInteractable(isInteractable);
    _receiveAllRewardsButtonText->SetKey(key);
}

// The arrows only move the scrollbar; the step is worked out again from its position. With 5 steps
// and step 2 shown, next goes to 2 / 4 = 0.5, which is step 3, and previous goes to 0 / 4 = 0,
// which is step 1. The checks on the step also keep the divisor from being 0, since moving either
// way takes at least two steps.
void GachaAccumulateRewardsPanel::Start() {
    _nextButton->SetOnClick([this] {
        if (_currentScrollStep < Steps())
            _scrollbar->SetNormalizedPosition(static_cast<float>(_currentScrollStep) / (Steps() - 1));
    });
    _prevButton->SetOnClick([this] {
        if (_currentScrollStep > 1)
            _scrollbar->SetNormalizedPosition(static_cast<float>(_currentScrollStep - 2) / (Steps() - 1));
    });
    _scrollbar->OnScrolled([this] { OnScrollValueChanged(_scrollbar->NormalizedPosition()); });
    // Sets the step and the arrows before the first scroll event. With 5 steps, 0.01 * 4 rounds to
    // 0 and gives step 1.
    OnScrollValueChanged(0.01f);
}

void GachaAccumulateRewardsPanel::OnDestroy() {
    // The panel can be destroyed before it was ever filled, so the pool is disposed of only if it
    // was set up.
    if (_itemsPool.IsInitialized())
        _itemsPool.Dispose();
}

// Maps the position to the nearest step, counted from 1: with 4 steps, 0.6 * 3 = 1.8 rounds to 2
// and gives step 3. The clamp catches positions outside 0 to 1, so 1.3 gives 4 and not 5. It needs
// at least one step, as its lower bound must not exceed the upper one.
void GachaAccumulateRewardsPanel::OnScrollValueChanged(float value) {
    const int steps = Steps();
    const int step = steps > 1 ? static_cast<int>(std::nearbyint(value * (steps - 1))) + 1 : 1;
    _currentScrollStep = std::clamp(step, 1, steps);
    ShowStep(_currentScrollStep);
}

void GachaAccumulateRewardsPanel::ShowStep(int step) const {
    _prevButton->SetInteractable(step > 1);
    _nextButton->SetInteractable(step < Steps());
    // Dots count from 0 and steps from 1, so step 3 selects dot 2. A single step has no dot to
    // select.
    if (Steps() > 1)
        _stepDots->SelectDot(step - 1);
}

void GachaAccumulateRewardsPanel::SetData(const std::string& eventId,
                                          const Server::WebmallEventGacha_AccumulateReward& accumulateReward,
                                          const Server::WebmallEventUser& user,
                                          const Server::WebmallEventGacha_Theme* theme) {
    SetTheme(theme);
    // The states are matched to the rewards by position, so the list must have an entry for each
    // reward, in the same order.
    const auto states = WebMallHandler::AccumulateRewardStates(accumulateReward, user);
    const auto available = std::ranges::count(states, GachaAdditiveRewardState::Available);

    _descriptionText->SetKey(LocalizationKeys::GetGachaRollsResetDescKey(accumulateReward.ResetType));
    _titleText->SetKey("$M_CASHSHOP_WEBMALL_ACC_TITLE");
    _progressTitleText->SetKey("$M_CASHSHOP_WEBMALL_ACC_HISTORY");
    _rewardCountTitleText->SetKey("$M_CASHSHOP_WEBMALL_ACC_AVAILABLE");
    _progressValueText->SetKey("$M_CASHSHOP_WEBMALL_ACC_HISTORY_COUNT", {std::to_string(user.TotalRollCount)});
    _rewardCountValueText->SetKey("$M_CASHSHOP_WEBMALL_ACC_AVAILABLE_COUNT", {std::to_string(available)});
    // The event id is captured by value, because the click comes long after this call's reference
    // may have ended. The button is blocked while nothing can be received.
    SetReceiveAll([eventId] { Dispatch(GachaReceiveAdditionalAccumulateRewardsAllAction{eventId}); }, available > 0,
                  "$M_CASHSHOP_WEBMALL_BUTTON_ACC_ALL");

    // The exchange leaves the member list empty while the old cells go back. Releasing them before
    // the loop lets the pool hand the same cells out again, and keeps a second SetData from adding
    // to the first one's cells.
    for (const auto& cell : std::exchange(_itemInstances, {}))
        _itemsPool.Release(cell);
    for (std::size_t index = 0; index < accumulateReward.Rewards.size(); ++index) {
        const auto cell = _itemsPool.Get();
        _itemInstances.push_back(cell);
        // The position in the reward list is what the action sends, so the cells must be made in
        // list order and not sorted on the way.
        const int at = static_cast<int>(index);
        cell->GetNode().SetName("accumulateReward" + std::to_string(index));
        cell->SetData(
            *accumulateReward.Rewards[index],
            [eventId, at] { Dispatch(GachaReceiveAdditionalAccumulateRewardAction{eventId, at}); }, states[index],
            theme);
    }

    // Paging starts above the limit and not at it: with a limit of 4, four cells show no arrows
    // and five do.
    const bool isPaged = static_cast<int>(_itemInstances.size()) > *_maxDisplayedItems;
    _nextButton->SetActive(isPaged);
    _prevButton->SetActive(isPaged);
    _stepDots->GetNode().SetActive(isPaged);
    GetNode().Set("paged", isPaged);
    if (isPaged)
        _stepDots->SetDotsCount(Steps());
    // Comes last, since the step and its dot depend on the number of steps and on the dots set
    // just above. The position itself is kept, so a refresh does not send the player back to the
    // start.
    OnScrollValueChanged(_scrollbar->NormalizedPosition());
}

void GachaContinuousRewardsPanel::SetData(const std::string& eventId,
                                          const Server::WebmallEventGacha_ContinuousReward& continuousReward,
                                          int multiRollLimit, const Server::WebmallEventUser& user,
                                          const Server::WebmallEventGacha_Theme* theme) {
    SetTheme(theme);
    // One count serves both the text and the receive-all button, so the two cannot disagree.
    const std::int64_t available = WebMallHandler::AvailableContinuousRewards(user);
    _descriptionText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_DES", {std::to_string(multiRollLimit)});
    _titleText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_TITLE");
    _progressTitleText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_HISTORY");
    _rewardCountTitleText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_AVAILABLE");
    _progressValueText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_HISTORY_COUNT", {std::to_string(user.MultiRollCount)});
    _rewardCountValueText->SetKey("$M_CASHSHOP_WEBMALL_CHAIN_AVAILABLE_COUNT", {std::to_string(available)});
    SetReceiveAll([eventId] { Dispatch(GachaReceiveAdditionalContinuousRewardsAllAction{eventId}); }, available > 0,
                  "$M_CASHSHOP_WEBMALL_BUTTON_CHAIN_ALL");
    // There is a single continuous reward, so its cell is a fixed part of the panel and not
    // pooled, and the action needs the event id without an index.
    _rewardItemInstance->SetData(
        continuousReward, [eventId] { Dispatch(GachaReceiveAdditionalContinuousRewardAction{eventId}); },
        WebMallHandler::ContinuousRewardState(user), theme);
}

VEXO_COMPONENT(GachaAdditiveRewardItem)
VEXO_COMPONENT(GachaAccumulateRewardsPanel)
VEXO_COMPONENT(GachaContinuousRewardsPanel)

} // namespace VEXO::Game::UI
