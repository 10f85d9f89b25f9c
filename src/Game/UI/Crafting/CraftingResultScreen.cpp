/*
 * Shows how a craft or a retry ended, first as an animation and then as a result page. A change of
 * CraftingResultState makes the screen work out the outcome, build the card in its stages and
 * store a callback that fills the result page; then it starts a clip. The animation player moves
 * time forward each frame and fires the clip's signals, and these drive the rest: the swap runs
 * the stored callback, the outro reveals the page. Retries first play their failed tries and then
 * take the same path. The swap must come before the outro, or the page would appear unfilled.
 */
#include "Core/UI/Slice.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CraftingPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Crafting/CraftingItemViews.h"
#include "Game/UI/Crafting/CraftingPlayerInfo.h"
#include "Game/UI/Players/PlayerCard.h"

#include <algorithm>
#include <cmath>

namespace VEXO::Game::UI {
namespace {

/// When each clip fires its signals, in seconds from its start; the clip ends with its last signal.
struct ClipSignal {
    double At;
    const char* Name;
};

// Times must rise within a list, since Advance fires in order and stops at the first signal not
// yet due. The last time is the clip's length and the divisor of its progress, so it must be above
// 0.
const std::map<std::string, std::vector<ClipSignal>, std::less<>>& Clips() {
    static const std::map<std::string, std::vector<ClipSignal>, std::less<>> clips = {
        {"Success", {{1.0, "OnCardsSwap"}, {1.8, "OnSkipButtonTurnedOff"}, {2.2, "OnAnimationOutro"}}},
        {"Critical", {{1.2, "OnCardsSwap"}, {2.2, "OnSkipButtonTurnedOff"}, {2.6, "OnAnimationOutro"}}},
        {"Fail", {{1.0, "OnCardsSwap"}, {1.8, "OnSkipButtonTurnedOff"}, {2.2, "OnAnimationOutro"}}},
        {"Recover",
         {{0.6, "OnRecoverStarted"},
          {1.0, "OnCardsSwap"},
          {1.8, "OnDisplayRecoverFinalCard"},
          {2.4, "OnSkipButtonTurnedOff"},
          {2.8, "OnRecoverOutro"}}},
    };
    return clips;
}

/// The card turns about its upright axis only around the swap: a quarter turn that ends edge-on as the cards swap,
/// then a quarter turn back that shows the new card. It never turns further, so neither face is ever mirrored.
constexpr double TurnSeconds = 0.25;

/// In degrees, at a time of the clip.
double TurnAt(const std::vector<ClipSignal>& signals, double elapsed) {
    // The turn follows the swap's own time, so moving that signal in the table moves the turn with
    // it.
    const auto swap = std::ranges::find_if(
        signals, [](const ClipSignal& signal) { return std::string_view(signal.Name) == "OnCardsSwap"; });
    if (swap == signals.end())
        return 0;
    const double fromSwap = elapsed - swap->At;
    if (std::abs(fromSwap) >= TurnSeconds)
        return 0;
    // With the swap at 1.0, a time of 0.9 is 0.1 away and gives 90 * (1 - 0.4) = 54 degrees; 1.1
    // gives -54. At the swap itself the angle jumps from nearly 90 to -90, both edge-on, so the
    // jump cannot be seen.
    const double edgeOn = 90 * (1 - std::abs(fromSwap) / TurnSeconds);
    return fromSwap < 0 ? edgeOn : -edgeOn;
}

} // namespace

/// Plays the result's clip on the card: a state machine of named triggers whose clips fire timed signals.
class CraftingResultAnimationPlayer final : public Core::UI::ComponentEx {
public:
    using Callback = std::function<void()>;

    // Replaces all callbacks and starts the clip from 0. Those left out become empty, so the
    // recover callbacks of an earlier clip cannot fire in a later one.
    void PlayAnimation(std::string trigger, Callback onAnimationOutro, Callback onCardsSwap,
                       Callback onSkipButtonTurnedOff, Callback onDisplayFinalCard = {},
                       Callback onRecoverStarted = {}) {
        // Kept after the clip ends, because SkipAnimation restarts the clip by this name and Fire
        // checks it.
        _currentAnimationHash = std::move(trigger);
        _onAnimationOutro = std::move(onAnimationOutro);
        _onCardsSwap = std::move(onCardsSwap);
        _onSkipButtonTurnedOff = std::move(onSkipButtonTurnedOff);
        _onDisplayFinalCard = std::move(onDisplayFinalCard);
        _onRecoverStarted = std::move(onRecoverStarted);
        ResetStateMachine();
        // The order matters: the reset disarms the machine, "Play" arms it, and a clip trigger is
        // ignored while it is not armed.
        SetTrigger("Play");
        SetTrigger(_currentAnimationHash);
    }

