/*
 * Closes the screens and popups of features that the server blocks. Once the static data is
 * loaded, the handler takes over the feature table, the earlier blocks are cleared, and each
 * feature in the constants' map that the handler reports adds its group of screen names.
 */
#include "Game/Store/FeatureSet/FeatureSetFlow.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/StaticData/StaticDataState.h"

#include <map>

namespace VEXO::Game {
namespace {

/// The screens and popups of each feature that the server can block.
std::map<FeatureSetScreenType, std::vector<std::string>> GetFeatureSetScreenGroups() {
    // AgentBulkPurchaseConfirmPopup stands in two groups, TransferMarket and Agent, so blocking
    // either feature closes it.
    return {
        {FeatureSetScreenType::TransferMarket,
         {"TransferMarketScreen", "TransferMarketPopUpBuy", "WeekPopularPlayersPopup", "SearchPopularPlayersPopup",
          "TopOrderPopularPlayersPopup", "TransferMarketPopUpSale", "TransferMarketPopUpReceiveBp",
          "TransferMarketPopUpReceiveAllBp", "TransferMarketPopupReceivePlayers", "TransferMarketBuyCompletePopup",
          "TransferMarketPopUpSelectCoupon", "TransferMarketPlayerSearchResultsPopup", "TransferMarketPriceInputPopup",
          "TransferMarketPopupException", "AgentBulkPurchaseConfirmPopup"}},
        {FeatureSetScreenType::Item,
         {"ItemScreen", "DefaultPreOpenScreen", "PlayerPackPreOpenScreen", "PackagePreOpenScreen",
          "CoachPackPreOpenScreen", "CoachPackResultScreen", "PackageResultScreen", "DraftPlayersPackPreOpenScreen",
          "TeamPackagePreOpenScreen", "PlayerPackResultScreen", "TeamPackageResultScreen", "CurrencyPackResultScreen",
          "RandomCurrencyPackResultScreen", "LockerRoomItemResultScreen", "DraftPlayersPackEditScreen",
          "BoxRandomPreOpenScreen"}},
        {FeatureSetScreenType::Craft,
         {"CraftLevelProtectionPopup", "CraftingPreparationScreen", "CraftingResultScreen",
          "TargetPlayerCraftingSelectionHalfPopup", "MaterialPlayersCraftingSelectionHalfPopup",
          "AdditionalCraftingItemSelectionHalfPopup", "CraftBpProtectionEventTargetInfoPopup"}},
        {FeatureSetScreenType::Agent,
         {"AgentSystemQuestConditionProgressionScreen", "AgentSystemQuestInfoScreen", "AgentSystemQuestListScreen",
          "AgentSystemQuestResultScreen", "AgentSystemTmAcqInfoScreen", "AgentItemSelectHalfPopup",
          "AgentCoachSelectHalfPopup", "AgentPlayerSelectHalfPopup", "AgentRepeatableMaterialSelectHalfPopup",
          "AgentBulkPurchaseConfirmPopup"}},
        {FeatureSetScreenType::Trade,
         {"TradeScoutScreen", "TradeMaterialScreen", "MaterialPlayersTradeSelectionHalfPopup", "TradePriceAlertPopup",
          "TradeRewardSelectionScreen"}},
    };
}

} // namespace

void FeatureSetFlow::OnActivated() {
    Register<StaticDataLoadingFinishedAction>(&FeatureSetFlow::OnStaticDataLoadingFinished);
}

void FeatureSetFlow::OnStaticDataLoadingFinished() const {
    auto& features = Core::ServiceLocator::Get<FeatureSetHandler>();
    // The checks below ask this handler, so it must have the new table first.
    features.Initialize(GetState<StaticDataState>().FeatureSet);

    // The loop below only appends. Without this reset, a feature that was unblocked since the
    // previous load would keep its screens closed.
    Screens().ResetBlockedScreens();
    const auto groups = GetFeatureSetScreenGroups();
    for (const auto& [featureId, group] : FeatureSetConstants::FeatureSetToScreenTypeMap()) {
        // A true answer means blocked here: for a feature mapped to Trade it adds the five names
        // of that group, TradeScoutScreen among them. The lookup with at throws for a screen type
        // without a group, so a new type in the constants' map needs an entry above.
        if (features.CheckFeatureById(featureId))
            Screens().AppendBlockedScreens(groups.at(group));
    }
}

} // namespace VEXO::Game
