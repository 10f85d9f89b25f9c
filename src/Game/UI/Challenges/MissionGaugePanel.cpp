/*
 * Draws the user's mission points as a bar with reward slots, and the tooltips for the rewards and
 * the currency. The panel waits for a gauge in the missions state and for the item rows of its
 * rewards in the static data, then fills the slots, and only then moves the bar. Points become a
 * position by walking the slots, and the claimed marks follow that position, not the points.
 */
#include "Game/UI/Challenges/MissionGaugeTooltip.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Scene/Tween.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Missions/MissionsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {

bool MissionGaugeTooltip::Close() {
    // The flag is cleared even for a hidden tooltip, so that the next showing starts as unseen.
    _hasBeenSeen = false;
    if (!IsActiveSelf())
        return false;
    SetActive(false);
    return true;
}

// The press that opens a tooltip may still count as begun in its first update. The flag is false
// then, so that update only sets it, and a press in a later frame hides the tooltip. Hiding
// returns early and leaves the flag false for the next showing.
void MissionGaugeTooltip::Update() {
    if (_inputProvider->HasPointerPressBegan() && std::exchange(_hasBeenSeen, false))
        return SetActive(false);
    _hasBeenSeen = true;
}

namespace {

/// One threshold of the gauge, with the first of its items.
struct GaugeReward {
    /// None for a reward that the server gave no count: the bar passes it by.
    std::optional<std::int64_t> Threshold;
    Ref<Server::StaticITEM> Item;
    std::int64_t Amount = 0;
};

class MissionGaugeRewardTooltip final : public MissionGaugeTooltip {
public:
    void Show(int index, const GaugeReward& reward, const Sprite& sprite) {
        _description->SetKey("$MISSION_TOOLTIP_DEC1", {index + 1});
        _rewardName->SetText(reward.Item->Name);
        _amount->SetText("x" + std::to_string(reward.Amount));
        _image->SetSprite(sprite);
        SetActive(true);
    }

private:
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _rewardName{this, "rewardName"};
    Bound<LocalizedText> _amount{this, "amount"};
    Bound<Image> _image{this, "image"};
};
VEXO_COMPONENT(MissionGaugeRewardTooltip)

class MissionGaugeStarPointTooltip final : public MissionGaugeTooltip {
public:
    void Show() {
        const auto& account = GetState<AccountState>();
        const auto expiry = Core::DateTimeUtils::ConvertDateToMatchDate(account.Account->StarpointExpireAt);
        _limitTime->SetKey("$M_CASHSHOP_SP_LIMIT_TIME", {expiry});
        _sum->SetKey("$M_CASHSHOP_SP_SUM", {account.Currency().Starpoint});
        SetActive(true);
    }

private:
    Bound<LocalizedText> _limitTime{this, "limitTime"};
    Bound<LocalizedText> _sum{this, "sum"};
};
VEXO_COMPONENT(MissionGaugeStarPointTooltip)

/// Its texts never change, and are in its layout.
class MissionGaugeVellCashTooltip final : public MissionGaugeTooltip {
public:
    void Show() { SetActive(true); }
};
VEXO_COMPONENT(MissionGaugeVellCashTooltip)

class MissionGaugeRewardItem final : public Core::UI::ComponentEx {
public:
    void SetData(int index, const GaugeReward& reward, const Handle<MissionGaugeRewardTooltip>& tooltip) {
        // The lambda copies the index, the reward and the tooltip handle, and so does not depend
        // on the panel's list of rewards. The sprite is read at the click, since the icon is
        // loaded asynchronously and may arrive after this call.
        _tooltipButton->SetOnClick([=, this] { tooltip->Show(index, reward, _rewardImage->GetSprite()); });
        _pointsText->SetText(reward.Threshold ? std::to_string(*reward.Threshold) : "");
        _counter->SetText(std::to_string(reward.Amount));
        _counterBackground->SetActive(reward.Amount > 1);

        const auto itemId = reward.Item->ItemId;
        if (itemId == 0)
            return;
        const auto icon = ItemsHandler::IsCurrency(itemId)
                              ? ItemsHandler::GetCurrencyIcon(ItemsHandler::ItemIdToCurrencyItemID(itemId), 0,
                                                              GetState<StaticDataState>(), true)
                              : reward.Item->Icon;
        _rewardImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(itemId), icon)).Forget();
    }

    /// Where it stands on the bar.
    float X() const { return GetNode().Rect().LocalPosition().X; }
    void SetClaimed(bool isClaimed) const { GetNode().Set("claimed", isClaimed); }