    void PlaySuccessAnimation(Callback outro, Callback swap, Callback skipOff) {
        PlayAnimation("Success", std::move(outro), std::move(swap), std::move(skipOff));
    }
    void PlayCriticalSuccessAnimation(Callback outro, Callback swap, Callback skipOff) {
        PlayAnimation("Critical", std::move(outro), std::move(swap), std::move(skipOff));
    }
    void PlayFailAnimation(Callback outro, Callback swap, Callback skipOff) {
        PlayAnimation("Fail", std::move(outro), std::move(swap), std::move(skipOff));
    }
    // The one clip that uses all five callbacks: it shows the fallen card at the swap and the
    // recovered one at a later signal.
    void PlayRecoverAnimation(std::int64_t recoverGrade, Callback outro, Callback swap, Callback skipOff,
                              Callback finalCard, Callback recoverStarted) {
        PlayAnimation("Recover", std::move(outro), std::move(swap), std::move(skipOff), std::move(finalCard),
                      std::move(recoverStarted));
        _gradeIcon->SetData(recoverGrade);
    }

    /// N tries play N − 1 failures before the final clip.
    void PlayRetryAnimation(std::int64_t amountOfRetries, Callback onFinalAnimationRequested, Callback onTryOutro,
                            Callback onCardSwap, Callback onSkipButtonTurnedOff) {
        // Goes straight into TryOutro, which counts down before it plays. With 3 tries the count
        // goes to 2 and a failure plays, to 1 and another plays, then to 0 and the final clip is
        // requested. With 1 try the final clip comes at once.
        _amountOfRetryAnimationsLeft = amountOfRetries;
        _onFinalAnimationRequested = std::move(onFinalAnimationRequested);
        _onTryOutro = std::move(onTryOutro);
        _onRetryCardSwap = std::move(onCardSwap);
        _onRetrySkipOff = std::move(onSkipButtonTurnedOff);
        TryOutro();
    }

    // Restarts the current clip and jumps ahead in it, so that the later signals still fire and
    // the flow goes on as if it had been watched.
    Task<> SkipAnimation() {
        // The screen offers the skip button from the swap onwards, so the swap has already
        // happened; the replay must not run it a second time.
        _onCardsSwap = {};
        // Drops the failures still to come: at the next outro TryOutro counts below 1 and requests
        // the final clip. Outside a retry the value has no effect.
        _amountOfRetryAnimationsLeft = -1;
        ResetStateMachine();
        SetTrigger("Play");
        SetTrigger(_currentAnimationHash);
        // The restarted clip gets a few frames at its beginning before the jump. The token ties
        // the wait to the life of this component.
        co_await DelayFrames(5, DestroyCancellationToken());
        // With the default of 2 seconds a Success clip passes its swap at 1.0 and its skip signal
        // at 1.8 in this one call. The outro at 2.2 follows in the normal updates, unless the
        // frames waited have already made up the difference.
        Advance(*_skipAnimationTiming);
    }

    /// The clip now playing, empty when none.
    const std::string& CurrentClip() const { return _clip; }

private:
    void Update() override {
        if (!_clip.empty())
            Advance(Time::DeltaTime().TotalSeconds());
    }

    // Back to no clip and not armed, with the node's values cleared as well, so that nothing of
    // the last clip stays visible. The callbacks are left alone, which SkipAnimation needs.
    void ResetStateMachine() {
        _clip.clear();
        _armed = false;
        _elapsed = 0;
        _fired = 0;
        GetNode().Set("clip", std::string());
        GetNode().Set("progress", 0.0);
        GetNode().Set("turn", 0.0);
        GetNode().Set("recovered", false);
    }

    void SetTrigger(const std::string& trigger) {
        if (trigger == "Play") {
            _armed = true;
            return;
        }
        // A name without an entry in the table starts nothing, so Advance can rely on finding the
        // current clip there.
        if (_armed && Clips().contains(trigger)) {
            _clip = trigger;
            GetNode().Set("clip", trigger);
        }
    }

    // Moves the clip on by any amount, a frame or a skip. Signals passed in one step all fire, in
    // their order.
    void Advance(double seconds) {
        if (_clip.empty())
            return;
        _elapsed += seconds;
        // A copy, because a callback may start another clip and change _clip while this call still
        // runs. The signal list itself belongs to a static table and stays valid.
        const std::string clip = _clip;
        const auto& signals = Clips().find(clip)->second;
        // Held at 1, since the last step usually goes past the clip's end.
        GetNode().Set("progress", std::min(_elapsed / signals.back().At, 1.0));
        GetNode().Set("turn", TurnAt(signals, _elapsed));
        // The index moves on before the callback runs. If the callback starts a new clip, the
        // reset to 0 stands, and the loop ends either by the changed name or, when Fail follows
        // Fail, because the elapsed time is back at 0 and no signal is due.
        while (_clip == clip && _fired < signals.size() && signals.at(_fired).At <= _elapsed)
            Fire(signals.at(_fired++).Name);
        // Ends the clip unless a callback has just started another; in that case the name differs
        // or _fired is back at 0.
        if (_clip == clip && _fired >= signals.size())
            _clip.clear();
    }

