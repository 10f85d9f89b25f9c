/*
 * Presents the offers of a trade face down, lets the user pick one and claims it. The screen moves
 * from revealing, through selecting, to claiming, and its one main button reveals all, confirms or
 * leaves according to that state. Offers are taken from TradeState while revealing and then held
 * in _rewardsData, so later store updates cannot disturb the choice. The claim is dispatched and
 * its outcome awaited from the store: a failure leads back to selecting, a success hides the
 * offers and brings in the result.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Core/UI/Slice.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Items/CurrencyItemResultCard.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

namespace VEXO::Game::UI {
namespace {

using CurrencyFormatHandler::FormatCurrency;
using TradeEnums::RewardType;

// Amounts come as text; one that does not parse counts as 0, so the arithmetic and comparisons
// below need no error path.
BigInteger AmountOf(const std::string& digits) {
    return BigInteger::TryParse(digits).value_or(BigInteger(0));
}

// The type is a raw number from the server, hence the casts. An offer of both satisfies this and
// HasPlayer; a number outside the enum satisfies neither.
bool HasBp(const Server::RecycleReward& reward) {
    return reward.Type == static_cast<std::int64_t>(RewardType::Bp) ||
           reward.Type == static_cast<std::int64_t>(RewardType::BpAndPlayer);
}

bool HasPlayer(const Server::RecycleReward& reward) {
    return reward.Type == static_cast<std::int64_t>(RewardType::BpAndPlayer) ||
           reward.Type == static_cast<std::int64_t>(RewardType::Player);
}

/// What the player of an offer is worth: the whole for a player alone, the rest beside the BP for both.
std::optional<BigInteger> PlayerValueOf(const Server::RecycleReward& reward) {
    if (reward.Type == static_cast<std::int64_t>(RewardType::Player))
        return AmountOf(reward.Value);
    // Value covers both parts: with a Value of 1000 and a Bp of 300 the player is worth 700.
    // Without a Bp text the split is unknown, so no player value is given.
    if (reward.Type == static_cast<std::int64_t>(RewardType::BpAndPlayer) && !reward.Bp.empty())
        return AmountOf(reward.Value) - AmountOf(reward.Bp);
    return std::nullopt;
}

} // namespace

/// One offer of the reward set, face down until revealed.
class TradeRewardSelectionSlot final : public Core::UI::ComponentEx {
public:
    // Fills the slot for a new offer and undoes all that an earlier one left: revealed, selected
    // and hidden. The reward must not be null, since SetRewardData dereferences it unchecked, and
    // it has to be stored before that call.
    void SetData(int index, const Ref<Server::RecycleReward>& reward, std::int32_t teamId,
                 std::optional<std::int32_t> ovr, std::function<void(int)> onClicked) {
        _index = index;
        _reward = reward;
        _isRevealed = false;
        GetNode().Set("revealed", false);
        GetNode().Set("selected", false);
        GetNode().Set("hidden", false);
        Button(GetNode()).SetOnClick([index, onClicked] { onClicked(index); });
        SetRewardData(teamId, ovr);
    }

    // Both tests are needed: a slot beyond the last offer is switched off by the screen but may
    // still hold the reward of an earlier set.
    bool IsActive() const { return _reward != nullptr && GetNode().IsActiveSelf(); }
    bool IsRevealed() const { return _isRevealed; }

    // Calling it again does nothing, so RevealAll may run over slots already turned without
    // replaying their animation.
    void Reveal() {
        if (_isRevealed)
            return;
        _isRevealed = true;
        GetNode().Set("revealed", true);
        // An offer of both BP and a player plays the player's animation; this one is for BP alone.
        const bool isBp = _reward && _reward->Type == static_cast<std::int64_t>(RewardType::Bp);
        (isBp ? *_revealBpAnimation : *_revealPlayerAnimation).Play();
    }

    void SetSelected(bool selected) const { GetNode().Set("selected", selected); }
    void Hide() const { GetNode().Set("hidden", true); }

private:
    void OnEnable() override {
        ComponentEx::OnEnable();
        PlayShowAnimation().Forget();
    }

    /// A frame on, once the row has laid the slot out.
    Task<> PlayShowAnimation() {
        // Tied to the slot's destruction, so the wait does not outlive the node whose animation it
        // would play.
        co_await NextFrame(DestroyCancellationToken());
        _showAnimation->Play();
    }

    // Writes every part of the offer while it is still face down; revealing changes nothing but
    // the node's flag and the animation.
    void SetRewardData(std::int32_t teamId, std::optional<std::int32_t> ovr) {
        const auto& reward = *_reward;
        _crestImageBig->SetSpriteAsync(CdnManager::GetTeamCrestLargeLight(teamId)).Forget();
        _crestImageSmall->SetSpriteAsync(CdnManager::GetTeamCrestLargeLight(teamId)).Forget();
        _teamName->SetText(Core::ServiceLocator::Get<Localization>().GetTeamName(teamId).value_or(""));
        const auto& config = GetState<StaticDataState>().RecycleConfig;
        const BigInteger value = AmountOf(reward.Value);
        // The thresholds are tried from the highest down, as a purple value also passes those for
        // gold and silver. With 900, 500 and 100, a value of 600 fails purple and becomes gold.
        // The whole Value counts, BP included, and without a config the offer stays bronze.
        std::string rarity = "bronze";
        if (config && value >= BigInteger(config->ResultColorPurple))
            rarity = "purple";
        else if (config && value >= BigInteger(config->ResultColorGold))
            rarity = "gold";
        else if (config && value >= BigInteger(config->ResultColorSilver))
            rarity = "silver";
        GetNode().Set("rarity", rarity);
        const bool vip = reward.Vip.value_or(false);
        _vipEmblem->GetNode().SetActive(vip);
        if (vip)
            _vipEmblem->SetVipEmblem(GetState<VipSystemState>().Current.VipLevel);

        // Stands in wherever an offer lacks a part: no rating, no player value or no BP.
        const std::string none = LocalizeKey("M_TRADE_RESULT_NONE");
        const bool isBp = reward.Type == static_cast<std::int64_t>(RewardType::Bp);
        GetNode().Set("isBp", isBp);
        // These three are switched in both directions, because a refilled slot may still show the
        // icons of its previous offer.
        _classIcon->GetNode().SetActive(!isBp && reward.Spid.has_value());
        _grade->GetNode().SetActive(!isBp && reward.Grade.has_value());
        _boundIcon->SetActive(!isBp && reward.Bound.value_or(false));
        if (isBp) {
            _rewardTitle->SetKey("$M_COMMON_BP");
            _ovrValue->SetText(none);
            // Asks for the icon of an amount of 1, so the picture does not grow with the size of
            // the offer.
            const auto icon = ItemsHandler::GetBpIconForGivenAmount(BigInteger(1), GetState<StaticDataState>(), true);
            _rewardImage->SetSpriteAsync(CdnManager::GetItemInstantsIcon(icon)).Forget();
        } else if (reward.Spid) {
            _rewardImage->SetSpriteAsync(ActionShotOf(*reward.Spid)).Forget();
            _classIcon->SetData(PlayersHandler::SpidToClassId(*reward.Spid));
            _ovrValue->SetText(ovr ? std::to_string(*ovr) : none);
            if (reward.Grade)
                _grade->SetData(*reward.Grade);
            // The title is filled later, when the name has been loaded.
            LoadName(*reward.Spid).Forget();
        }
        const auto playerValue = PlayerValueOf(reward);
        // An offer of 1000 with 300 in BP shows 700 here and 300 in the line for the BP below.
        _playerValue->SetText(playerValue ? LocalizeKey("M_TRADE_RESULT_PLAYER_PRICE", {FormatCurrency(*playerValue)})
                                          : none);
        _transferFee->SetText(
            HasBp(reward) ? LocalizeKey("M_TRADE_RESULT_BP_PRICE", {FormatCurrency(AmountOf(reward.Bp), true)}) : none);
    }

    /// An offer names a season's card and nothing of its own shot, so the live version decides.
    CdnSpriteTask ActionShotOf(std::int64_t spid) {
        // One live version serves both the decision and the image path, so the two cannot
        // disagree.
        const auto& staticData = GetStore<StaticDataState::Store>();
        const auto& tables = staticData.State();
        const int liveVersion = staticData.GetActionShotLiveVersion();
        const bool useVersion = PlayersHandler::ShouldUseActionShotVersion(
            liveVersion, spid, tables.ConfigClassConfig, tables.PlayerActionShotVersion, std::nullopt);
        return CdnManager::GetPlayerImagePath(spid,
                                              ActionShot{.LiveVersion = liveVersion, .TryUseVersion = useVersion});
    }

    Task<> LoadName(std::int64_t spid) {
        const auto name = co_await Core::ServiceLocator::Get<Localization>().GetPlayerShortName(
            static_cast<int>(PlayersHandler::SpidToPlayerId(spid)));
        // The slot may have received another offer during the wait. The name is written only if
        // the card asked for is still the one held, so a late answer does not replace a newer
        // title.
        if (_reward && _reward->Spid == spid)
            _rewardTitle->SetText(name.value_or(""));
    }

    Bound<CdnImage> _crestImageBig{this, "crestImageBig"};
    Bound<CdnImage> _crestImageSmall{this, "crestImageSmall"};
    Bound<LocalizedText> _teamName{this, "teamName"};
    Bound<VipEmblemHolder> _vipEmblem{this, "vipEmblem"};
    Bound<CdnImage> _rewardImage{this, "rewardImage"};
    Bound<PlayerClassIcon> _classIcon{this, "rewardClassIcon"};
    Bound<LocalizedText> _rewardTitle{this, "rewardTitle"};
    Bound<Text> _ovrValue{this, "ovrValue"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<Text> _playerValue{this, "playerValue"};
    Bound<Text> _transferFee{this, "transferFee"};
    Bound<Node> _boundIcon{this, "boundPlayerIcon"};
    Bound<Sequence> _showAnimation{this, "showAnimation"};
    Bound<Sequence> _revealPlayerAnimation{this, "revealPlayerAnimation"};
    Bound<Sequence> _revealBpAnimation{this, "revealBpAnimation"};
    int _index = -1;
    Ref<Server::RecycleReward> _reward;
    bool _isRevealed = false;
};
VEXO_COMPONENT(TradeRewardSelectionSlot)

/// The offers of a trade: revealed one by one or all at once, one chosen and claimed, and then what it brought.
class TradeRewardSelectionScreen final : public Core::UI::Slice {
public:
    enum class State { Revealing, Selecting, Claiming };

private:
    void Start() override {
        _playerManagementButton->SetActive(false);
        _playerManagementButton->SetOnClick([] {
            // Has to come before Navigate, while this screen is still the current one; going back
            // from the player management then does not lead to the finished trade.
            Screens().RemoveCurrentFromHistory();
            Navigate(ScreenNames::PlayerManagementScreen);
        });
        _nextButton->SetOnClick([this] { OnNextButtonClicked(); });
        _navigateBackMessage->SetActive(false);
        _result->SetActive(false);
        // The member already starts in this state; the call is for the button's text and its being
        // enabled.
        SetState(State::Revealing);
        Subscribe<TradeState>(&TradeRewardSelectionScreen::OnDataUpdated, TradeState::DataGroupRewards);
        _title->SetKey("$M_TRADE_MENU_NAME");
    }

    // The back button leaves the screen in no state, not even after a successful claim. It brings
    // up a message instead.
    bool ProcessAndroidBackButton() override {
        // Presses while the message is up are ignored, so one delay runs at a time and an older
        // one cannot hide a newer message early.
        if (!_navigateBackMessage->IsActiveSelf())
            ShowBackMessage().Forget();
        return true;
    }

    Task<> ShowBackMessage() {
        _navigateBackMessage->SetActive(true);
        co_await Delay(TimeSpan::FromMilliseconds(*_navigateBackMessageMilliseconds), DestroyCancellationToken());
        _navigateBackMessage->SetActive(false);
    }

    // The single place where the state changes, keeping the button's text and usability in step
    // with it. It also hides the player management button, so DisplayReward shows that one after
    // the last change of state.
    void SetState(State state) {
        _state = state;
        _playerManagementButton->SetActive(false);
        if (state == State::Revealing) {
            _nextButtonText->SetKey("$M_TRADE_RESULT_SHOW_ALL_BUTTON");
            _nextButton->SetInteractable(true);
        } else {
            _nextButtonText->SetKey("$M_COMMON_CONFIRM");
            // On first reaching Selecting no offer is chosen and the button is off until a tap.
            // After a failed claim the choice still stands, so the button is usable at once. While
            // claiming it is off.
            _nextButton->SetInteractable(state == State::Selecting && _selectedRewardIndex >= 0);
        }
    }

    void OnDataUpdated() {
        // Once all offers are revealed, updates no longer matter here; the outcome of the claim is
        // awaited in DisplayReward instead.
        if (_state != State::Revealing)
            return;
        const auto& trade = GetState<TradeState>();
        const Ref<Server::RecycleRewards> rewards = trade.RecycleRewards;
        // Offers and team ids are separate lists matched by position. With four offers and three
        // ids nothing is drawn yet and a later update has to complete the set. The unguarded
        // access to the team ids below relies on this.
        if (!rewards || trade.RewardTeamIds->size() != rewards->Rewards.size())
            return;
        // The same result may be announced again; filling the slots twice would turn revealed
        // offers face down.
        if (_rewardsData && _rewardsData->ResultId == rewards->ResultId)
            return;
        _rewardsData = rewards;
        // The note on ratings speaks of players: offers of BP alone have none to rate.
        _ratingsLegend->SetActive(std::ranges::any_of(rewards->Rewards, [](const auto& reward) {
            return reward->Type != static_cast<std::int64_t>(RewardType::Bp) && reward->Spid.has_value();
        }));
        // Runs over all slots and switches off those without an offer: three offers in four slots
        // leave the last one inactive. Ratings may be fewer than the offers, and a slot without
        // one gets none, whereas each offer has a team id.
        for (std::size_t slot = 0; slot < _rewardSlots->size(); ++slot) {
            auto& view = *_rewardSlots->at(slot);
            const bool shown = slot < rewards->Rewards.size();
            view.GetNode().SetActive(shown);
            if (shown)
                view.SetData(static_cast<int>(slot), rewards->Rewards.at(slot), trade.RewardTeamIds->at(slot),
                             slot < trade.RewardOvrs->size() ? trade.RewardOvrs->at(slot) : std::nullopt,
                             [this](int index) { OnRewardSlotClicked(index); });
        }
    }

    // Inactive slots count as done; otherwise a set smaller than the row could never be finished
    // by tapping.
    bool AllRevealed() const {
        return std::ranges::all_of(*_rewardSlots,
                                   [](const auto& slot) { return !slot->IsActive() || slot->IsRevealed(); });
    }

    // One handler for both meanings of a tap. The tap that turns the last offer only moves the
    // screen to Selecting; choosing takes another. While claiming, taps do nothing.
    void OnRewardSlotClicked(int index) {
        if (_state == State::Revealing) {
            _rewardSlots->at(static_cast<std::size_t>(index))->Reveal();
            if (AllRevealed())
                SetState(State::Selecting);
        } else if (_state == State::Selecting) {
            _selectedRewardIndex = index;
            // Every slot is written, which also clears the mark of the former choice.
            for (std::size_t slot = 0; slot < _rewardSlots->size(); ++slot)
                _rewardSlots->at(slot)->SetSelected(static_cast<int>(slot) == index);
            _nextButton->SetInteractable(true);
        }
    }

    void RevealAll() {
        for (const auto& slot : *_rewardSlots) {
            if (slot->IsActive())
                slot->Reveal();
        }
        SetState(State::Selecting);
    }

    void ConfirmSelection() {
        if (!_rewardsData || _selectedRewardIndex < 0)
            return;
        _nextButton->SetInteractable(false);
        // Leaves Selecting before the dispatch, so another press of the button cannot send a
        // second claim.
        SetState(State::Claiming);
        // The choice is sent as a position in the offers of this result, which equals the slot's
        // index because the slots are filled in the order of the list.
        Dispatch(TradeRewardClaimRequestedAction{_rewardsData->ResultId, _selectedRewardIndex});
        DisplayReward().Forget();
    }

    /// Waits for the claim's outcome under the loading overlay, with the offers in view behind it. The offers give way
    /// to the result only once the server has paid it; a refusal returns to the choice with every offer still there.
    Task<> DisplayReward() {
        // The reference stays valid across the wait: _rewardsData is replaced only while
        // revealing, and the screen does not return to that state.
        const auto& reward = *_rewardsData->Rewards.at(static_cast<std::size_t>(_selectedRewardIndex));
        // ConfirmSelection dispatches first and calls this second; an outcome read before the
        // claim was sent would not belong to it.
        co_await Core::UI::WithLoadingOverlay(
            WaitUntil([] { return GetState<TradeState>().ClaimOutcome != TradeClaimOutcome::Pending; },
                      DestroyCancellationToken()));
        if (GetState<TradeState>().ClaimOutcome != TradeClaimOutcome::Succeeded) {
            SetState(State::Selecting);
            co_return;
        }
        for (const auto& slot : *_rewardSlots)
            slot->Hide();
        _title->SetKey("$M_TRADE_RESULT_WINDOWS_TITLE");
        const bool hasBp = HasBp(reward);
        _claimedBpCard->GetNode().SetActive(hasBp);
        _claimedBpValueParent->SetActive(hasBp);
        if (hasBp) {
            _claimedBpCard->SetData(CurrencyItemID::Bp, AmountOf(reward.Bp));
            _claimedBpValueLabel->SetText(
                LocalizeKey("M_TRADE_RESULT_BP_PRICE", {FormatCurrency(AmountOf(reward.Bp), true)}));
        }
        const Ref<PlayerExpanded> player = GetState<TradeState>().ClaimedRewardPlayer;
        // The card comes from the store apart from the offer and may be null; in that case the
        // player's parts stay hidden, and neither Setup nor the name below is reached.
        const bool hasPlayer = HasPlayer(reward) && player;
        _playerManagementButton->SetActive(hasPlayer);
        _claimedPlayerValueParent->SetActive(hasPlayer);
        _claimedPlayerCard->GetNode().SetActive(hasPlayer);
        if (hasPlayer) {
            _claimedPlayerCard->Setup(player).Forget();
            // The same split as in PlayerValueOf: 1000 with 300 in BP shows 700, while a player
            // alone keeps the full value.
            const BigInteger bp = hasBp ? AmountOf(reward.Bp) : BigInteger(0);
            _claimedPlayerValueLabel->SetText(FormatCurrency(AmountOf(reward.Value) - bp));
        }
        if (hasPlayer)
            _receivedMessage->SetKey(hasBp ? "$M_TRADE_RESULT_BOTH_RECEIVED" : "$M_TRADE_RESULT_PLAYER_RECEIVED",
                                     {player->Name});
        else
            _receivedMessage->SetKey("$M_TRADE_RESULT_BP_RECEIVED");
        // The row is removed once the hiding animation calls back, so the offers fade before the
        // result appears. The button is turned on there too, so the user cannot leave halfway
        // through the change.
        _hideRewardsAnimation->Play([this] {
            _rewardsRow->SetActive(false);
            _result->SetActive(true);
            _nextButton->SetInteractable(true);
            _showResultAnimation->Play();
        });
    }

    void OnNextButtonClicked() {
        switch (_state) {
        case State::Revealing:
            RevealAll();
            return;
        case State::Selecting:
            ConfirmSelection();
            return;
        case State::Claiming:
            // The state stays at Claiming after a success, which makes this press the way out of
            // the result. Before that, a press has no effect.
            if (GetState<TradeState>().ClaimOutcome == TradeClaimOutcome::Succeeded)
                NavigateBack();
            return;
        }
    }

    Bound<std::vector<TradeRewardSelectionSlot>> _rewardSlots{this, "rewardSlots"};
    Bound<Node> _rewardsRow{this, "rewardsRow"};
    Bound<Node> _ratingsLegend{this, "ratingsLegend"};
    Bound<Node> _result{this, "result"};
    Bound<Button> _playerManagementButton{this, "playerManagementButton"};
    Bound<Button> _nextButton{this, "nextButton"};
    Bound<LocalizedText> _nextButtonText{this, "nextButtonText"};
    Bound<PlayerCardContainer> _claimedPlayerCard{this, "claimedPlayerCardCard"};
    Bound<Node> _claimedPlayerValueParent{this, "claimedPlayerValueParent"};
    Bound<Text> _claimedPlayerValueLabel{this, "claimedPlayerValueLabel"};
    Bound<CurrencyItemResultCard> _claimedBpCard{this, "claimedBpCard"};
    Bound<Node> _claimedBpValueParent{this, "claimedBpValueParent"};
    Bound<Text> _claimedBpValueLabel{this, "claimedBpValueLabel"};
    Bound<LocalizedText> _receivedMessage{this, "receivedMessage"};
    Bound<Node> _navigateBackMessage{this, "navigateBackMessage"};
    Bound<int> _navigateBackMessageMilliseconds{this, "navigateBackMessageMilliseconds", 2000};
    Bound<LocalizedText> _title{this, "titleLabel"};
    Bound<Sequence> _hideRewardsAnimation{this, "hideRewardsAnimation"};
    Bound<Sequence> _showResultAnimation{this, "showResultAnimation"};
    State _state = State::Revealing;
    // -1 means that nothing is chosen. A failed claim does not reset it.
    int _selectedRewardIndex = -1;
    // The set on display, kept from the store so that the index sent with the claim refers to the
    // offers the user saw.
    Ref<Server::RecycleRewards> _rewardsData;
};
VEXO_SCREEN(TradeRewardSelectionScreen)

} // namespace VEXO::Game::UI
