/*
 * Shows the previewed card with its overrides and offers the lock and release of the user's own
 * copy. A change of the preview state redraws the whole popup: grade and level are filled in
 * first, then the parts get the overrides and the card. The buttons come from the live players
 * state instead, looked up by server id, so they also change while the preview stays the same.
 * Three flags carry the popup's life between calls: one blocks a second tap or close, the other
 * two notice that an owned card has gone.
 */
#include "Core/UI/Popup.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"
#include "Game/Store/PlayerRelease/PlayerReleaseActions.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/UI/PlayerInformation/PlayerInfoPanels.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/TransferMarket/PriceGraphs.h"

namespace VEXO::Game::UI {
namespace {

/// The page that a card without a club history goes without.
constexpr std::size_t ClubHistoryTab = 3;

/// By `PlayerLockState`: the icon of what the lock button offers.
constexpr std::array LockIcons = {"lock_open", "hourglass_top", "lock"};

} // namespace

/// One spell at a club.
class PlayerInfoClubHistoryItem final : public Component {
public:
    void SetData(const SQLite::ClubHistory& entry, bool isLastItem) const {
        // An end year of 0 marks a spell without an end, so the second argument is empty text:
        // 2019 and 0 give "2019" and "", while 2019 and 2021 give both years.
        _period->SetText(
            entry.EndYear == 0
                ? LocalizeKey("M_PLAYERINFO_TAP_PLAYERHISTORY_YEAR_VALUE", {entry.JoinedYear, std::string()})
                : LocalizeKey("M_PLAYERINFO_TAP_PLAYERHISTORY_YEAR_VALUE", {entry.JoinedYear, entry.EndYear}));
        _clubName->SetText(Core::ServiceLocator::Get<Localization>().GetTeamName(entry.TeamId).value_or(""));
        _lease->SetActive(entry.Loan == 1);
        _divider->SetActive(!isLastItem);
    }

private:
    Bound<Text> _period{this, "period"};
    Bound<Text> _clubName{this, "clubName"};
    Bound<Node> _lease{this, "lease"};
    Bound<Node> _divider{this, "divider"};
};
VEXO_COMPONENT(PlayerInfoClubHistoryItem)

/// The clubs that the player has played for, in the database's order.
class PlayerInfoClubHistoryDisplay final : public Component {
public:
    void RefreshComponents(const Ref<PlayerExpanded>& player) {
        // The rows go back to the pool before the list is cleared, because the list holds the
        // handles that the release needs.
        for (const auto& row : _clubHistoryItems)
            _clubHistoryItemPool.Release(row);
        _clubHistoryItems.clear();
        const auto& history = player->ClubHistory;
        for (std::size_t index = 0; index < history.size(); ++index) {
            const auto row = _clubHistoryItemPool.Get();
            // With three spells, index 2 gives 2 + 1 == 3, so the last row goes without a divider.
            // An empty history makes no rows.
            row->SetData(*history[index], index + 1 == history.size());
            _clubHistoryItems.push_back(row);
        }
    }

private:
    ComponentPool<PlayerInfoClubHistoryItem> _clubHistoryItemPool{this, "rowTemplate", "clubHistoryList"};
    std::vector<Handle<PlayerInfoClubHistoryItem>> _clubHistoryItems;
};
VEXO_COMPONENT(PlayerInfoClubHistoryDisplay)

/// Birthday, reputation, licence, skill moves and the traits of a card.
class PlayerInfoPopupTraitsDisplay final : public Core::UI::ComponentEx {
public:
    // Stores without redrawing, so it has to come before `RefreshComponents`, which reads the
    // overrides at once.
    void SetOverrideData(const std::optional<PlayerInfoOverrides>& overrides) { _playerInfoOverrides = overrides; }
    void RefreshComponents(const Ref<PlayerExpanded>& player) {
        _player = player;
        SetUp(*player);
    }

private:
    // The licence depends on the blacklist in `PlayersState`, which can change while the same card
    // is shown, so it is refreshed apart from the rest.
    void Start() override { Subscribe<PlayersState>(&PlayerInfoPopupTraitsDisplay::ShowLicence); }

