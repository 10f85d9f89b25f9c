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
#include "Game/UI/Crafting/CraftingPlayerInfo.h"
#include "Game/UI/Players/PlayerCard.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// When each clip fires its signals, in seconds from its start; the clip ends with its last signal.
struct ClipSignal {
    double At;
    const char* Name;
};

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

} // namespace

/// Plays the result's clip on the card: a state machine of named triggers whose clips fire timed signals.
class CraftingResultAnimationPlayer final : public Core::UI::ComponentEx {
public:
    using Callback = std::function<void()>;

    void PlayAnimation(std::string trigger, Callback onAnimationOutro, Callback onCardsSwap,
                       Callback onSkipButtonTurnedOff, Callback onDisplayFinalCard = {},
                       Callback onRecoverStarted = {}) {
        _currentAnimation = std::move(trigger);
        _onAnimationOutro = std::move(onAnimationOutro);
        _onCardsSwap = std::move(onCardsSwap);
        _onSkipButtonTurnedOff = std::move(onSkipButtonTurnedOff);
        _onDisplayFinalCard = std::move(onDisplayFinalCard);
        _onRecoverStarted = std::move(onRecoverStarted);
        ResetStateMachine();
        SetTrigger("Play");
        SetTrigger(_currentAnimation);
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
    void PlayRecoverAnimation(std::int64_t recoverGrade, Callback outro, Callback swap, Callback skipOff,
                              Callback finalCard, Callback recoverStarted) {
        PlayAnimation("Recover", std::move(outro), std::move(swap), std::move(skipOff), std::move(finalCard),
                      std::move(recoverStarted));
        _gradeIcon->SetData(recoverGrade);
    }

    /// N tries play N − 1 failures before the final clip.
    void PlayRetryAnimation(std::int64_t amountOfRetries, Callback onFinalAnimationRequested, Callback onTryOutro,
                            Callback onCardSwap, Callback onSkipButtonTurnedOff) {
        _amountOfRetryAnimationsLeft = amountOfRetries;
        _onFinalAnimationRequested = std::move(onFinalAnimationRequested);
        _onTryOutro = std::move(onTryOutro);
        _onRetryCardSwap = std::move(onCardSwap);
        _onRetrySkipOff = std::move(onSkipButtonTurnedOff);
        TryOutro();
    }

    Task<> SkipAnimation() {
        _onCardsSwap = {};
        _amountOfRetryAnimationsLeft = -1;
        ResetStateMachine();
        SetTrigger("Play");
        SetTrigger(_currentAnimation);
        co_await DelayFrames(5, DestroyCancellationToken());
        Advance(*_skipAnimationTiming);
    }

    /// The clip now playing, empty when none.
    const std::string& CurrentClip() const { return _clip; }

private:
    void Update() override {
        if (!_clip.empty())
            Advance(Time::DeltaTime().TotalSeconds());
    }

    void ResetStateMachine() {
        _clip.clear();
        _armed = false;
        _elapsed = 0;
        _fired = 0;
        GetNode().Set("clip", std::string());
        GetNode().Set("progress", 0.0);
    }

    void SetTrigger(const std::string& trigger) {
        if (trigger == "Play") {
            _armed = true;
            return;
        }
        if (_armed && Clips().contains(trigger)) {
            _clip = trigger;
            GetNode().Set("clip", trigger);
        }
    }

    void Advance(double seconds) {
        if (_clip.empty())
            return;
        _elapsed += seconds;
        const std::string clip = _clip;
        const auto& signals = Clips().find(clip)->second;
        GetNode().Set("progress", std::min(_elapsed / signals.back().At, 1.0));
        while (_clip == clip && _fired < signals.size() && signals.at(_fired).At <= _elapsed)
            Fire(signals.at(_fired++).Name);
        if (_clip == clip && _fired >= signals.size())
            _clip.clear();
    }

    void Fire(std::string_view signal) {
        const auto call = [](const Callback& callback) {
            if (callback)
                callback();
        };
        if (signal == "OnAnimationOutro" && _currentAnimation != "Recover")
            call(_onAnimationOutro);
        else if (signal == "OnRecoverOutro")
            call(_onAnimationOutro);
        else if (signal == "OnCardsSwap")
            call(_onCardsSwap);
        else if (signal == "OnSkipButtonTurnedOff")
            call(_onSkipButtonTurnedOff);
        else if (signal == "OnDisplayRecoverFinalCard")
            call(_onDisplayFinalCard);
        else if (signal == "OnRecoverStarted")
            call(_onRecoverStarted);
    }

    void TryOutro() {
        --_amountOfRetryAnimationsLeft;
        if (_onTryOutro)
            _onTryOutro();
        if (_amountOfRetryAnimationsLeft < 1) {
            if (_onFinalAnimationRequested)
                _onFinalAnimationRequested();
            return;
        }
        PlayFailAnimation([this] { TryOutro(); }, _onRetryCardSwap, _onRetrySkipOff);
    }

    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    Bound<float> _skipAnimationTiming{this, "skipAnimationTiming", 2.f};
    std::string _currentAnimation;
    std::string _clip;
    bool _armed = false;
    double _elapsed = 0;
    std::size_t _fired = 0;
    std::int64_t _amountOfRetryAnimationsLeft = 0;
    Callback _onAnimationOutro, _onCardsSwap, _onSkipButtonTurnedOff, _onDisplayFinalCard, _onRecoverStarted;
    Callback _onFinalAnimationRequested, _onTryOutro, _onRetryCardSwap, _onRetrySkipOff;
};
VEXO_COMPONENT(CraftingResultAnimationPlayer)

/// An item's small icon and its count.
class ItemView final : public Core::UI::ComponentEx {
public:
    void Setup(std::int64_t itemCode, std::int64_t count, const std::string& iconId) const {
        _iconImage->SetSpriteAsync(CdnManager::GetItemSmallIcon(std::to_string(itemCode), iconId)).Forget();
        _countText->SetText(std::to_string(count));
    }

private:
    Bound<CdnImage> _iconImage{this, "iconImage"};
    Bound<Text> _countText{this, "countText"};
};
VEXO_COMPONENT(ItemView)

/// Under the result: the protection item that a success brought, or the retries that a failure may still use.
class CraftResultAdditionalInfoSection final : public Core::UI::ComponentEx {
public:
    void SetupProtection(std::int64_t itemId, std::int64_t amount, const std::string& iconId,
                         const std::string& itemName) const {
        _rewardSection->SetActive(true);
        _restoreSection->SetActive(false);
        GetNode().Set("restore", false);
        _descriptionText->SetKey("$M_PLAYERCRAFT_ITEM_PROTECTION_SUCESS_REWARD");
        _rewardItemView->Setup(itemId, amount, iconId);
        _rewardNameText->SetText(itemName);
    }

