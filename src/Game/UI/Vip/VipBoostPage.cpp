/*
 * Builds the VIP popup once, in Start: it picks the grade list by whether the account displays
 * mobile VIP, then fills a grid with the summed benefits or shows a container that says there are
 * none. The sums pass through a filter, a sort and a text step, leaving two lists with matching
 * indices that the grid's cells read. Clear cleans up the grid before the popup's own clearing.
 */
#include "Core/UI/Popup.h"
#include "Game/ConstantData/ShopConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/Vip/VipLists.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The VIP programme explained: every benefit that the account enjoys now, summed over its grades, and the grades
/// themselves below.
class VipBoostPage final : public Core::UI::PopupOf<VipBoostPageConfig> {
public:
    /// Mobile benefits first, then those of both platforms, then those of the PC; by id within each.
    struct EffectIdToValueComparer {
        // The platform decides first and the id only breaks ties, so a mobile effect comes before
        // one of both platforms whatever their ids. Ids are compared as text: within one platform
        // "10" comes before "2".
        bool operator()(const std::pair<std::string, double>& x, const std::pair<std::string, double>& y) const {
            const int left = Importance(VipSystemHandler::GetBenefitPlatformByBoostEffectType(x.first));
            const int right = Importance(VipSystemHandler::GetBenefitPlatformByBoostEffectType(y.first));
            return left != right ? left < right : x.first < y.first;
        }
        static int Importance(VipAffectingPlatform platform) {
            switch (platform) {
            case VipAffectingPlatform::Mobile:
                return 0;
            case VipAffectingPlatform::Both:
                return 1;
            case VipAffectingPlatform::PC:
                return 2;
            }
            // Reached only by a value outside the enum, which sorts with the PC benefits.
            return 2;
        }
    };

private:
    void Start() override {
        _closeButton->SetOnClick([] { Close(); });
        const auto account = GetState<AccountState>().Account.Get();
        const bool showsMobileVip = account && account->MvipDisplay;
        if (showsMobileVip) {
            _vipListWithMobileVipTemplate->Instantiate<VipListMobile>(*_vipListContainer);
        } else {
            const Handle<VipListNoMobile> list =
                _vipListWithoutMobileVipTemplate->Instantiate<VipListNoMobile>(*_vipListContainer);
            list->SetMainCanvas(GetNode());
        }
        _effectLabel->SetActive(showsMobileVip);
        GetNode().Set("showsMobileVip", showsMobileVip);

        const bool hasEffects =
            VipSystemHandler::IsAnyVipHolder(GetState<VipSystemState>().Current) && BuildEffectGrid(*account);
        GetNode().Set("hasEffects", hasEffects);
        _noEffectsContainer->SetActive(!hasEffects);
    }

    void OnAndroidBackButton() override { Close(); }

    void Clear() override {
        // The grid is set up only when BuildEffectGrid finds something to show, so a popup without
        // effects has nothing to clean up here.
        if (_gridScroll->IsInitialized())
            _gridScroll->CleanUp();
        PopupOf::Clear();
    }

    /// False when nothing is left to show.
    bool BuildEffectGrid(const Server::Account& account) {
        const auto& statics = GetState<StaticDataState>();
        const auto& current = GetState<VipSystemState>().Current;
        const auto benefits = statics.VipBenefits.Get();
        const auto effects = statics.BoostEffects.Get();
        // Without either table no sum can be made, and the page looks as it does for an account
        // with no benefits.
        if (!benefits || !effects)
            return false;
        const auto rowOf = [&](std::int64_t grade) { return benefits->ValueOr(std::to_string(grade)); };
        // A game room that the table gives no row adds nothing.
        const auto igr = account.Igr ? rowOf(VipSystemConstants::GroupIDIgr) : nullptr;
        const bool tradeAvailable = IsTradeVipEffectAvailable();

        _effectIdToValueList.clear();
        _effectTexts.clear();
        for (auto& [id, value] : VipSystemHandler::SumAllVipBenefits(rowOf(current.VipLevel),
                                                                     rowOf(current.MobileVipLevel), igr, *effects)) {
            // This first pass only asks whether a benefit has a text; one without is dropped. An
            // invalid benefit is logged and skipped, so the rest still show.
            try {
                if (VipSystemHandler::BenefitLocalizationKeys(id, value, tradeAvailable, "", false, false))
                    _effectIdToValueList.emplace_back(id, value);
            } catch (const InvalidVipBenefitError& error) {
                Loggers::DefaultLogger.LogError(error.what());
            }
        }
        if (_effectIdToValueList.empty())
            return false;
        // Sorting has to come before the texts are built, because the cells pair _effectTexts and
        // _effectIdToValueList by index.
        std::ranges::stable_sort(_effectIdToValueList, EffectIdToValueComparer());
        for (const auto& [id, value] : _effectIdToValueList) {
            // The dereference relies on the filter above having kept only benefits with a text.
            // This pass adds the platform key, which the filter left out.
            _effectTexts.push_back(
                *VipSystemHandler::BenefitLocalizationKeys(id, value, tradeAvailable, PlatformKeyOf(id), false, false));
        }
        // The cell callback holds this and reads both member lists by index, so they must not
        // shrink or be reordered while the grid is in use.
        _gridScroll->Show<VipEffectContainer>(
            static_cast<int>(_effectIdToValueList.size()), [this](VipEffectContainer& cell, int index) {
                cell.SetData(index, _effectTexts.at(index), _effectIdToValueList.at(index).first);
            });
        return true;
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Node> _noEffectsContainer{this, "noEffectsContainer"};
    Bound<Node> _effectLabel{this, "effectLabel"};
    Bound<GridAdaptiveScroll> _gridScroll{this, "gridScroll"};
    Bound<Node> _vipListContainer{this, "vipListContainer"};
    Bound<Template> _vipListWithMobileVipTemplate{this, "vipListWithMobileVipTemplate"};
    Bound<Template> _vipListWithoutMobileVipTemplate{this, "vipListWithoutMobileVipTemplate"};
    VipSystemHandler::EffectSums _effectIdToValueList;
    std::vector<VipBenefitData> _effectTexts;
};
VEXO_SCREEN(VipBoostPage)

} // namespace VEXO::Game::UI