    void SetUp(const PlayerExpanded& player) {
        // A previewed grade goes before the card's own. The skill moves are calculated for it, so
        // the stars follow the preview.
        const auto grade =
            _playerInfoOverrides && _playerInfoOverrides->Grade ? *_playerInfoOverrides->Grade : player.Grade();
        _starRating->ShowSkillMoves(
            PlayersHandler::CalculatePlayerSkillMove(player, *GetState<StaticDataState>().PlayerCraftReward, grade));
        _birthday->SetText(Core::DateTimeUtils::ConvertInt2DateString(player.Birthdate(), "."));
        _reputation->SetKey(LocalizationKeys::GetReputationLocalizationKey(player.Reputation()));

        // A copy, because sorting in place would reorder the card's own list. The highest ids come
        // first: 3, 12, 7 become 12, 7, 3.
        std::vector<int> own = player.Traits.OwnTraits;
        std::ranges::sort(own, std::greater());
        _ownTraits->SetTraitIds(own);
        _gainedTraits->SetTraitIds(player.Traits.GainedTraits);
        // A heading stands only over traits; a card with none says so once.
        _ownTraitsTitle->SetActive(!own.empty());
        _gainedTraitsTitle->SetActive(!player.Traits.GainedTraits.empty());
        // Called on its own line because it also fills the coach's section. Inside the condition
        // below, a card with other traits would cut the evaluation short and leave the section of
        // the earlier card.
        const bool hasCoachTraits = ShowCoachTraits(player);
        _noTraits->SetActive(own.empty() && player.Traits.GainedTraits.empty() && !hasCoachTraits);
        ShowLicence();
    }

    /// The traits that the coach of the shown squad gives the card, under that squad's name; whether there are any.
    bool ShowCoachTraits(const PlayerExpanded& player) {
        // The squad of the overrides goes before the current team. With neither there is no coach,
        // and the section ends up hidden.
        const auto squad = _playerInfoOverrides && _playerInfoOverrides->SquadData
                               ? _playerInfoOverrides->SquadData
                               : GetState<CurrentTeamDerivativeState>().Squad;
        const auto coach = squad ? TrainingCoachHandler::GetSquadAssignedTrainerInfo(player, squad->Id()) : nullptr;
        std::vector<int> ids;
        std::map<int, int> levels;
        if (coach) {
            for (const auto& [trait, level] : coach->Traits) {
                // The coach's traits are keyed by text. A key that is no number is left out of
                // both lists, so each id shown has its level.
                if (const auto id = Strings::TryParseInt(trait)) {
                    ids.push_back(*id);
                    levels[*id] = static_cast<int>(level);
                }
            }
            // A coach was looked up only with a squad, so `squad` is not null here.
            _squadTag->SetKey(TrainingCoachHandler::GetTraitSquadNameKey(GetState<MenuState>().GameMode, squad->Index));
        }
        // The tag depends on the coach, the section on the ids: a coach whose traits give no id
        // still hides the section and counts as no traits.
        _squadTag->SetActive(coach != nullptr);
        _trainerTraits->SetTraitIds(ids, levels);
        _trainerTraitsSection->SetActive(!ids.empty());
        return !ids.empty();
    }

    void ShowLicence() const {
        // The subscription can call this before the popup has passed a card.
        if (!_player)
            return;
        const bool isLicensed = PlayersHandler::IsPlayerLicenced(*_player->DatabasePlayer,
                                                                 Core::ServiceLocator::Get<Localization>().GetRegion(),
                                                                 GetState<PlayersState>().BlacklistedPlayers);
        _playerCreation->SetKey(LocalizationKeys::GetLicenceLocalizationKey(isLicensed));
    }

    Bound<Text> _birthday{this, "birthday"};
    Bound<LocalizedText> _reputation{this, "reputation"};
    Bound<LocalizedText> _playerCreation{this, "playerCreation"};
    Bound<StarRatingDisplay> _starRating{this, "starRating"};
    Bound<TraitsDisplay> _ownTraits{this, "ownTraits"};
    Bound<TraitsDisplay> _gainedTraits{this, "gainedTraits"};
    Bound<Node> _ownTraitsTitle{this, "ownTraitsTitle"};
    Bound<Node> _gainedTraitsTitle{this, "gainedTraitsTitle"};
    Bound<TraitsDisplay> _trainerTraits{this, "trainerTraits"};
    Bound<Node> _trainerTraitsSection{this, "trainerTraitsSection"};
    Bound<LocalizedText> _squadTag{this, "squadTag"};
    Bound<Node> _noTraits{this, "noTraits"};
    // Kept so that a change of `PlayersState` can redraw the licence without a new call from the
    // popup.
    Ref<PlayerExpanded> _player;
    // Without a value, the card's own grade and the current team's squad are used.
    std::optional<PlayerInfoOverrides> _playerInfoOverrides;
};
VEXO_COMPONENT(PlayerInfoPopupTraitsDisplay)

/// The card's daily prices at the grade that the popup previews; the market flow fetches them.
class PlayerInfoPriceHistoryDisplay final : public Core::UI::ComponentEx {
    // The graph takes its data from the state alone, so the popup passes this display neither card
    // nor overrides.
    void Start() override { Subscribe<TransferMarketPriceState>(&PlayerInfoPriceHistoryDisplay::Show); }
    void Show() const { _priceGraphContainer->Setup(GetState<TransferMarketPriceState>().TradeHistory); }

