/*
 * Fills a bar with the balances meant for the user's region and opens a hint when an info button
 * is pressed. On an account change, CurrenciesBar chooses the currencies, hands them to its items
 * in order and hides the items left over. SetUpCurrency also settles whether the currency has a
 * hint; OnInfoClicked relies on that decision later, but builds the hint from the account state at
 * the time of the press.
 */
#include "Core/UI/ComponentEx.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Account/AccountHandlers.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Handlers/Shop/ShopLocalization.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintManager.h"

namespace VEXO::Game::UI {
namespace {

const std::string& Region() {
    return Core::ServiceLocator::Get<Localization>().GetRegion();
}

/// A star-point date this far off means that they never expire.
constexpr int LastExpiringYear = 8999;
constexpr std::size_t MaxHistoryItemsCount = 5;

} // namespace

/// One balance of the bar, with an info mark where the currency has more to tell.
class CurrenciesBarItem final : public Core::UI::ComponentEx {
public:
    void SetUpCurrency(CurrencyItemID id) {
        // An item may receive a different currency on a later call, so the id, hint flag, amount,
        // icon and mark are all set again.
        _currencyId = id;
        const std::string& region = Region();
        const auto account = GetState<AccountState>().Account.Get();
        // Exclusive currency has a hint in every region, mobile cash only in "kr", and star points
        // only outside "kr" and "cn" with an expiry that counts. A date in 8999 still gives a
        // hint, one in 9999 does not. The account is tested before its date is read, so without an
        // account there is no star-point hint.
        _shouldShowHint = id == CurrencyItemID::ExclusiveCurrency ||
                          (id == CurrencyItemID::MobileCash && region == "kr") ||
                          (id == CurrencyItemID::Starpoint && region != "kr" && region != "cn" && account &&
                           account->StarpointExpireAt.Year() <= LastExpiringYear);
        const auto balance = ShopHandler::GetCurrentCurrencyString(id, GetState<AccountState>().Currency());
        // The balance arrives as text and is parsed as a BigInteger, so a large amount is not cut
        // to a built-in integer type. Text that does not parse is shown as zero.
        _currencyValue->SetText(
            CurrencyFormatHandler::FormatCurrency(BigInteger::TryParse(balance).value_or(BigInteger()), true));
        _iconImage->SetCurrency(id);
        _infoMark->SetActive(_shouldShowHint);
    }

private:
    void OnCreate() override {
        _infoButton->SetOnClick([this] { OnInfoClicked(); });
    }

    void OnInfoClicked() const {
        // The button has a binding of its own, apart from the mark, so a press is checked here
        // too: before the first set-up, or for a currency without a hint, it does nothing.
        if (!_currencyId || !_shouldShowHint)
            return;
        const HintPositioningConfig anchor{*_infoMark, HintOnBoundsPosition::Down, HintDirection::DownLeft};
        const auto& account = GetState<AccountState>();
        switch (*_currencyId) {
        case CurrencyItemID::MobileCash: {
            CashHintData hint{.Title = ShopLocalization::MobileCashHintExpireTitle,
                              .EmptyDescription = ShopLocalization::MobileCashHintEmptyDescription};
            // Passes the limit of five, the history and the synchronized date to the handler. If
            // nothing comes back, the hint still opens, with no items and its EmptyDescription.
            for (const auto& entry :
                 AccountHandler::GetNearMobileCashExpiryHistory(MaxHistoryItemsCount, account.MobileCashExpiryHistory,
                                                                GetStore<SyncTimeState::Store>().SynchronizedDate())) {
                hint.ExpirationItems.push_back({Core::DateTimeUtils::ParseW3Cdtf(entry->ExpireAt), entry->Amount});
            }
            ShowHint(anchor, hint);
            return;
        }
        case CurrencyItemID::Starpoint:
            // Reads the account without a test of its own. It relies on SetUpCurrency, which sets
            // _shouldShowHint for star points only when an account is present.
            ShowHint(anchor,
                     StarPointHintData{ShopHandler::GetCurrentCurrency(CurrencyItemID::Starpoint, account.Currency()),
                                       account.Account.Get()->StarpointExpireAt});
            return;
        case CurrencyItemID::ExclusiveCurrency:
            ShowHint(anchor, ExclusiveCurrencyHintData{});
            return;
        default:
            return;
        }
    }

    Bound<Text> _currencyValue{this, "currencyValue"};
    Bound<CurrencyIcon> _iconImage{this, "iconImage"};
    Bound<Node> _infoMark{this, "infoMark"};
    Bound<Button> _infoButton{this, "infoButton"};
    std::optional<CurrencyItemID> _currencyId;
    bool _shouldShowHint = false;
};
VEXO_COMPONENT(CurrenciesBarItem)

/// The shop's line of the user's premium balances, by region, set up anew with every change of the account.
class CurrenciesBar final : public Core::UI::ComponentEx {
    void Start() override { Subscribe<AccountState>(&CurrenciesBar::OnAccountStateChanged); }

    void OnAccountStateChanged() const {
        std::vector<CurrencyItemID> currencies{CurrencyItemID::Starpoint, CurrencyItemID::MobileCash};
        if (Region() == "kr") {
            currencies = {CurrencyItemID::ExclusiveCurrency, CurrencyItemID::MobileCash};
            // The erase relies on the exclusive currency standing first. With the feature off,
            // only mobile cash remains, so it moves to the first item and the others are hidden.
            if (!IsFeatureOn(FeatureSetConstants::FeatureSetIdShopChargeExclusiveCurrency))
                currencies.erase(currencies.begin());
        }
        // Goes through the items, not the currencies, so that spare items are switched off as
        // well. A hidden item is not set up and keeps its former content.
        for (std::size_t index = 0; index < _items->size(); ++index) {
            const auto& item = (*_items)[index];
            item->GetNode().SetActive(index < currencies.size());
            if (index < currencies.size())
                item->SetUpCurrency(currencies[index]);
        }
    }

    /// As many as any region shows.
    Bound<std::vector<Handle<CurrenciesBarItem>>> _items{this, "items"};
};
VEXO_COMPONENT(CurrenciesBar)

} // namespace VEXO::Game::UI
