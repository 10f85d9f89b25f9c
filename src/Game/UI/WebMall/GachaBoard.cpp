/*
 * Fills a gacha board from its template, user and theme, and reveals a draw's results on it.
 * SetData stores the three records, fills the slots and draw buttons, then applies the roll limit.
 * A click on a draw button only dispatches an action; the results come back through
 * StartRollAnimation, which moves the focus to each won slot in turn and then opens the result
 * popup. The reveal is a coroutine that can be cancelled by a press or by the board's destruction,
 * so it checks that the board is alive after its waits.
 */
#include "Game/UI/WebMall/GachaBoard.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GachaPopups.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/WebMall/WebMallActions.h"
#include "Game/UI/Hint/HintManager.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

void WarnMissingRow(std::int64_t itemCode) {
    Loggers::DefaultLogger.LogWarning(fmt::format("StaticData for item {} not found.", itemCode));
}

// Takes a pointer to a theme field, so a caller can choose the colour without first testing the
// theme. With a null theme the field is not read and the fallback is returned.
Color ThemeColorOr(const Server::WebmallEventGacha_Theme* theme, std::string Server::WebmallEventGacha_Theme::* color,
                   Color fallback) {
    return theme ? WebMallHandler::ThemeColor(theme->*color) : fallback;
}

} // namespace

// One slot.

void GachaBluemarbleRewardItem::Start() {
    // Set once; the hint is read at the time of the click, so it follows later SetData calls. A
    // slot without a hint ignores the click.
    _button->SetOnClick([this] {
        if (_hintData)
            ShowHint({GetNode(), HintDirection::Default}, *_hintData);
    });
}

void GachaBluemarbleRewardItem::SetData(const Server::WebmallEventGacha_Theme* theme,
                                        const Server::WebmallEventGachaBluemarbleRewardItem& item, bool isSelected) {
    // Without a theme the two background images stay as they were.
    if (theme) {
        const auto& background = item.IsRare ? theme->RareItemBgImage : theme->BasicItemBgImage;
        const auto& winBackground = item.IsRare ? theme->RareItemWinBgImage : theme->BasicItemWinBgImage;
        _bgImage->SetSpriteAsync(CdnManager::GetWebmall(background)).Forget();
        _winBgImage->SetSpriteAsync(CdnManager::GetWebmall(winBackground)).Forget();
    }
    // Exactly one of the two backgrounds is active at a time.
    _bgImage->GetNode().SetActive(!isSelected);
    _winBgImage->GetNode().SetActive(isSelected);
    GetNode().Set("isRare", item.IsRare);

    const std::string code = std::to_string(item.Itemcode);
    const auto& staticData = GetState<StaticDataState>();
    if (const auto row = staticData.FindItemRow(code)) {
        _itemName->GetNode().SetActive(true);
        _itemName->SetText(row->Name);
        std::string icon = row->Icon;
        std::string title = row->Name;
        // A currency's icon and name depend on the amount as well as the code, so both are
        // replaced by values worked out from the count.
        if (ItemsHandler::IsCurrency(item.Itemcode)) {
            icon = ItemsHandler::GetCurrencyItemIcon(item.Itemcode, BigInteger(item.Count), staticData, true);
            title = Core::ServiceLocator::Get<Localization>().GetCurrencyName(item.Itemcode, BigInteger(item.Count));
        }
        _itemIcon->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, icon)).Forget();
        _hintData = BaseHintData{.Title = title, .Description = row->Desc};
    } else {
        WarnMissingRow(item.Itemcode);
        _itemName->GetNode().SetActive(false);
        // Drops the hint of an item shown earlier, so a click cannot describe the wrong prize.
        _hintData.reset();
    }
    _itemName->SetColor(ThemeColorOr(theme,
                                     isSelected ? &Server::WebmallEventGacha_Theme::SelectTextColor
                                                : &Server::WebmallEventGacha_Theme::BaseTextColor,
                                     Color::White()));
    // A count of 1 is left unsaid; the label appears from 2 upwards.
    _itemCountContainer->SetActive(item.Count > 1);
    if (item.Count > 1)
        _itemCountText->SetKey("$M_CASHSHOP_WEBMALL_REWARD_ITEM_COUNT",
                               {CurrencyFormatHandler::AddThousandsSeparators(std::to_string(item.Count))});
}