    void SetupRestore(std::int64_t restoreCount) const {
        _rewardSection->SetActive(false);
        _restoreSection->SetActive(true);
        GetNode().Set("restore", true);
        _descriptionText->SetKey("$M_PLAYERCRAFT_ITEM_POPUP_TAP_RETRY");
        _restoreCountText->SetKey("$M_PLAYERCRAFT_ITEM_RETRY_DESC_USABLE", {std::to_string(restoreCount)});
        _restoreButton->SetInteractable(restoreCount > 0);
    }

private:
    void Start() override {
        _restoreButton->OnClick(
            [] { OpenPopup(AdditionalCraftingItemSelectionHalfPopupConfig{CraftType::Retry}).Forget(); });
    }

    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<Node> _rewardSection{this, "rewardSection"};
    Bound<ItemView> _rewardItemView{this, "rewardItemView"};
    Bound<Text> _rewardNameText{this, "rewardNameText"};
    Bound<Node> _restoreSection{this, "restoreSection"};
    Bound<LocalizedText> _restoreCountText{this, "restoreCountText"};
    Bound<Button> _restoreButton{this, "restoreButton"};
};
VEXO_COMPONENT(CraftResultAdditionalInfoSection)

/// The craft's outcome: the card goes through the clip of its result, then the result, its comparison and what may
/// follow. It waits for the result, which arrives after the screen.
class CraftingResultScreen final : public Core::UI::Slice {
public:
    enum class CraftResultType { CriticalSuccess, NormalSuccess, Failure, Restore };

private:
    void Start() override {
        _sameSpIdProtection->SetActive(false);
        _progressStageSkipButton->OnClick([this] {
            _animationPlayer->SkipAnimation().Forget();
            _progressStageSkipButton->SetActive(false);
        });
        _resultStageSkipButton->OnClick([this] { OnResultStageButton(); });
        Subscribe<CraftingResultState>(&CraftingResultScreen::OnResult);
        _progressStageSkipButton->SetActive(false);
        _resultStageSkipButton->SetActive(false);
    }

    void OnClose() override {
        Slice::OnClose();
        Dispatch(CraftingFinishedAction{});
    }

    static CraftResultType TypeOf(const Server::PlayerCraftResult_Result& result) {
        if (result.Criticalsuccess)
            return CraftResultType::CriticalSuccess;
        if (result.Normalsuccess)
            return CraftResultType::NormalSuccess;
        return result.Restore ? CraftResultType::Restore : CraftResultType::Failure;
    }

