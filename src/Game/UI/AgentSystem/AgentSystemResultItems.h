#pragma once

#include "Game/AgentSystem/AgentRewardViewData.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/AgentSystem/AgentResultAnimationPlayer.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/CurrencyItemResultCard.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Items/ResultScreenFrame.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"

namespace VEXO::Game::UI {

/// A card of an agent's result: a player card, a currency's amount, or an item's picture.
class AgentSystemResultCarouselItem final : public ResultScreenCarouselItem {
public:
    void SetData(int index, const AgentRewardViewData& data, AgentCategoryType categoryType,
                 std::function<void(int)> onClicked, std::function<void()> onSwipedLeft,
                 std::function<void()> onSwipedRight);

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<PlayerCardContainer> _playerCardContainer{this, "playerCardContainer"};
    Bound<CurrencyItemResultCard> _currencyCard{this, "currencyCard"};
};

/// A row of an agent's result: picture, name and quantity, the quantity times the repeats that succeeded.
class AgentSystemResultPlayerRewardItem final : public ResultScreenScrollItem {
public:
    void Setup(const AgentRewardViewData& data, std::int64_t repeatCount);
    void SetupItemQuantity(std::int64_t itemCount) const;

    std::int64_t RepeatCount = 0;

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _quantity{this, "quantity"};
    Bound<Node> _playerClassTransform{this, "playerClassTransform"};
    Bound<PlayerClassNameDisplay> _playerClassNameDisplay{this, "playerClassNameDisplay"};
};

/// What the results of an agent's request and of the player exchange share: a title over the animation, the list of
/// what came of it under its count, and the selected entry's name and description.
class AgentResultScreen : public ResultScreenFrame {
protected:
    /// The list's title with its count, or the empty state when nothing came of it.
    void ShowListHeader() const;
    /// The item of that code from the static tables, which a missing one is logged for.
    void AddItemReward(std::int64_t code, std::int64_t count);

    int EntryCount() const override { return static_cast<int>(Rewards.size()); }
    void ShowDetails(int index) override;

    std::vector<AgentRewardViewData> Rewards;

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<AgentResultAnimationPlayer> _animationPlayer{this, "animationPlayer"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _subTitle{this, "subTitle"};
    ComponentPool<AgentSystemResultCarouselItem> _cards{this, "resultCarouselItem", "cardPool"};

private:
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemDescription{this, "itemDescription"};
    Bound<LocalizedText> _noCompensationItemDetailText{this, "noCompensationItemDetailText"};
    Bound<LocalizedText> _rewardListTitle{this, "rewardListTitle"};
    Bound<Node> _rewardListNoRewardsEarnedText{this, "rewardListNoRewardsEarnedText"};
    Bound<Color> _amountOfRewardItemsCount{this, "amountOfRewardItemsCount", Color{0.04f, 0.59f, 1.f, 1.f}};
};

} // namespace VEXO::Game::UI
