/*
 * Fills a popup once, when it starts, from its config, the account and the table of VIP benefits,
 * and closes it with an action for the caller. Start first works out whether the user can buy the
 * grade, since the expiry types take both their buttons and the meaning of confirm from that flag.
 * The popup type then picks the texts: the two expiry types share SetButtons, while a new grade
 * sets its own. Cancel, close and the back key end in NoAction; confirm alone can ask for the shop
 * tab or the details.
 */
#include "Core/UI/Popup.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Localization/TimeLocalization.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/Vip/VipLists.h"

namespace VEXO::Game::UI {

/// Tells the user that a VIP grade has ended, is about to end, or has just begun; where the grade can be bought, it
/// leads to the shop's VIP tab.
class VipStatusExpirationInfoPopup final : public Core::UI::PopupOf<VipStatusExpirationInfoPopupConfig> {
    using Config = VipStatusExpirationInfoPopupConfig;
    using enum Config::PopupType;

    void Start() override {
        const auto config = GetConfig();
        const auto account = GetState<AccountState>().Account.Get();
        // Has to be set before the switch below, as SetButtons reads it. Without an account it is
        // false, and an expiry popup then offers no purchase.
        _canBuyVip = account && ShopHandler::CanBuyTopVip(*account, Core::ServiceLocator::Get<GameConfig>().SDK);
        _cancelButton->SetOnClick([this] { OnCancelClicked(); });
        _closeButton->SetOnClick([this] { OnCancelClicked(); });
        _confirmButton->SetOnClick([this] { OnConfirmClicked(); });
        // Stands as set here only for AcquisitionSuccess; for the expiry types SetButtons sets it
        // again from _canBuyVip.
        _cancelButton->SetActive(config->Type == AcquisitionSuccess);

        const std::string level = std::to_string(config->VipLevel);
        const auto& statics = GetState<StaticDataState>();
        const auto benefits = statics.VipBenefits.Get();
        // Null both when there is no table and when the table has no entry for this level.
        const auto* row = benefits ? benefits->TryGet(level) : nullptr;
        // A grade that the table lacks still has a name, and no picture.
        if (row && (*row)->Popupicon)
            _picture.Show(**_image, *(*row)->Popupicon);
        // For level 3 without a row the key is $VIP_ICON03.
        _vipTitle->SetKey(row ? "$" + (*row)->Gradestring : "$VIP_ICON0" + level);

        switch (config->Type) {
        case Expired:
            SetButtons("$M_VIP_EXPRIATION_BUTTON_CANCEL", "$M_VIP_EXPRIATION_BUTTON_BUY");
            _description->SetKey("$M_VIP_OVER_INFO");
            break;
        case ExpireSoon: {
            SetButtons("$M_VIP_OVER_BUTTON_CANCEL", "$M_VIP_EXPRIATION_BUTTON_BUY");
            const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
            // A config without a date falls back on the present, so there is an end to subtract
            // from in either case.
            const DateTime end = config->ExpirationDate.value_or(now).ToUniversalTime();
            _description->SetKey("$M_VIP_EXPRIATION_INFO2", {VipLocalization::GetVipRemainTimeString(end - now)});
            break;
        }
        case AcquisitionSuccess:
            _cancelButtonText->SetKey("$M_VIP_GET_BUTTON_CANCEL");
            _confirmButtonText->SetKey("$M_VIP_GET_BUTTON_DETAIL");
            _description->SetKey("$M_VIP_GET_INFO");
            break;
        }
    }

    void OnAndroidBackButton() override { OnCancelClicked(); }

    /// Where the grade cannot be bought, one button says no more than the cancel button would.
    void SetButtons(const std::string& cancelKey, const std::string& buyKey) const {
        _cancelButton->SetActive(_canBuyVip);
        _cancelButtonText->SetKey(cancelKey);
        _confirmButton->SetActive(true);
        _confirmButtonText->SetKey(_canBuyVip ? buyKey : cancelKey);
    }

    void OnConfirmClicked() {
        using enum Config::ActionTaken;
        // The type is read again because the same button leads to the details of a new grade but
        // to the purchase of an ending one.
        if (GetConfig()->Type == AcquisitionSuccess)
            Close({.Action = SeeDetails});
        else
            Close({.Action = _canBuyVip ? OpenVipTab : NoAction});
    }

    void OnCancelClicked() { Close({.Action = Config::ActionTaken::NoAction}); }

    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _vipTitle{this, "vipTitle"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<LocalizedText> _cancelButtonText{this, "cancelButtonText"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<LocalizedText> _confirmButtonText{this, "confirmButtonText"};
    bool _canBuyVip = false;
    VipGradePicture _picture;
};
VEXO_SCREEN(VipStatusExpirationInfoPopup)

} // namespace VEXO::Game::UI