    Bound<PriceGraphContainer> _priceGraphContainer{this, "priceGraphContainer"};
};
VEXO_COMPONENT(PlayerInfoPriceHistoryDisplay)

/// The whole card: the card itself, its head with the previewed grade, level and colour, and its pages. It shows what
/// `PreviewPlayerInfoState` holds; the actions below follow the user's live card.
class PlayerInfoPopup final : public Core::UI::PopupOf<PlayerInfoPopupConfig> {
    void Start() override {
        _lockButton->OnClick([this] { OnLockClicked(); });
        _releaseButton->OnClick([this] { OnReleaseClicked(); });
        Subscribe<PreviewPlayerInfoState>(&PlayerInfoPopup::UpdateView);
        // Limited to the expanded players, the part of the state in which `OwnCard` looks.
        Subscribe<PlayersState>(&PlayerInfoPopup::UpdateActions, PlayersState::DataGroupExpandedPlayers);
    }

    // Lifts the block that `RequestTooltip` left, so the popup reacts to taps again when it comes
    // back. If the card went while the popup could not close because of a navigation, it closes
    // now.
    void OnShow() override {
        _isClosing = false;
        if (_isGone)
            ClosePopup();
    }
    void OnAndroidBackButton() override { ClosePopup(); }
    void OnClose() override {
        Dispatch(PlayerInfoPopupClosedAction{});
        PopupOf::OnClose();
    }

    // Fills grade and level from the card where the preview sets none: an override of grade 5
    // alone, on a card of grade 1 and level 3, gives 5 and 3. The team-colour boost may stay
    // empty, since that has its own meaning: the squad's own colours. The state must hold a card.
    static PlayerInfoOverrides OverridesOf(const PreviewPlayerInfoState& state) {
        PlayerInfoOverrides overrides = state.Overrides;
        overrides.Grade = overrides.Grade.value_or(state.Player->Grade());
        overrides.Level = overrides.Level.value_or(state.Player->Level());
        return overrides;
    }

    void UpdateView() {
        const auto& state = GetState<PreviewPlayerInfoState>();
        if (!state.Player)
            return;
        const Ref<PlayerExpanded> player = state.Player;
        const PlayerInfoOverrides overrides = OverridesOf(state);
        if (player->ClubHistory.empty())
            _tabs->Disable(ClubHistoryTab);

        // The result of the card's setup is not waited for; the other parts are filled meanwhile.
        _playerCard->Setup(player, {.Overrides = overrides}).Forget();
        // Overrides go before the card in this pair and the two below, so that a part does not
        // draw the new card with the values of the last one.
        _cardSynchronizer->SetOverrideData(overrides);
        _cardSynchronizer->RefreshComponents(player);
        _attributesPanel->SetOverrideData(overrides);
        _attributesPanel->RefreshComponents(player);
        _traits->SetOverrideData(overrides);
        _traits->RefreshComponents(player);
        _clubHistory->RefreshComponents(player);
        _tooltipPanel->SetUp(player, overrides, [this] { RequestTooltip(); });
        SetupBackground(player->ClassId);
        // Another previewed card means another own card, even when `PlayersState` has not changed,
        // so the buttons are worked out again here.
        UpdateActions();
    }

    void SetupBackground(std::int64_t classId) {
        const auto effect = PlayersHandler::GetCardEffectId(classId, GetState<StaticDataState>().ConfigClassConfig);
        // Hidden first because `Show` does nothing visible for a card without an effect, and the
        // background of the card before would stay.
        _backgrounds.HideAll();
        _tabs->SetupBackground(effect);
        _backgrounds.Show(effect, *_backgroundContainer, ResourcesUtils::GetPlayerDetailsTotalBackground);
    }