    // Leads a signal's name to its callback. An empty callback is skipped, which is how a clip can
    // leave out what it has no use for.
    void Fire(std::string_view signal) {
        const auto call = [](const Callback& callback) {
            if (callback)
                callback();
        };
        // Recover has an outro signal of its own; both names end in the same callback.
        if (signal == "OnAnimationOutro" && _currentAnimationHash != "Recover")
            call(_onAnimationOutro);
        else if (signal == "OnRecoverOutro")
            call(_onAnimationOutro);
        else if (signal == "OnCardsSwap")
            call(_onCardsSwap);
        else if (signal == "OnSkipButtonTurnedOff")
            call(_onSkipButtonTurnedOff);
        else if (signal == "OnDisplayRecoverFinalCard") {
            call(_onDisplayFinalCard);
            // The caption tells of the grade kept: it waits for the card that has it, not the one that fell.
            GetNode().Set("recovered", true);
        } else if (signal == "OnRecoverStarted")
            call(_onRecoverStarted);
    }

    // Runs before the first try and after each failed one. The count goes down first, so the last
    // try is left to the final clip, which shows the real outcome.
    void TryOutro() {
        --_amountOfRetryAnimationsLeft;
        // Called before the choice below, so the number of retries shown is up to date when the
        // next clip starts.
        if (_onTryOutro)
            _onTryOutro();
        if (_amountOfRetryAnimationsLeft < 1) {
            if (_onFinalAnimationRequested)
                _onFinalAnimationRequested();
            return;
        }
        // The failure's outro leads back here, which makes the chain. The other two callbacks are
        // copied and not moved, since the next failure needs them too.
        PlayFailAnimation([this] { TryOutro(); }, _onRetryCardSwap, _onRetrySkipOff);
    }

    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    // In seconds from the moment of the jump, not a position in the clip.
    Bound<float> _skipAnimationTiming{this, "skipAnimationTiming", 2.f};
    std::string _currentAnimationHash;
    // Empty means that nothing plays; Update and Advance then do nothing.
    std::string _clip;
    bool _armed = false;
    double _elapsed = 0;
    // Index of the next signal to fire in the current clip.
    std::size_t _fired = 0;
    // Counts tries including the final one, and goes to -1 on a skip.
    std::int64_t _amountOfRetryAnimationsLeft = 0;
    Callback _onAnimationOutro, _onCardsSwap, _onSkipButtonTurnedOff, _onDisplayFinalCard, _onRecoverStarted;
    // Kept apart from the callbacks above because each PlayAnimation overwrites those, while these
    // must last for the whole chain of tries.
    Callback _onFinalAnimationRequested, _onTryOutro, _onRetryCardSwap, _onRetrySkipOff;
};
VEXO_COMPONENT(CraftingResultAnimationPlayer)

/// Under the result: the reward that a success leaves in place of its unneeded protection, or the retries that a
/// failure may still use.
class CraftResultAdditionalInfoSection final : public Core::UI::ComponentEx {
public:
    // Shows the reward half and hides the restore half; SetupRestore does the reverse. The two
    // share the icon and the description, so each call sets both anew.
    void SetupProtection(std::int64_t itemId, std::int64_t amount, const std::string& iconId,
                         const std::string& itemName) const {
        _rewardSectionTransform->SetActive(true);
        _restoreSectionTransform->SetActive(false);
        _iconImage->Set("name", *_protectionIconSprite);
        _descriptionText->SetKey("$M_PLAYERCRAFT_ITEM_PROTECTION_SUCESS_REWARD");
        _rewardItemView->Setup(itemId, amount, iconId);
        _rewardNameText->SetText(itemName);
        SetRestoreButtonInteractable(amount > 0);
        // The section can be set up more than once. Without clearing, an older handler would stay
        // and open a hint for an earlier reward as well.
        _rewardItemButton->ClearOnClick();
        // The hint's data is captured by value, because the tap comes long after the arguments are
        // gone.
        _rewardItemButton->OnClick([this, data = CraftRewardHintData{itemId, amount, iconId, itemName}] {
            ShowHint({*_rewardSectionTransform, HintOnBoundsPosition::UpRight, HintDirection::UpLeft}, data);
        });
    }