private:
    Bound<CdnImage> _rewardImage{this, "rewardImage"};
    Bound<Node> _counterBackground{this, "counter"};
    Bound<Text> _counter{this, "counter"};
    Bound<Text> _pointsText{this, "pointsText"};
    Bound<Button> _tooltipButton{this, "tooltipButton"};
};
VEXO_COMPONENT(MissionGaugeRewardItem)

/// The user's points on a bar with rewards. The slots are evenly spaced, whatever their thresholds.
class MissionGaugePanel final : public Core::UI::ComponentEx {
    void Start() override {
        _currencyTooltipButton->OnClick([this] { ShowCurrencyTooltip(); });
        // Static data is followed too, because the rows of the reward items can arrive after the
        // gauge.
        Subscribe<MissionsState, StaticDataState>(&MissionGaugePanel::OnMissionGaugeUpdated);
    }

    void ShowCurrencyTooltip() const {
        if (GetState<MissionsState>().Currency == CurrencyItemID::VellCash)
            _vellCashTooltip->Show();
        else
            _starPointTooltip->Show();
    }

    /// Each new gauge is shown, not only the first that the panel sees, so that the points and thresholds of a
    /// refresh or a reset replace those of the last visit. The same gauge is not animated again when other static
    /// rows arrive.
    void OnMissionGaugeUpdated() {
        const auto& state = GetState<MissionsState>();
        if (!state.MissionGauge || state.Missions.empty() || state.MissionGauge == _shownGauge)
            return;
        _resetInfoText->SetMarkup(MissionLocalization::GetMissionResetInfoText(*state.MissionGauge));
        ShowCurrency(state.Currency);

        auto rewards = RewardsOf(*state.MissionGauge);
        if (!rewards)
            return;
        // Remembered only once the rewards are complete. While a row is missing, the gauge still
        // counts as new, and the next change of either state tries again.
        _shownGauge = state.MissionGauge;
        _rewards = std::move(*rewards);
        for (int index = 0; index < std::ssize(*_items); ++index) {
            const bool isUsed = index < std::ssize(_rewards);
            _items->at(index)->SetActive(isUsed);
            if (isUsed)
                _items->at(index)->SetData(index, _rewards.at(index), *_rewardTooltip);
        }
        SynchronizeProgressBar();
    }

    void ShowCurrency(CurrencyItemID currency) const {
        const bool paysVellCash = currency == CurrencyItemID::VellCash;
        const auto balances = GetState<AccountState>().Currency();
        _currencyAmountText->SetText(std::to_string(paysVellCash ? balances.Vellcash : balances.Starpoint));
        _currencyTooltipButton->SetActive(paysVellCash ||
                                          Core::ServiceLocator::Get<Localization>().GetRegion() != "cn");
        _accumulatedCurrencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
        _progressCurrencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
    }

    /// As many as there are slots. None while an item's row is still being fetched.
    std::optional<std::vector<GaugeReward>> RewardsOf(const Server::MissionGauges& gauge) const {
        std::vector<GaugeReward> rewards;
        for (const auto& reward : gauge.Rewards) {
            // Rewards without an item take no slot, so an index in the result is a slot index, not
            // a place in the gauge's own list. The size check keeps that index within the slots.
            if (!reward->Rewarddata || reward->Rewarddata->Staticitems.empty() || rewards.size() == _items->size())
                continue;
            const auto& first = *reward->Rewarddata->Staticitems.front();
            const auto item = GetState<StaticDataState>().Items->ValueOr(std::to_string(first.Itemcode));
            // No value means that the caller should try again later. An empty list is a valid
            // result, and gives a gauge without slots.
            if (!item)
                return std::nullopt;
            rewards.push_back({reward->Count, item, first.Count});
        }
        return rewards;
    }