void GachaBluemarbleRewardItem::SetAnimation(Animations animation) const {
    constexpr const char* Triggers[] = {"none", "on", "off", "win"};
    // The enum value is the index into the table, so FocusOff, value 2, sends "off". A new value
    // needs its trigger at the same position.
    GetNode().Set("animation", Triggers[static_cast<int>(animation)]);
}

// A draw button.

void RollButton::Start() {
    _button->SetOnClick([this] {
        // The callback is empty until the first SetData, and calling an empty std::function would
        // throw.
        if (_onClicked)
            _onClicked();
    });
}

void RollButton::SetData(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
                         std::function<void()> onClicked) {
    _rollCountText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_1TIME");
    Fill(theme, cost, ButtonType::SingleRoll, std::move(onClicked));
}

void RollButton::SetData(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
                         int multiRollLimit, std::function<void()> onClicked) {
    _rollCountText->SetKey("$M_CASHSHOP_WEBMALL_BUTTON_PURCHASE_CUSTOM_TIME", {std::to_string(multiRollLimit)});
    Fill(theme, cost, ButtonType::ConsecutiveRoll, std::move(onClicked));
}

void RollButton::Fill(const Server::WebmallEventGacha_Theme* theme, const Server::WebmallEventGachaRollCost& cost,
                      ButtonType type, std::function<void()> onClicked) {
    _onClicked = std::move(onClicked);
    // Kept for SetEnabled, which runs at the end of this method and again whenever the board
    // applies its limit. It has to be stored before that first call.
    _receiveTextColor = theme ? std::optional(WebMallHandler::ThemeColor(theme->ReceiveTextColor)) : std::nullopt;

    const bool isCurrency = ItemsHandler::IsCurrency(cost.Itemcode);
    _rollCostCurrencyContainer->SetActive(isCurrency);
    _rollCostItemContainer->SetActive(!isCurrency);
    if (isCurrency) {
        _currencyIcon->SetCurrency(ItemsHandler::ItemIdToCurrencyItemID(cost.Itemcode));
        _currencyValueDisplay->SetValue(std::to_string(cost.Count));
    } else {
        const std::string code = std::to_string(cost.Itemcode);
        if (const auto row = GetState<StaticDataState>().FindItemRow(code)) {
            _rollCostItemText->SetKey("$M_CASHSHOP_DEFAULT_CURRENCY_WEBMALL_ITEM",
                                      {row->Name, std::to_string(cost.Count)});
            _rollCostItemCdnImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(code, row->Icon)).Forget();
        } else {
            // The container was switched on above because the cost is not a currency; with no row
            // there is no name or icon to show, so it is hidden again.
            WarnMissingRow(cost.Itemcode);
            _rollCostItemContainer->SetActive(false);
        }
    }
    const auto color = type == ButtonType::ConsecutiveRoll ? &Server::WebmallEventGacha_Theme::MultiRollBtnColor
                                                           : &Server::WebmallEventGacha_Theme::SingleRollBtnColor;
    _buttonBackground->SetColor(ThemeColorOr(theme, color, Color::Black()));
    // Filling always leaves the button enabled, so a limit has to be applied after SetData, as the
    // board does.
    SetEnabled(true);
}

void RollButton::SetEnabled(bool isEnabled) const {
    _button->SetInteractable(isEnabled);
    // The theme's colour applies only while the button is enabled. Disabled text and icons turn
    // black whatever the theme, and white stands in when there is no theme.
    const Color text = isEnabled ? _receiveTextColor.value_or(Color::White()) : Color::Black();
    const Color tint = isEnabled ? Color::White() : Color::Black();
    _rollCountText->SetColor(text);
    _rollCostItemText->SetColor(text);
    _currencyValueDisplay->SetTextColor(text);
    _currencyIcon->SetColor(tint);
    _rollCostItemCdnImage->SetColor(tint);
    GetNode().Set("enabled", isEnabled);
}

// The board.

void GachaBluemarbleTemplate::Start() {
    _infoLinkButton->SetOnClick([this] {
        if (_templateData)
            Dispatch(PubWebPageAction{_templateData->InfoLink});
    });
}