    // A count of 0 is valid: the section still appears, with the number 0 and its button off.
    void SetupRestore(std::int64_t restoreCount) const {
        _rewardSectionTransform->SetActive(false);
        _restoreSectionTransform->SetActive(true);
        _iconImage->Set("name", *_restoreIconSprite);
        _descriptionText->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_TAP_RETRY");
        _restoreCountText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_DESC_USABLE", {std::to_string(restoreCount)});
        SetRestoreButtonInteractable(restoreCount > 0);
    }

private:
    void Start() override {
        _restoreButton->OnClick(
            [] { OpenPopup(AdditionalCraftingItemSelectionHalfPopupConfig{CraftType::Retry}).Forget(); });
    }

    void SetRestoreButtonInteractable(bool interactable) const {
        // The state and the colour are set together, so the button never looks usable when it is
        // not.
        _restoreButton->SetInteractable(interactable);
        _restoreButton->SetColor(interactable ? *_interactiveRestoreButtonColor : *_nonInteractiveRestoreButtonColor);
    }

    Bound<Node> _iconImage{this, "iconImage"};
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<std::string> _restoreIconSprite{this, "restoreIconSprite", std::string("replay")};
    Bound<std::string> _protectionIconSprite{this, "protectionIconSprite", std::string("shield")};
    Bound<Node> _rewardSectionTransform{this, "rewardSectionTransform"};
    Bound<ItemView> _rewardItemView{this, "rewardItemView"};
    Bound<Button> _rewardItemButton{this, "rewardItemButton"};
    Bound<Text> _rewardNameText{this, "rewardNameText"};
    Bound<Node> _restoreSectionTransform{this, "restoreSectionTransform"};
    Bound<LocalizedText> _restoreCountText{this, "restoreCountText"};
    Bound<Button> _restoreButton{this, "restoreButton"};
    Bound<Color> _interactiveRestoreButtonColor{this, "interactiveRestoreButtonColor"};
    Bound<Color> _nonInteractiveRestoreButtonColor{this, "nonInteractiveRestoreButtonColor"};
};
VEXO_COMPONENT(CraftResultAdditionalInfoSection)

/// The craft's outcome: the card goes through the clip of its result, then the result, its comparison and what may
/// follow. It waits for the result, which arrives after the screen.
class CraftingResultScreen final : public Core::UI::Slice {
public:
    // Restore is a failure as well, but one whose card gets its grade back; the result page treats
    // it as no success.
    enum class CraftResultType { CriticalSuccess, NormalSuccess, Failure, Restore };

private:
    void Start() override {
        // Hidden at first. Once OnResult has shown it, later results leave it as it is.
        _sameSpIdProtectionTransform->SetActive(false);
        // Skipping also hides the button, so one clip cannot be skipped twice. The next swap shows
        // it again.
        _progressStageSkipButton->OnClick([this] {
            _animationPlayer->SkipAnimation().Forget();
            _progressStageSkipButton->SetActive(false);
        });
        // Active once the result page has come in. Despite its name it accepts the result and
        // leaves the screen.
        _resultStageSkipButton->OnClick([this] { OnResultStageButton(); });
        Subscribe<CraftingResultState>(&CraftingResultScreen::OnResult);
        _progressStageSkipButton->SetActive(false);
        _resultStageSkipButton->SetActive(false);
    }

    // Runs however the screen is left, so the end of the craft is reported on each path.
    void OnClose() override {
        Slice::OnClose();
        Dispatch(CraftingFinishedAction{});
    }

    // The first match wins: critical before normal, and the restore flag counts only when neither
    // success is set.
    static CraftResultType TypeOf(const Server::PlayerCraftResult_Result& result) {
        if (result.Criticalsuccess)
            return CraftResultType::CriticalSuccess;
        if (result.Normalsuccess)
            return CraftResultType::NormalSuccess;
        return result.Restore ? CraftResultType::Restore : CraftResultType::Failure;
    }

    /// The target with the grade, skill moves and traits given, the result card's intensive training and the price
    /// before the craft; its action shot and bound flag stay the target's.
    static Ref<PlayerExpanded> CardWith(const PlayerExpanded& target, const Server::Player& resultCard,
                                        std::int64_t grade, std::int64_t skillMoves, std::vector<std::int64_t> traits) {
        auto card = target.CloneWithUpdatedServerPlayer();
        card->ServerPlayer->IntensiveTraining = resultCard.IntensiveTraining;
        card->IntensiveTraining = PlayersHandler::GetIntensiveTrainingBoost(resultCard);
        card->ServerPlayer->Grade = grade;
        card->ServerPlayer->SkillMoves = skillMoves;
        card->ServerPlayer->Traits = std::move(traits);
        card->ServerPlayer->BasePrice = GetState<CraftingPreparationState>().TargetPlayerBasePriceBeforeCrafting;
        return card;
    }

