/*
 * Shows a coach pack before it is opened and sends the requests to open it. A change in the item
 * or pre-open store runs OnSelectedItemUpdate, which fills in the item, works out how many packs
 * can be opened together and refreshes the list of possible coaches. The two buttons then use what
 * that update left behind: the item, the multi-open count and the free coach slots. Both end in an
 * ItemOpenRequestedAction, except that the multi-open button shows a popup when no slot is free,
 * from which the user can go on to coach management.
 */
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Items/ItemLocalization.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsPreOpenState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Items/DefaultPreOpenScreen.h"
#include "Game/UI/Players/TraitsDisplay.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

// The cap holds however many packs and free slots there are: with 25 packs and 20 free slots, 10
// are opened.
constexpr int MostOpenedAtOnce = 10;

/// The coaches on their Management tab. The tab is asked for once the screen has started, which picks its own first
/// tab: a screen shown starts within the frame, so the frame after is late enough. The task is nobody's member, so it
/// outlives the screen that sent the user there.
Task<> OpenCoachManagement() {
    auto& screens = Core::ServiceLocator::Get<Core::UI::IScreenManager>();
    // Has to come before the navigation, while the screen to be dropped from the history is still
    // the current one.
    screens.RemoveCurrentFromHistory();
    // A failed navigation ends the task here, so no tab is asked for on a screen that did not
    // open.
    if (!co_await screens.NavigateAwait(ScreenNames::TrainingCoachScreen))
        co_return;
    co_await DelayFrames(1);
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
        TrainingCoachTabOpenedAction{TrainingCoachScreenTab::Management});
}

/// One coach that the pack can give: the traits he is known to have, and a placeholder for each one still to draw.
class CoachPackPreOpenListElement final : public Core::UI::ComponentEx {
public:
    void Setup(const Ref<Server::SpecialCoach>& coach) {
        _coachInfo = coach;
        _nameText->SetText(Core::ServiceLocator::Get<Localization>()
                               .GetTrainingCoachName(std::to_string(coach->CoachId))
                               .value_or(""));
        _gradeText->SetText(std::to_string(coach->Grade));
        SetupTraits(coach->TraitCount, coach->FixedTraits, coach->TraitStartLv);
    }

private:
    // Each slot shows a known trait, a placeholder or nothing. With a count of 4 and two fixed
    // traits, slots 0 and 1 show the traits, slots 2 and 3 the placeholders, and later slots stay
    // empty. Both nodes are set on every call, because the list reuses its elements for other
    // coaches. The two lists are matched by slot, so there must be at least as many placeholders
    // as traits.
    void SetupTraits(std::int64_t count, const std::vector<std::int64_t>& fixed, std::int64_t level) {
        _traitLevel = level;
        for (std::size_t slot = 0; slot < _traits->size(); ++slot) {
            const auto& trait = _traits->at(slot);
            const auto& unknown = _unknownTraits->at(slot);
            const auto index = static_cast<std::int64_t>(slot);
            // The size check also keeps fixed[slot] in range when the count is larger than the
            // list of fixed traits.
            const bool isFixed = index < count && slot < fixed.size();
            trait->SetVisible(isFixed);
            unknown.SetActive(index < count && !isFixed);
            if (isFixed)
                trait->Setup(static_cast<int>(fixed[slot]), static_cast<int>(_traitLevel), TraitType::Trainer,
                             [this](int traitId, const Node& anchor) { TraitButtonCallback(traitId, anchor); });
        }
    }

    /// Whichever trait is pressed, the popup explains all that the coach is known to have.
    void TraitButtonCallback(int, const Node&) const {
        TraitInfoPopupConfig config{.TraitType = TraitType::Trainer};
        // The coach is read at the time of the press, so a reused element explains the one it
        // shows now.
        for (const auto trait : _coachInfo->FixedTraits) {
            config.TraitIds.push_back(static_cast<int>(trait));
            config.TraitLevels[static_cast<int>(trait)] = static_cast<int>(_traitLevel);
        }
        OpenPopup(config, PopupStrategy::HideAndKeepInHistory).Forget();
    }

    Bound<LocalizedText> _nameText{this, "nameText"};
    Bound<LocalizedText> _gradeText{this, "gradeText"};
    Bound<std::vector<TraitButton>> _traits{this, "traits"};
    Bound<std::vector<Node>> _unknownTraits{this, "unknownTraits"};
    Ref<Server::SpecialCoach> _coachInfo;
    // Kept from SetupTraits so that the popup gives the traits the same level as the slots do.
    std::int64_t _traitLevel = 0;
};

/// A special coach pack before it is opened: the coaches that it may give, and as many openings as the staff has
/// room for.
class CoachPackPreOpenScreen final : public DefaultPreOpenScreen {
    void Start() override {
        DefaultPreOpenScreen::Start();
        // The item and its possible coaches sit in different stores, so a change in either one
        // redraws the whole screen.
        Subscribe<ItemsState, ItemsPreOpenState>([this] { OnSelectedItemUpdate(); });
        _whiteButton->SetOnClick([this] { OnOpenButtonClicked(); });
        _mainButton->SetOnClick([this] { OnMultiOpenButtonClicked().Forget(); });
    }