void GachaBluemarbleTemplate::SetData(Ref<Server::WebmallEventGachaBluemarble> templateData,
                                      Ref<Server::WebmallEventUser> userData,
                                      Ref<Server::WebmallEventGacha_Theme> theme) {
    _templateData = std::move(templateData);
    _userData = std::move(userData);
    _gachaTheme = std::move(theme);
    // The empty template is stored first, so the click handlers, which test it, do nothing from
    // here on. The views keep what they last showed.
    if (!_templateData)
        return;
    const auto& board = *_templateData;
    // Runs over the bound slots, not the rewards, so that leftover slots get hidden. With 14 slots
    // and 12 rewards, slots 12 and 13 go dark; a null reward hides its slot too, and rewards
    // beyond the last slot are not shown.
    for (std::size_t slot = 0; slot < _rewardItems->size(); ++slot) {
        const auto& item = (*_rewardItems)[slot];
        const bool hasPrize = slot < board.Rewards.size() && board.Rewards[slot];
        item->GetNode().SetActive(hasPrize);
        if (hasPrize)
            item->SetData(_gachaTheme.Get(), *board.Rewards[slot], false);
    }

    // Tests and reads the template at the click, since a later SetData can replace or clear it.
    const auto single = [this] {
        if (_templateData)
            Dispatch(GachaSingleDrawClickedAction{_templateData});
    };
    const auto multi = [this] {
        if (_templateData)
            Dispatch(GachaMultiDrawClickedAction{_templateData});
    };
    // A missing cost means that kind of draw is not offered: its button is not filled and is
    // hidden below.
    if (board.SingleRollCost)
        _singleRollButton->SetData(_gachaTheme.Get(), *board.SingleRollCost, single);
    if (board.MultiRollCost)
        _multiRollButton->SetData(_gachaTheme.Get(), *board.MultiRollCost, board.MultiRollLimit, multi);
    _singleRollButton->GetNode().SetActive(board.SingleRollCost != nullptr);
    _multiRollButton->GetNode().SetActive(board.MultiRollCost != nullptr);
    _infoLinkButton->SetActive(!board.InfoLink.empty());

    const auto& limit = board.RollLimit;
    // No limit, or one that never resets by type, hides the limit's texts and leaves both buttons
    // usable.
    if (!limit || limit->ResetType == WebMallConstants::GachaRollsResetTypeNone) {
        _rollLimitInfoContainer->SetActive(false);
        _singleRollButton->SetEnabled(true);
        _multiRollButton->SetEnabled(true);
        return;
    }
    _rollLimitInfoContainer->SetActive(true);
    if (limit->ResetType == WebMallConstants::GachaRollsResetTypeWeekly)
        _rollLimitInfoTitle->SetKey("$M_CASHSHOP_WEBMALL_RESET_WEEKLY");
    else if (limit->ResetType == WebMallConstants::GachaRollsResetTypeDaily)
        _rollLimitInfoTitle->SetKey("$M_CASHSHOP_WEBMALL_RESET_DAILY");
    else
        Loggers::DefaultLogger.LogError(fmt::format("Unknown gacha roll reset type: {}", limit->ResetType));

    // A missing user counts as having made no draws. With a limit of 10 and 3 draws made, 7
    // remain: the single draw stays enabled, but a multi draw of 10 is disabled because it needs
    // its full number of draws.
    const std::int64_t remaining = limit->LimitCount - (_userData ? _userData->RollCount : 0);
    if (remaining == 0)
        _rollLimitInfoCount->SetKey("$M_CASHSHOP_WEBMALL_RESET_PURCHASE_LIMIT_ZERO",
                                    {std::to_string(limit->LimitCount)});
    else
        _rollLimitInfoCount->SetKey("$M_CASHSHOP_WEBMALL_RESET_PURCHASE_LIMIT",
                                    {std::to_string(remaining), std::to_string(limit->LimitCount)});
    const Color highlight =
        ThemeColorOr(_gachaTheme.Get(), &Server::WebmallEventGacha_Theme::HighlightTextColor, Color::White());
    _rollLimitInfoTitle->SetColor(highlight);
    _rollLimitInfoCount->SetColor(highlight);
    _singleRollButton->SetEnabled(remaining != 0);
    _multiRollButton->SetEnabled(remaining >= board.MultiRollLimit);
}