    // Runs on each change of the result state and returns early until there is a result and its
    // target. It then gathers what craft and retry report into one set of values, prepares the
    // cards and starts the animation; the page is filled later, at the swap.
    void OnResult() {
        const auto& preparation = GetState<CraftingPreparationState>();
        const auto& state = GetState<CraftingResultState>();
        if (!_sameSpIdProtectionTransform->IsActive() && preparation.TargetPlayerSpid) {
            // Compares the value stored with each chosen material, so it does not need the
            // material's card to exist any more.
            const bool copy = std::ranges::any_of(preparation.MaterialPlayersInformation, [&](const auto& pair) {
                return pair.SeasonId == *preparation.TargetPlayerSpid;
            });
            _sameSpIdProtectionTransform->SetActive(copy);
        }
        const bool hasCraft = state.CraftResultData && state.CraftResultData->CraftResult;
        if (!hasCraft && !state.CraftRetryResult) {
            // Drops the callback of an earlier result, so a late swap cannot fill the page with
            // old cards.
            _onSwapCardsSignalFired = {};
            return;
        }
        const auto target = preparation.TargetPlayerServerPlayerId
                                ? FindPlayer(GetState<PlayersState>().Cards(), *preparation.TargetPlayerServerPlayerId)
                                : nullptr;
        if (!target)
            return;

        CraftResultType type{};
        Ref<Server::Player> resultCard;
        std::int64_t orgGrade = 0;
        std::int64_t orgSkillMoves = 0;
        std::vector<std::int64_t> orgTraits;
        bool wasProtectionSuccessful = false;
        Ref<Server::PlayerCraftResult_Reward> reward;
        // For both numbers -1 means that this was no retry. They choose the animation further down
        // and whether another retry is offered.
        std::int64_t retryCount = -1;
        std::int64_t successOrder = -1;
        // A craft result takes precedence if both are present.
        if (hasCraft) {
            const auto& result = *state.CraftResultData->CraftResult;
            type = TypeOf(*result.Result);
            orgGrade = result.Detail->OrgGrade;
            orgSkillMoves = result.Detail->OrgSkillmoves;
            orgTraits = result.Detail->OrgTraits;
            resultCard = result.Player;
            wasProtectionSuccessful = result.ProtectSuccess;
            reward = result.Reward;
        } else {
            const auto& retry = *state.CraftRetryResult;
            type = TypeOf(*retry.Result);
            // A retry may come without detail. Then the target's present grade stands in, with no
            // skill moves and no traits.
            orgGrade = retry.Detail ? retry.Detail->OrgGrade : target->Grade();
            orgSkillMoves = retry.Detail ? retry.Detail->OrgSkillmoves : 0;
            if (retry.Detail)
                orgTraits = retry.Detail->OrgTraits;
            resultCard = retry.Player;
            retryCount = retry.RetryCount;
            successOrder = retry.SuccessOrder;
        }
        // A missing flag counts as not bound. The two overlays exclude each other, and both icons
        // go with the bound one.
        const bool bound = target->ServerPlayer->Bound.value_or(false);
        _cardBackgroundOverlay->SetActive(!bound);
        _cardBackgroundOverlayWithBoundIcon->SetActive(bound);
        _boundIcon->SetActive(bound);
        _boundIconInner->SetActive(bound);
        // The card as it was before the craft, shown until the swap.
        const auto before = CardWith(*target, *resultCard, orgGrade, orgSkillMoves, orgTraits);
        // One grade below the result, at least 1. It stands for the fall in the recover clip: with
        // a result grade of 5, the swap shows a card of grade 4 and the later signal brings back
        // the 5. A result of 1 stays at 1.
        const std::int64_t restoredGrade = std::max<std::int64_t>(resultCard->Grade - 1, 1);
        const auto restored = CardWith(*target, *resultCard, restoredGrade,
                                       PlayersHandler::CalculatePlayerSkillMove(
                                           *target, *GetState<StaticDataState>().PlayerCraftReward, restoredGrade),
                                       orgTraits);
        // Takes over the result card as a whole, its price included, while the other two cards
        // carry the price from before the craft.
        auto after = target->CloneWithUpdatedServerPlayer();
        after->ServerPlayer = resultCard;
        after->IntensiveTraining = PlayersHandler::GetIntensiveTrainingBoost(*resultCard);

        // -1 means that no retry is on offer and hides the section; 0 means that one would be
        // possible but no item is left. With two fitting stacks of 3 and 1 the count is 4.
        std::int64_t retryAttemptsCount = -1;
        if (!state.CraftRetryResult && hasCraft && !state.CraftResultData->CraftResult->Contextid.empty()) {
            retryAttemptsCount = 0;
            const auto& clock = GetStore<SyncTimeState::Store>();
            const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
            for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
                // Validity depends on the time, so while the clock is not ready no item is
                // counted. Items are checked against the card before the craft, not the fallen
                // one.
                if (item->ItemType == ItemType::ItemTypePlayerCraftRetry && clock.IsReady() &&
                    ItemsHandler::IsCraftingItemValid(*before, *item, calculator, clock.SynchronizedDate()))
                    retryAttemptsCount += item->Count();
            }
        }
        // Both are members because the animation's callbacks and the button at the end read them
        // after this method has returned.
        _resultServerPlayer = resultCard;
        _playerRecoverCrafting = after;
        _progressPlayerCard->Setup(before, CardOptions()).Forget();
        const std::optional<PlayerCraftResultData> resultData = state.CraftResultData;
        // Everything is captured by value: the swap comes about a second into the clip, when the
        // locals are gone and the store may have changed.
        _onSwapCardsSignalFired = [this, before, after, restored, wasRetry = retryCount > 0, retryAttemptsCount,
                                   wasProtectionSuccessful, type, reward, resultData] {
            ShowResultView(before, after, restored, wasRetry, retryAttemptsCount, wasProtectionSuccessful, type, reward,
                           resultData);
        };
        _backgroundGlowCanvasGroup->SetActive(false);
        _backgroundGlowCanvasGroup->Set("opacity", 0.0);
        // A plain craft has -1 in both and plays its clip at once. A retry plays its failed tries
        // first.
        if (successOrder < 0 && retryCount < 1) {
            UpdateCraftingProgressStageView(std::nullopt);
            PlayResultAnimation(type, wasProtectionSuccessful);
            _craftingResultContainer->SetActive(false);
        } else {
            PlayRetryAnimation(type, successOrder, retryCount);
        }
    }

