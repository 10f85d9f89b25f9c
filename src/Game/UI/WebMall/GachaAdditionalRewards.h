/*
 * Shows a gacha's additional rewards in two panels built on a common base. Each panel's SetData
 * takes the event id, its own kind of reward record, the user and the theme. The accumulate panel
 * keeps pooled cells and a scroll position counted in steps, while the continuous panel holds one
 * fixed cell. Both use the same cell type, which is handed its state and its receive callback.
 */
#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/Hint/HintData.h"

namespace VEXO::Game::UI {

/// One additional reward: its item and count, and where its receipt stands.
class GachaAdditiveRewardItem final : public Core::UI::ComponentEx {
public:
    // The reward's type picks the overload. The state comes from the caller, so it has to be
    // worked out before the cell is filled.
    void SetData(const Server::WebmallEventGachaAccumulateRewardItem& reward, std::function<void()> onReceiveClick,
                 GachaAdditiveRewardState state, const Server::WebmallEventGacha_Theme* theme);
    void SetData(const Server::WebmallEventGacha_ContinuousReward& reward, std::function<void()> onReceiveClick,
                 GachaAdditiveRewardState state, const Server::WebmallEventGacha_Theme* theme);

private:
    void Start() override;
    // Takes a bare item code and count instead of a reward record, so it suits either overload of
    // SetData.
    void Fill(std::int64_t itemCode, std::int64_t count, std::function<void()> onReceiveClick,
              const Server::WebmallEventGacha_Theme* theme);
    void ShowState(GachaAdditiveRewardState state, bool isContinuous, int requiredCount) const;

    Bound<Button> _button{this, "button"};
    Bound<Button> _receiveRewardButton{this, "receiveRewardButton"};
    Bound<Node> _receiveRewardButtonBg{this, "receiveRewardButtonBg"};
    Bound<LocalizedText> _itemNameText{this, "itemNameText"};
    Bound<LocalizedText> _itemInfoText{this, "itemInfoText"};
    Bound<CdnImage> _itemCdnImage{this, "itemCdnImage"};
    Bound<Node> _itemCountTextContainer{this, "itemCountTextContainer"};
    Bound<LocalizedText> _itemCountText{this, "itemCountText"};
    Bound<Node> _notEnoughRewardState{this, "notEnoughRewardState"};
    Bound<LocalizedText> _notEnoughRewardStateText{this, "notEnoughRewardStateText"};
    std::optional<BaseHintData> _hintData;
    // Calling an empty std::function throws, so this has to be tested if a click can come before
    // SetData.
    std::function<void()> _onReceiveClicked;
};

/// What both panels of additional rewards share: their texts in the theme's colours and the receive-all button.
class GachaAdditionalRewardsPanelBase : public Core::UI::ComponentEx {
protected:
    void SetTheme(const Server::WebmallEventGacha_Theme* theme) const;
    void SetReceiveAll(std::function<void()> onClick, bool isInteractable, const std::string& key) const;

    Bound<CdnImage> _bgImage{this, "bgImage"};
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<LocalizedText> _progressValueText{this, "progressValueText"};
    Bound<LocalizedText> _rewardCountValueText{this, "rewardCountValueText"};
    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<LocalizedText> _progressTitleText{this, "progressTitleText"};
    Bound<LocalizedText> _rewardCountTitleText{this, "rewardCountTitleText"};
    Bound<Button> _receiveAllRewardsButton{this, "receiveAllRewardsButton"};
    Bound<Node> _receiveAllRewardsButtonImage{this, "receiveAllRewardsButtonImage"};
    Bound<LocalizedText> _receiveAllRewardsButtonText{this, "receiveAllRewardsButtonText"};
};

/// Rewards for the total number of draws, a few cells at a time.
class GachaAccumulateRewardsPanel final : public GachaAdditionalRewardsPanelBase {
public:
    void SetData(const std::string& eventId, const Server::WebmallEventGacha_AccumulateReward& accumulateReward,
                 const Server::WebmallEventUser& user, const Server::WebmallEventGacha_Theme* theme);

private:
    void Start() override;
    void OnDestroy() override;
    // Counts the positions of a window that moves by one cell. With 4 cells displayed, 6 instances
    // give 6 - 4 + 1 = 3 steps; 3 instances give 0, which max raises to 1, so a short or empty
    // list still has one step. The cast to int comes before the subtraction because size() is
    // unsigned and would wrap around.
    int Steps() const { return std::max(1, static_cast<int>(_itemInstances.size()) - *_maxDisplayedItems + 1); }
    void OnScrollValueChanged(float value);
    void ShowStep(int step) const;

    ComponentPool<GachaAdditiveRewardItem> _itemsPool{this, "rewardItemTemplate", "rewardItemsTransform"};
    Bound<ScrollRect> _scrollbar{this, "scrollbar"};
    Bound<PageDotsBar> _stepDots{this, "stepDots"};
    Bound<Button> _nextButton{this, "nextButton"};
    Bound<Button> _prevButton{this, "prevButton"};
    Bound<int> _maxDisplayedItems{this, "maxDisplayedItems", 4};
    // Steps() counts these, so they have to match the cells on show before it is called.
    std::vector<Handle<GachaAdditiveRewardItem>> _itemInstances;
    // Starts at 1, the least that Steps() can return.
    int _currentScrollStep = 1;
};

/// The reward for every multi draw.
class GachaContinuousRewardsPanel final : public GachaAdditionalRewardsPanelBase {
public:
    void SetData(const std::string& eventId, const Server::WebmallEventGacha_ContinuousReward& continuousReward,
                 int multiRollLimit, const Server::WebmallEventUser& user,
                 const Server::WebmallEventGacha_Theme* theme);

private:
    // Bound directly, with no pool, as the panel's data carries a single reward.
    Bound<GachaAdditiveRewardItem> _rewardItemInstance{this, "rewardItemInstance"};
};

} // namespace VEXO::Game::UI