Task<> GachaBluemarbleTemplate::StartRollAnimation(std::vector<Ref<Server::WebmallEventGachaReward>> results,
                                                   Node overlay) {
    // One reveal at a time: they would share the walk, the slots and the cancellation source. The
    // refused call opens no popup and leaves its overlay alone.
    if (_animationInProgress) {
        Loggers::DefaultLogger.LogWarning("StartRollAnimation called but animation already in progress.");
        co_return;
    }
    // Copied before the first wait, because SetData may swap the template while the reveal runs.
    const std::string eventId = _templateData ? _templateData->EventId : std::string();
    // A local copy of the flag can still be read after the board is destroyed, when its members no
    // longer can.
    const auto alive = AliveFlag();
    // PlayRollAnimation uses each result's Id as a slot index with no check of its own, so it
    // relies on this test. Results that fail it go straight to the popup.
    if (WebMallHandler::IsRevealPlayable(_templateData.Get(), results)) {
        _animationInProgress = true;
        overlay.SetActive(true);
        // A fresh source for each reveal, as a cancelled one stays cancelled. All results share
        // its token.
        const CancellationToken token = _animationCancellation.emplace().Token();
        for (const auto& result : results) {
            try {
                co_await PlayRollAnimation(*result, token);
            } catch (const OperationCanceled&) {
                // Cancelling skips all the remaining results, not just the current one; the popup
                // below still lists the full set.
                break;
            }
            if (!*alive)
                co_return;
        }
        // Needed besides the test in the loop, because the break after a cancellation jumps past
        // that one, and destruction itself cancels.
        if (!*alive)
            co_return;
        _animationCancellation.reset();
        _animationInProgress = false;
        ResetBoard();
        // Uses the board's lifetime token, as the reveal's own source has just been reset.
        const CancellationToken life = _life.Token();
        // Captures nothing and takes parameters instead: those are copied into the coroutine,
        // while captures would die with the temporary lambda at its first wait. Hiding the overlay
        // a frame late keeps the controls covered during the frame that ends the reveal.
        [](Node toHide, CancellationToken until) -> Task<> {
            co_await NextFrame(until);
            toHide.SetActive(false);
        }(overlay, life)
                                                        .Forget();
    } else {
        Loggers::DefaultLogger.LogWarning("The draw's results do not fit the board; they are listed at once");
    }
    OpenPopup(GachaRewardPopupConfig{std::move(results), eventId}).Forget();
}

Task<> GachaBluemarbleTemplate::PlayRollAnimation(Server::WebmallEventGachaReward result, CancellationToken token) {
    const int slot = static_cast<int>(result.Id);
    const auto alive = AliveFlag();
    // Waits before each move. At the default times, 5 moves take 5 x 250 = 1250 ms and the pause
    // on the win adds 1000 ms. If no move is needed, the win shows at once.
    while (_walk.MustMoveToward(slot)) {
        co_await Delay(TimeSpan::FromMilliseconds(*_rollAnimationMoveTimeMs), token);
        if (!*alive)
            co_return;
        MoveFocus();
    }
    (*_rewardItems)[slot]->SetAnimation(GachaBluemarbleRewardItem::Animations::Win);
    // No member is touched after this wait, so the check for life is left to the caller.
    co_await Delay(TimeSpan::FromMilliseconds(*_rollAnimationPauseTimeMs), token);
}

void GachaBluemarbleTemplate::MoveFocus() {
    // Move() gives the slot just left, or a negative number when there is none to switch off.
    // Focused() has to be read after it to get the new slot.
    const int left = _walk.Move();
    if (left >= 0)
        (*_rewardItems)[left]->SetAnimation(GachaBluemarbleRewardItem::Animations::FocusOff);
    (*_rewardItems)[_walk.Focused()]->SetAnimation(GachaBluemarbleRewardItem::Animations::FocusOn);
}

// Clears the walk and the slots' looks together, so the next reveal does not start among old wins.
void GachaBluemarbleTemplate::ResetBoard() {
    _walk.Reset();
    for (const auto& item : *_rewardItems)
        item->SetAnimation(GachaBluemarbleRewardItem::Animations::None);
}

void GachaBluemarbleTemplate::CancelOngoingAnimation() {
    // Only asks for the stop. StartRollAnimation does the tidying when its wait ends, and without
    // a reveal this does nothing.
    if (_animationCancellation)
        _animationCancellation->Cancel();
}

void GachaBluemarbleTemplate::Update() {
    if (_animationInProgress && _inputProvider->IsPointerPressed())
        CancelOngoingAnimation();
}

void GachaBluemarbleTemplate::OnDestroy() {
    // Ends the wait that hides the overlay; the call below ends the reveal's waits.
    _life.Cancel();
    CancelOngoingAnimation();
}

VEXO_COMPONENT(GachaBluemarbleRewardItem)
VEXO_COMPONENT(RollButton)
VEXO_COMPONENT(GachaBluemarbleTemplate)

} // namespace VEXO::Game::UI