    static Ref<PlayerExpanded> CardWith(const PlayerExpanded& target, std::int64_t grade, std::int64_t skillMoves,
                                        std::vector<std::int64_t> traits) {
        auto card = target.CloneWithUpdatedServerPlayer();
        card->ServerPlayer->Grade = grade;
        card->ServerPlayer->SkillMoves = skillMoves;
        card->ServerPlayer->Traits = std::move(traits);
        card->ServerPlayer->BasePrice = GetState<CraftingPreparationState>().TargetPlayerBasePriceBeforeCrafting;
        return card;
    }

    void OnResult() {
        const auto& preparation = GetState<CraftingPreparationState>();
        const auto& state = GetState<CraftingResultState>();
        if (!_sameSpIdProtection->IsActive() && preparation.TargetPlayerSpid) {
            const bool copy = std::ranges::any_of(preparation.MaterialPlayersInformation, [&](const auto& pair) {
                return pair.SeasonId == *preparation.TargetPlayerSpid;
            });
            _sameSpIdProtection->SetActive(copy);
        }
        const bool hasCraft = state.CraftResultData && state.CraftResultData->CraftResult;
        if (!hasCraft && !state.CraftRetryResult) {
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
        std::int64_t retryCount = -1;
        std::int64_t successOrder = -1;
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
            orgGrade = retry.Detail ? retry.Detail->OrgGrade : target->Grade();
            orgSkillMoves = retry.Detail ? retry.Detail->OrgSkillmoves : 0;
            if (retry.Detail)
                orgTraits = retry.Detail->OrgTraits;
            resultCard = retry.Player;
            retryCount = retry.RetryCount;
            successOrder = retry.SuccessOrder;
        }
        const auto before = CardWith(*target, orgGrade, orgSkillMoves, orgTraits);
        const std::int64_t restoredGrade = std::max<std::int64_t>(resultCard->Grade - 1, 1);
        const auto restored = CardWith(*target, restoredGrade,
                                       PlayersHandler::CalculatePlayerSkillMove(
                                           *target, *GetState<StaticDataState>().PlayerCraftReward, restoredGrade),
                                       orgTraits);
        auto after = target->CloneWithUpdatedServerPlayer();
        after->ServerPlayer = resultCard;
        after->IntensiveTraining = PlayersHandler::GetIntensiveTrainingBoost(*resultCard);

        std::int64_t retryAttemptsCount = -1;
        if (!state.CraftRetryResult && hasCraft && !state.CraftResultData->CraftResult->Contextid.empty()) {
            retryAttemptsCount = 0;
            const auto& clock = GetStore<SyncTimeState::Store>();
            const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
            for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
                if (item->ItemType == ItemType::ItemTypePlayerCraftRetry && clock.IsReady() &&
                    ItemsHandler::IsCraftingItemValid(*before, *item, calculator, clock.SynchronizedDate()))
                    retryAttemptsCount += item->Count();
            }
        }
        _resultServerPlayer = resultCard;
        _playerRecoverCrafting = after;
        _progressPlayerCard->Setup(before, CardOptions()).Forget();
        const std::optional<PlayerCraftResultData> resultData = state.CraftResultData;
        _onSwapCardsSignalFired = [this, before, after, restored, wasRetry = retryCount > 0, retryAttemptsCount,
                                   wasProtectionSuccessful, type, reward, resultData] {
            ShowResultView(before, after, restored, wasRetry, retryAttemptsCount, wasProtectionSuccessful, type, reward,
                           resultData);
        };
        _backgroundGlow->SetActive(false);
        _backgroundGlow->Set("opacity", 0.0);
        if (successOrder < 0 && retryCount < 1) {
            UpdateCraftingProgressStageView(std::nullopt);
            PlayResultAnimation(type, wasProtectionSuccessful);
            _craftingResultContainer->SetActive(false);
        } else {
            PlayRetryAnimation(type, successOrder, retryCount);
        }
    }

    static PlayerCardOptions CardOptions() { return {.Overrides = {.Level = 1}, .ForCraft = true}; }

    void UpdateCraftingProgressStageView(std::optional<std::int64_t> retryCount) const {
        const auto& preparation = GetState<CraftingPreparationState>();
        bool protection = false;
        if (!retryCount && preparation.TargetPlayerSpid) {
            for (const auto& pair : preparation.MaterialPlayersInformation) {
                const auto card = FindPlayer(GetState<PlayersState>().Cards(), pair.ServerId);
                protection = protection || (card && card->SpId() == *preparation.TargetPlayerSpid);
            }
        }
        _protectionAdditionalInfo->SetActive(protection);
        _retryAdditionalInfo->SetActive(retryCount.has_value());
        if (retryCount)
            _retryAmountAdditionalInfoText->SetKey("$M_LAYERCRAFT_ITEM_RETRY_COUNT", {std::to_string(*retryCount)});
    }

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