    static PlayerCardOptions CardOptions() { return {.ForCraft = true}; }

    // With a number it shows the retry line and hides the protection line. Without one it hides
    // the retry line and looks for a copy of the target among the materials; a material whose card
    // is not found does not count.
    void UpdateCraftingProgressStageView(std::optional<std::int64_t> retryCount) const {
        const auto& preparation = GetState<CraftingPreparationState>();
        bool protection = false;
        if (!retryCount && preparation.TargetPlayerSpid) {
            for (const auto& pair : preparation.MaterialPlayersInformation) {
                const auto card = FindPlayer(GetState<PlayersState>().Cards(), pair.ServerId);
                protection = protection || (card && card->SpId() == *preparation.TargetPlayerSpid);
            }
        }
        _protectionAdditionalInfoTransform->SetActive(protection);
        _retryAdditionalInfoTransform->SetActive(retryCount.has_value());
        if (retryCount)
            _retryAmountAdditionalInfoText->SetKey("$M_LAYERCRAFT_ITEM_RETRY_COUNT", {std::to_string(*retryCount)});
    }

    // Plays the failed tries and then the clip of the real outcome. The stored swap callback is
    // not run by the failures, so the outcome stays hidden until the final clip.
    void PlayRetryAnimation(CraftResultType finalType, std::int64_t successOrder, std::int64_t retryCount) {
        _craftingResultContainer->SetActive(false);
        _resultStageSkipButton->SetActive(false);
        _retriesShown = retryCount;
        _animationPlayer->PlayRetryAnimation(
            successOrder > 0 ? successOrder : retryCount,
            [this, finalType] {
                UpdateCraftingProgressStageView(_retriesShown);
                PlayResultAnimation(finalType, false);
            },
            [this] { UpdateCraftingProgressStageView(--_retriesShown); },
            [this] { _progressStageSkipButton->SetActive(true); },
            [this] { _progressStageSkipButton->SetActive(false); });
    }