    // Sets `_isClosing` although the popup does not close: a second tap then sends no second
    // request. `OnShow` resets it.
    void RequestTooltip() {
        if (_isClosing)
            return;
        _isClosing = true;
        const auto& state = GetState<PreviewPlayerInfoState>();
        const PlayerInfoOverrides overrides = OverridesOf(state);
        // Grade and level can be dereferenced because `OverridesOf` has filled both. The boost
        // goes on as it is, possibly empty.
        Dispatch(PlayerInfoTooltipPopupRequestedAction{state.Player, *overrides.Grade, *overrides.Level,
                                                       overrides.TeamColorBoost});
    }

    /// The user's own version of the shown card, which a lock or release changes; null for another's.
    static Ref<PlayerExpanded> OwnCard() {
        const auto& shown = GetState<PreviewPlayerInfoState>().Player;
        return shown ? FindPlayer(*GetState<PlayersState>().ExpandedPlayers.Get(), shown->ServerPlayerId()) : nullptr;
    }

    void UpdateActions() {
        const Ref<PlayerExpanded> card = OwnCard();
        // Lock states depend on time, so they are judged by the synchronized clock and one `now`
        // serves all checks of this call.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        // Without an own card the state falls back to unlocked, so the hidden button still gets a
        // valid label and icon.
        const auto lockState =
            card ? PlayerLockHandler::GetLockState(card->LockInfo(), now) : PlayerLockState::Unlocked;
        // The card is tested first, because the lock check dereferences it.
        const bool canLock = card && IsFeatureOn("PlayerLock") && PlayerLockHandler::IsLockablePlayer(*card, now);
        _lockButton->SetActive(canLock);
        _lockButton->Label().SetKey(LocalizationKeys::GetLockButtonKey(lockState));
        // The state's number is the index, so the icons must keep the enum's order. `at` throws
        // for a state without an icon.
        _lockButton->Set("icon", LockIcons.at(static_cast<std::size_t>(lockState)));
        _releaseButton->SetActive(card && card->IsReserve() &&
                                  !PlayerLockHandler::IsLockedPlayer(card->LockInfo(), now));
        // Reads what was just set on the two buttons, so it must follow them. The frame goes when
        // both are hidden.
        _actions->SetActive(_lockButton->IsActiveSelf() || _releaseButton->IsActiveSelf());
        // A card that the user has just released is shown no longer.
        _isGone = _isGone || (!card && _wasOwned);
        // Updated after the test above, which needs the value of the last call. Owned, then
        // missing: `_wasOwned` is still true and `_isGone` becomes true. A card that the user did
        // not own from the start leaves it false, so the popup stays open.
        _wasOwned = card != nullptr;
        // During a navigation the close is put off; `_isGone` stays set and `OnShow` makes up for
        // it.
        if (_isGone && !IsNavigating())
            ClosePopup();
    }

    // The card is looked up anew at the click, so the action carries the present version and not
    // the one drawn.
    void OnLockClicked() const {
        if (const auto card = OwnCard(); card && !_isClosing)
            Dispatch(InitiatePlayerLockFlowAction{card});
    }

    void OnReleaseClicked() const {
        if (const auto card = OwnCard(); card && !_isClosing)
            Dispatch(PlayerScrollItemReleaseButtonClickedAction{card});
    }

    // The back button and a vanished card both end here. The flag lets the first call through and
    // turns later ones into nothing until the popup is shown again.
    void ClosePopup() {
        if (_isClosing)
            return;
        _isClosing = true;
        Close();
    }

    Bound<PlayerInfoTooltipPanel> _tooltipPanel{this, "tooltipPanel"};
    Bound<PlayerInfoNavigationTabsBar> _tabs{this, "tabs"};
    Bound<Node> _backgroundContainer{this, "backgroundContainer"};
    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<PlayerDataSynchronizer> _cardSynchronizer{this, "cardDisplays"};
    Bound<PlayerAttributesInfoPanel> _attributesPanel{this, "attributesPanel"};
    Bound<PlayerInfoPopupTraitsDisplay> _traits{this, "traits"};
    Bound<PlayerInfoClubHistoryDisplay> _clubHistory{this, "clubHistory"};
    Bound<Node> _actions{this, "actions"};
    Bound<Button> _lockButton{this, "lockButton"};
    Bound<Button> _releaseButton{this, "releaseButton"};
    CardEffectBackgrounds _backgrounds;
    // Also true while a tooltip request is under way, not just while closing.
    bool _isClosing = false;
    // Whether the last `UpdateActions` found the card among the user's.
    bool _wasOwned = false;
    // Once true it stays true for the life of this popup.
    bool _isGone = false;
};
VEXO_SCREEN(PlayerInfoPopup)

} // namespace VEXO::Game::UI
