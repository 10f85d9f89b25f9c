#pragma once

#include "Game/AgentSystem/AgentRewardViewData.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Items/CurrencyItemResultCard.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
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

} // namespace VEXO::Game::UI