    // Chooses the clip and wires its signals: the swap fills the result page, the outro reveals
    // it. It needs _resultServerPlayer and the swap callback to be set, which OnResult does first.
    void PlayResultAnimation(CraftResultType type, bool wasProtectionSuccessful) {
        const std::int64_t recoverGrade = _resultServerPlayer ? _resultServerPlayer->Grade : 0;
        const auto outro = [this] { ShowResultContainer(); };
        const auto swap = [this] {
            // Skipping becomes possible here and not earlier. SkipAnimation drops the swap signal,
            // so the page must be filled by then.
            _progressStageSkipButton->SetActive(true);
            if (_onSwapCardsSignalFired)
                _onSwapCardsSignalFired();
        };
        const auto skipOff = [this] { _progressStageSkipButton->SetActive(false); };
        // Captures by reference, which holds because it is called within this method; the
        // callbacks it hands on keep copies or just the screen.
        const auto recover = [&](const char* caption) {
            _restorationText->SetKey(caption);
            _animationPlayer->PlayRecoverAnimation(
                recoverGrade, outro, swap, skipOff,
                [this] { _progressPlayerCard->Setup(_playerRecoverCrafting, CardOptions()).Forget(); },
                [this] { UpdateCraftingProgressStageView(std::nullopt); });
        };
        switch (type) {
        case CraftResultType::CriticalSuccess:
            _animationPlayer->PlayCriticalSuccessAnimation(outro, swap, skipOff);
            return;
        case CraftResultType::NormalSuccess:
            _animationPlayer->PlaySuccessAnimation(outro, swap, skipOff);
            return;
        case CraftResultType::Failure:
            // A failure caught by protection looks like a restore and differs in its caption.
            if (wasProtectionSuccessful)
                recover("$M_PLAYERCRAFT_ITEM_PROTECTION_USE_DESC");
            else
                _animationPlayer->PlayFailAnimation(outro, swap, skipOff);
            return;
        case CraftResultType::Restore:
            recover("$PLAYERCRAFT_TITLE_RESTORE");
            return;
        }
        // Reached when the value is none of the four; without it no clip would play and the screen
        // would wait without end.
        throw ArgumentError("craftResultType");
    }