    void OnSelectedItemUpdate() override {
        const Ref<ItemExpanded> item = GetState<ItemsState>().SelectedInventoryItem;
        // With no item, or one of another kind, the screen keeps what it last showed and ItemData
        // stays on the last coach pack.
        if (!item || item->ItemType != ItemType::ItemTypeSpecialcoachpack)
            return;
        ItemData = item;
        _title->SetText(ItemLocalization::GetCoachPackOpenTitle(*item));
        if (*_itemIcon)
            _itemIcon->SetSpriteAsync(CdnManager::GetItemIcon(std::to_string(item->ItemCode()), item->StaticItem->Icon))
                .Forget();
        _itemName->SetText(ItemLocalization::GetItemName(*item));
        _possessionCount->SetText(std::to_string(item->Count()));
        _itemDescription->SetMarkup(item->StaticItem->Desc);

        const auto& growth = GetStore<StaticDataState::Store>().PlayerGrowth();
        const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
        // Missing growth data counts as a limit of 0, so the result can be zero or negative, which
        // OnMultiOpenButtonClicked takes as no room. With a limit of 30 and 27 coaches, 3 slots
        // are free.
        _freeCoachSlots = static_cast<int>((growth && growth->Setting ? growth->Setting->TrainingCoachMax : 0) -
                                           (coaches ? std::ssize(*coaches) : 0));
        // Opening several takes at least two packs and two free slots. Otherwise the main button's
        // count drops to 1, which is what the white button asks for, so the white button is
        // hidden.
        if (_freeCoachSlots < 2 || item->Count() < 2) {
            MultiOpenCount = 1;
            _whiteButton->SetActive(false);
        } else {
            _whiteButton->SetActive(true);
            // Past the check above the upper bound is at least 2, so it cannot fall below the
            // lower one, which std::clamp requires. With 3 free slots and 8 packs the count is 3;
            // with 20 free slots and 4 packs it is 4.
            MultiOpenCount = static_cast<int>(
                std::clamp<std::int64_t>(item->Count(), 0, std::min(_freeCoachSlots, MostOpenedAtOnce)));
        }
        ShowUnusableBarOrOpenButtons(std::nullopt);
        _multiItemButtonText->SetText(ItemLocalization::GetItemOpenMultipleText(MultiOpenCount));

        // In local time, as every other pre-open screen shows it.
        const auto expiry = ItemLocalization::GetExpirationDateText(item->ExpireTime());
        _expirationDateContainer->SetActive(expiry.has_value());
        if (expiry)
            _expirationDate->SetMarkup(*expiry);
        RefreshCoachList();
    }

    // Elements are added when there are more coaches than before and are kept for reuse
    // afterwards. All are hidden first, so an update from 5 coaches to 3 leaves the last two
    // elements hidden.
    void RefreshCoachList() {
        const auto& coaches = GetState<ItemsPreOpenState>().CoachesPreUseInfo;
        for (const auto& element : _listElements)
            element->GetNode().SetActive(false);
        while (_listElements.size() < coaches.size())
            _listElements.push_back(
                _listElementTemplate->Instantiate<CoachPackPreOpenListElement>(*_coachPackPreOpenList));
        for (std::size_t index = 0; index < coaches.size(); ++index) {
            _listElements[index]->GetNode().SetActive(true);
            _listElements[index]->Setup(coaches[index]);
        }
        _emptyList->SetActive(coaches.empty());
    }

    // No check for room is made here: OnSelectedItemUpdate hides this button when fewer than two
    // slots are free.
    void OnOpenButtonClicked() {
        // The exchange sets the flag and returns its former value, so the first press goes on and
        // a later one stops. OnMultiOpenButtonClicked tests the same flag, so one button cannot
        // send a request after the other has.
        if (std::exchange(_openButtonClicked, true))
            return;
        _closeButton->SetActive(false);
        Dispatch(ItemOpenRequestedAction{.ItemExpanded = ItemData, .Count = 1});
    }

    Task<> OnMultiOpenButtonClicked() {
        if (_openButtonClicked)
            co_return;
        if (_freeCoachSlots < 1) {
            const auto answer = co_await OpenPopup(
                GenericInfoPopupConfig{.PopupTitle = "$M_COACHPACKAGE_POPUP_TITLE",
                                       .PopupDescription = "$M_COACHPACKAGE_POPUP_DESC",
                                       .ConfirmButtonText = "$COMMON_CONFIRM",
                                       .CancelButtonText = "$M_TR_COACH_HIRE_FAIL_POPUP_MANAGE",
                                       .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
            // The other button offers to make room among the coaches.
            if (answer.Action == InfoPopupAction::Canceled) {
                OpenCoachManagement().Forget();
            }
            co_return;
        }
        // Set only past the check for room, so a user who was shown the popup can press again.
        _openButtonClicked = true;
        _closeButton->SetActive(false);
        Dispatch(ItemOpenRequestedAction{.ItemExpanded = ItemData, .Count = MultiOpenCount});
    }

    Bound<Template> _listElementTemplate{this, "listElementTemplate"};
    Bound<Node> _coachPackPreOpenList{this, "coachPackPreOpenList"};
    Bound<Node> _emptyList{this, "emptyList"};
    std::vector<Handle<CoachPackPreOpenListElement>> _listElements;
    int _freeCoachSlots = 0;
};

} // namespace

VEXO_COMPONENT(CoachPackPreOpenListElement)
VEXO_SCREEN(CoachPackPreOpenScreen)

} // namespace VEXO::Game::UI