    // Slides from the previous points to the current ones. If the points are the same or fewer, as
    // after a drop from 30 to 5, the bar goes straight to the current position.
    void SynchronizeProgressBar() {
        const float from = EndPosition(_shownGauge->PreviousPoint.value_or(0));
        const float to = EndPosition(_shownGauge->MyPoint.value_or(0));
        // An older tween would go on writing its own positions over this one.
        _animation.Kill();
        ApplyPosition(std::min(from, to));
        if (from >= to)
            return;
        const auto duration = TimeSpan::FromSeconds(*_missionGaugeAnimationDuration);
        _animation = Tween::Value(GetNode(), from, to, duration, [this](float x) { ApplyPosition(x); });
        _animation.SetEase(Ease::Linear);
    }

    // Gives the bar length for a number of points, by interpolating between the slots around it.
    // With thresholds 10 and 30 at X 100 and 200, 15 points are 5 of the 20 past the first, a
    // share of 0.25, and give 125. Thresholds must rise from slot to slot. Beyond the last one the
    // bar stops at its slot, and without any threshold the result is 0.
    float EndPosition(std::int64_t points) const {
        std::int64_t passedThreshold = 0;
        float passedX = 0;
        for (std::size_t index = 0; index < _rewards.size(); ++index) {
            // The segment then spans the skipped slot: 10 at X 100, none at 200 and 30 at 300 put
            // 20 points at 200.
            if (!_rewards[index].Threshold)
                continue;
            const auto threshold = *_rewards[index].Threshold;
            const float x = _items->at(index)->X();
            if (points < threshold) {
                // From 0 points up the divisor is at least 1, since the points have reached
                // passedThreshold but not threshold.
                const auto share =
                    static_cast<float>(points - passedThreshold) / static_cast<float>(threshold - passedThreshold);
                return std::max(std::lerp(passedX, x, share), 0.f);
            }
            passedThreshold = threshold;
            passedX = x;
        }
        return passedX;
    }

    // Runs for each step of the tween, so a reward is marked when the end of the bar reaches it.
    // Width and X are compared directly and must share the same origin.
    void ApplyPosition(float x) const {
        _progressBar->SetWidth(x);
        for (const auto& item : *_items)
            item->SetClaimed(x >= item->X());
    }

    Bound<LocalizedText> _resetInfoText{this, "resetInfoText"};
    Bound<LocalizedText> _currencyAmountText{this, "currencyAmountText"};
    Bound<CurrencyIcon> _accumulatedCurrencyIcon{this, "accumulatedCurrencyIcon"};
    Bound<Button> _currencyTooltipButton{this, "currencyTooltipButton"};
    Bound<RectTransform> _progressBar{this, "progressBar"};
    Bound<CurrencyIcon> _progressCurrencyIcon{this, "progressCurrencyIcon"};
    Bound<std::vector<Handle<MissionGaugeRewardItem>>> _items{this, "items"};
    Bound<MissionGaugeVellCashTooltip> _vellCashTooltip{this, "vellCashTooltip"};
    Bound<MissionGaugeStarPointTooltip> _starPointTooltip{this, "starPointTooltip"};
    Bound<MissionGaugeRewardTooltip> _rewardTooltip{this, "rewardTooltip"};
    Bound<float> _missionGaugeAnimationDuration{this, "missionGaugeAnimationDuration", 1.f};

    // Null until a gauge has had all its rewards resolved. SynchronizeProgressBar reads it without
    // a check and must run after it is set.
    Ref<Server::MissionGauges> _shownGauge;
    std::vector<GaugeReward> _rewards;
    Tween _animation;
};
VEXO_COMPONENT(MissionGaugePanel)

} // namespace
} // namespace VEXO::Game::UI