    // Fills the result page while it is still hidden and puts the new card on the stage at the
    // moment it is edge-on. ShowResultContainer reveals the page later.
    void ShowResultView(const Ref<PlayerExpanded>& before, const Ref<PlayerExpanded>& after,
                        const Ref<PlayerExpanded>& restored, bool wasRetry, std::int64_t retryAttemptsCount,
                        bool wasProtectionSuccessful, CraftResultType type,
                        const Ref<Server::PlayerCraftResult_Reward>& reward,
                        const std::optional<PlayerCraftResultData>& resultData) {
        _progressPlayerCard->Setup(before, CardOptions()).Forget();
        const bool success = type == CraftResultType::CriticalSuccess || type == CraftResultType::NormalSuccess;
        if (success) {
            _resultText->SetKey(type == CraftResultType::CriticalSuccess ? "$M_PLAYERCRAFT_RESULT_CRITCAL_SUCCESS"
                                                                         : "$M_PLAYERCRAFT_RESULT_SUCCESS");
            _progressPlayerCard->Setup(after, CardOptions()).Forget();
            _resultPlayerInfo->SetupCraftingSuccessResultPlayerData(before, after, resultData);
        } else {
            // In both cases the recover clip is playing, so the swap shows the card one grade
            // lower; the final card follows with its own signal. A plain failure shows the result
            // card directly.
            const bool restoredShown = type == CraftResultType::Restore || wasProtectionSuccessful;
            // Protection is asked first, so its title wins over the one for a restore.
            _resultText->SetKey(wasProtectionSuccessful            ? "$M_PLAYERCRAFT_ITEM_PROTECTION_USE_TITLE"
                                : type == CraftResultType::Restore ? "$M_PLAYERCRAFT_RESULT_FAIL_REVISE"
                                                                   : "$M_PLAYERCRAFT_RESULT_FAIL");
            _progressPlayerCard->Setup(restoredShown ? restored : after, CardOptions()).Forget();
            _resultPlayerInfo->SetupCraftingFailureResultPlayerData(after);
        }
        _backgroundGlowImage->SetColor(type == CraftResultType::CriticalSuccess ? *_criticalSuccessColor
                                       : type == CraftResultType::NormalSuccess ? *_successColor
                                       : type == CraftResultType::Restore       ? *_restoreColor
                                                                                : *_failureColor);
        bool showsSection = false;
        // The section has two uses: the reward after a success, or the retry offer after an
        // unprotected failure that was not itself a retry. Otherwise it is hidden.
        if (success && reward) {
            showsSection = true;
            const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(reward->Itemcode));
            if (row)
                _additionalInfoSection->SetupProtection(reward->Itemcode, reward->Count, row->Icon, row->Name);
        } else if (!success && !wasRetry && !wasProtectionSuccessful && retryAttemptsCount >= 0) {
            // Without the craft's context, which only its answer brings, there is nothing to retry.
            showsSection = true;
            _additionalInfoSection->SetupRestore(retryAttemptsCount);
        }
        _additionalInfoSection->SetActive(showsSection);
    }

    // The end of the animated part. The container is made active before its transition is started
    // on the same node.
    void ShowResultContainer() {
        UpdateCraftingProgressStageView(std::nullopt);
        _craftingResultContainer->SetActive(true);
        _backgroundGlowCanvasGroup->SetActive(true);
        _backgroundGlowCanvasGroup->Set("opacity", 1.0);
        _transitionAnimationController->PlayTransitionInAnimation([this] {
            // The button and the layout wait for the transition's callback, so the result is not
            // accepted by a tap meant for the animation.
            _resultStageSkipButton->SetActive(true);
            for (const Node& group : *_layoutGroupsToRebuild)
                RectTransform(group).RebuildLayout();
        });
    }

    // Leaves the screen on one of two paths: back to preparation with the new price, or, at the
    // top grade, on to the player screen, since the card cannot be crafted further.
    void OnResultStageButton() {
        const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values = GetState<StaticDataState>().PlayerCraftStaticValues;
        const std::optional<std::int64_t> grade =
            _resultServerPlayer ? std::optional(_resultServerPlayer->Grade) : std::nullopt;
        const std::optional<std::int64_t> maxGrade =
            values && values->Playercraft ? std::optional(values->Playercraft->MaxGrade) : std::nullopt;
        // Compares optionals. A grade of 5 against a top grade of 10 goes back, as does a known
        // grade when the static values are missing. If both are missing they are equal, and the
        // second path is taken.
        if (grade != maxGrade) {
            Dispatch(CraftingResultAcceptedAction{_resultServerPlayer ? _resultServerPlayer->BasePrice.value_or("0")
                                                                      : std::string("0")});
            NavigateBack();
            return;
        }
        // This path does not return to the same target, so the choices are cleared before leaving.
        Dispatch(CraftingDataResetAction{});
        Screens().Navigate(ScreenNames::PlayerManagementScreen, true);
    }

    Bound<Node> _protectionAdditionalInfoTransform{this, "protectionAdditionalInfoTransform"};
    Bound<Node> _retryAdditionalInfoTransform{this, "retryAdditionalInfoTransform"};
    Bound<LocalizedText> _retryAmountAdditionalInfoText{this, "retryAmountAdditionalInfoText"};
    Bound<Node> _sameSpIdProtectionTransform{this, "sameSpIdProtectionTransform"};
    Bound<PlayerCardContainer> _progressPlayerCard{this, "progressPlayerCard"};
    Bound<Button> _progressStageSkipButton{this, "progressStageSkipButton"};
    Bound<CraftingResultAnimationPlayer> _animationPlayer{this, "animationPlayer"};
    Bound<LocalizedText> _restorationText{this, "restorationText"};
    Bound<Node> _craftingResultContainer{this, "craftingResultContainer"};
    Bound<Button> _resultStageSkipButton{this, "resultStageSkipButton"};
    Bound<LocalizedText> _resultText{this, "resultText"};
    Bound<CraftingPlayerInfo> _resultPlayerInfo{this, "resultPlayerInfo"};
    Bound<CraftResultAdditionalInfoSection> _additionalInfoSection{this, "additionalInfoSection"};
    // Bound to the same node as _craftingResultContainer, which is why one name appears twice.
    Bound<Core::UI::TransitionAnimationController> _transitionAnimationController{this, "craftingResultContainer"};
    Bound<Node> _cardBackgroundOverlay{this, "cardBackgroundOverlay"};
    Bound<Node> _cardBackgroundOverlayWithBoundIcon{this, "cardBackgroundOverlayWithBoundIcon"};
    Bound<Node> _boundIcon{this, "boundIcon"};
    Bound<Node> _boundIconInner{this, "boundIconInner"};
    Bound<Node> _backgroundGlowImage{this, "backgroundGlowImage"};
    Bound<Node> _backgroundGlowCanvasGroup{this, "backgroundGlowCanvasGroup"};
    Bound<Color> _successColor{this, "successColor"};
    Bound<Color> _criticalSuccessColor{this, "criticalSuccessColor"};
    Bound<Color> _failureColor{this, "failureColor"};
    Bound<Color> _restoreColor{this, "restoreColor"};
    Bound<std::vector<Node>> _layoutGroupsToRebuild{this, "layoutGroupsToRebuild"};
    // The final card for the recover clip, set by OnResult before the clip starts.
    Ref<PlayerExpanded> _playerRecoverCrafting;
    // Fills the result page at the swap. Empty while there is no result, which the swap checks
    // for.
    std::function<void()> _onSwapCardsSignalFired;
    Ref<Server::Player> _resultServerPlayer;
    // The number in the retry line. It starts at the retry count, goes down with each try and is
    // separate from the player's own count, which a skip sets to -1.
    std::int64_t _retriesShown = 0;
};
VEXO_SCREEN(CraftingResultScreen)

} // namespace VEXO::Game::UI