    void PlayResultAnimation(CraftResultType type, bool wasProtectionSuccessful) {
        const std::int64_t recoverGrade = _resultServerPlayer ? _resultServerPlayer->Grade : 0;
        const auto outro = [this] { ShowResultContainer(); };
        const auto swap = [this] {
            _progressStageSkipButton->SetActive(true);
            if (_onSwapCardsSignalFired)
                _onSwapCardsSignalFired();
        };
        const auto skipOff = [this] { _progressStageSkipButton->SetActive(false); };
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
            if (wasProtectionSuccessful)
                recover("$M_PLAYERCRAFT_ITEM_PROTECTION_USE_DESC");
            else
                _animationPlayer->PlayFailAnimation(outro, swap, skipOff);
            return;
        case CraftResultType::Restore:
            recover("$PLAYERCRAFT_TITLE_RESTORE");
            return;
        }
        throw ArgumentError("craftResultType");
    }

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
            const bool restoredShown = type == CraftResultType::Restore || wasProtectionSuccessful;
            _resultText->SetKey(wasProtectionSuccessful            ? "$M_PLAYERCRAFT_ITEM_PROTECTION_USE_TITLE"
                                : type == CraftResultType::Restore ? "$M_PLAYERCRAFT_RESULT_FAIL_REVISE"
                                                                   : "$M_PLAYERCRAFT_RESULT_FAIL");
            _progressPlayerCard->Setup(restoredShown ? restored : after, CardOptions()).Forget();
            _resultPlayerInfo->SetupCraftingFailureResultPlayerData(after);
        }
        GetNode().Set("glow", static_cast<int>(type));
        bool showsSection = false;
        if (success && reward) {
            showsSection = true;
            const auto row = GetState<StaticDataState>().FindItemRow(std::to_string(reward->Itemcode));
            if (row)
                _additionalInfoSection->SetupProtection(reward->Itemcode, reward->Count, row->Icon, row->Name);
        } else if (!success && !wasRetry && !wasProtectionSuccessful) {
            showsSection = true;
            _additionalInfoSection->SetupRestore(retryAttemptsCount);
        }
        _additionalInfoSection->SetActive(showsSection);
    }

    void ShowResultContainer() {
        UpdateCraftingProgressStageView(std::nullopt);
        _craftingResultContainer->SetActive(true);
        _backgroundGlow->SetActive(true);
        _backgroundGlow->Set("opacity", 1.0);
        _resultStageSkipButton->SetActive(true);
    }

    void OnResultStageButton() {
        const Ref<Server::StaticPLAYERCRAFTSTATICVALUES>& values = GetState<StaticDataState>().PlayerCraftStaticValues;
        const std::optional<std::int64_t> grade =
            _resultServerPlayer ? std::optional(_resultServerPlayer->Grade) : std::nullopt;
        const std::optional<std::int64_t> maxGrade =
            values && values->Playercraft ? std::optional(values->Playercraft->MaxGrade) : std::nullopt;
        if (grade != maxGrade) {
            Dispatch(CraftingResultAcceptedAction{_resultServerPlayer ? _resultServerPlayer->BasePrice.value_or("0")
                                                                      : std::string("0")});
            NavigateBack();
            return;
        }
        Dispatch(CraftingDataResetAction{});
        Screens().Navigate(ScreenNames::PlayerManagementScreen, true);
    }

    Bound<Node> _protectionAdditionalInfo{this, "protectionAdditionalInfo"};
    Bound<Node> _retryAdditionalInfo{this, "retryAdditionalInfo"};
    Bound<LocalizedText> _retryAmountAdditionalInfoText{this, "retryAmountAdditionalInfoText"};
    Bound<Node> _sameSpIdProtection{this, "sameSpIdProtection"};
    Bound<PlayerCardContainer> _progressPlayerCard{this, "progressPlayerCard"};
    Bound<Button> _progressStageSkipButton{this, "progressStageSkipButton"};
    Bound<CraftingResultAnimationPlayer> _animationPlayer{this, "animationPlayer"};
    Bound<LocalizedText> _restorationText{this, "restorationText"};
    Bound<Node> _craftingResultContainer{this, "craftingResultContainer"};
    Bound<Button> _resultStageSkipButton{this, "resultStageSkipButton"};
    Bound<LocalizedText> _resultText{this, "resultText"};
    Bound<CraftingPlayerInfo> _resultPlayerInfo{this, "resultPlayerInfo"};
    Bound<CraftResultAdditionalInfoSection> _additionalInfoSection{this, "additionalInfoSection"};
    Bound<Node> _backgroundGlow{this, "backgroundGlow"};
    Ref<PlayerExpanded> _playerRecoverCrafting;
    std::function<void()> _onSwapCardsSignalFired;
    Ref<Server::Player> _resultServerPlayer;
    std::int64_t _retriesShown = 0;
};
VEXO_SCREEN(CraftingResultScreen)

} // namespace VEXO::Game::UI
