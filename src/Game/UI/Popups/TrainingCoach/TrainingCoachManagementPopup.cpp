/*
 * Manages one coach in three tabs: his details, a plan to raise his traits, and his release. The
 * popup only switches the tabs' content, while each tab subscribes to the stores and redraws
 * itself from them. They share the coach through ContextTrainer(), which combines the popup's
 * context with the coach store. Taps do not alter the display directly: they dispatch actions, and
 * the tabs redraw when a store they subscribe to changes. The growth plan lives in its own store,
 * where the growth tab reads it both to draw the costs and to build the request.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/BigInteger.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game::UI {

namespace {

// Item codes of the three growth materials. The growth tab uses them to find the owned counts and
// to fill the counters, so each code must stay paired with its own cost field.
constexpr std::int64_t MaterialA = 101800004;
constexpr std::int64_t MaterialB = 101800005;
constexpr std::int64_t MaterialC = 101800006;
/// The most player classes that the information tab lists.
constexpr std::size_t ShownClassCount = 10;

// Dereferences the table without a check, so the static data has to be loaded before the growth or
// the information tab draws.
const Server::StaticPLAYER_GROWTH& Growth() {
    return *Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<StaticDataState::Store>().PlayerGrowth();
}

/// The popup's coach as the server last sent him; null without a context.
Ref<Server::Trainer> ContextTrainer() {
    const auto& registry = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    return registry.GetState<TrainingCoachManagementPopupState>().CurrentTrainer(
        registry.GetState<TrainingCoachState>());
}

// Null when the popup has no context. The information tab then shows the coach with no assigned
// player.
Ref<TeamSquadData> ContextSquad() {
    const auto& context =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<TrainingCoachManagementPopupState>().Context;
    return context ? context->SquadData : nullptr;
}

// Searches the user's cards one by one and gives null for an id that is not among them. Callers
// draw that null just like a coach who trains nobody.
Ref<PlayerExpanded> PlayerWithId(const std::string& serverPlayerId) {
    const auto& players = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<PlayersState>().Cards();
    const auto found = std::ranges::find_if(
        players, [&](const Ref<PlayerExpanded>& player) { return player->ServerPlayerId() == serverPlayerId; });
    return found == players.end() ? nullptr : *found;
}

// A coach without Train gives an empty list, so callers can pass the result on without checking
// for it.
std::vector<std::string> TraitKeysOf(const Server::Trainer& coach) {
    std::vector<std::string> keys;
    if (coach.Train)
        for (const auto& [id, level] : coach.Train->Traits)
            keys.push_back(id);
    return keys;
}

} // namespace

/// The coach's card, his traits against their ceilings, the classes he may coach and the player he coaches in the
/// squad that the popup was opened from.
class TrainingCoachManagementPopupInfoTab final : public Core::UI::ComponentEx {
    void Start() override {
        // Both stores are needed: the first says which coach is open, the second holds his data,
        // and a change in either can alter what the tab shows.
        Subscribe<TrainingCoachManagementPopupState, TrainingCoachState>(
            &TrainingCoachManagementPopupInfoTab::OnDataUpdate);
    }

    void OnDataUpdate() {
        const auto trainer = ContextTrainer();
        // Keeps the last drawing when there is no coach, instead of clearing the tab.
        if (!trainer)
            return;
        _coachInfoDisplay->SetCoachData(*trainer);
        SetTraits(*trainer);
        SetAssignableClasses(*trainer);
        const auto squad = ContextSquad();
        // Any of three gaps leads to the empty slot: no squad, no player assigned in that squad,
        // or an assigned id that is not among the user's cards.
        const auto playerId =
            squad ? TrainingCoachHandler::GetTrainerAssignedPlayerId(*trainer, squad->Id()) : std::nullopt;
        const auto player = playerId ? PlayerWithId(*playerId) : nullptr;
        _assignedPlayer->GetNode().SetActive(player != nullptr);
        _noAssignedPlayer->SetActive(player == nullptr);
        // The display is refreshed just for a real player. With none its node has already been
        // switched off above.
        if (player)
            _assignedPlayer->RefreshComponents(player, squad, false);
    }

    // Gathers the traits into parallel collections: ids gives the order, and the two maps hold the
    // level and the ceiling under the same id. Traits without static data are left out of all
    // three, which keeps them in step.
    void SetTraits(const Server::Trainer& trainer) const {
        const auto rows = GetStore<StaticDataState::Store>().GetCoachTraits(TraitKeysOf(trainer));
        std::vector<int> ids;
        std::map<int, int> levels;
        std::map<int, int> maxLevels;
        for (const auto& [key, row] : rows) {
            if (!row)
                continue;
            const auto id = static_cast<int>(row->TraitId);
            ids.push_back(id);
            // Train is read unchecked because a coach without it supplies no trait keys to look
            // up. The id goes back to text, as the coach's levels are keyed that way.
            const auto* level = trainer.Train->Traits.TryGet(std::to_string(id));
            levels[id] = static_cast<int>(level ? *level : 0);
            // The ceiling is worked out for this coach from the trait's row and the growth table,
            // so it can differ between traits.
            maxLevels[id] = static_cast<int>(TrainingCoachHandler::GetTraitMaxLevel(trainer, row, Growth()));
        }
        _traits->SetTraitIds(ids, levels);
        _traits->SetMaxLevels(maxLevels);
    }

    void SetAssignableClasses(const Server::Trainer& trainer) const {
        // The tab redraws on every store change, so the earlier icons must go first or they would
        // pile up.
        _classIconsParent->DestroyChildren();
        _noClasses->SetActive(trainer.Class.empty());
        // Stops at the shorter of the coach's classes and the limit: 12 classes show the first 10,
        // and 3 classes show 3.
        for (std::size_t index = 0; index < trainer.Class.size() && index < ShownClassCount; ++index)
            _classIcon->Instantiate<PlayerClassIcon>(*_classIconsParent)->SetData(trainer.Class[index]);
    }

    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "infoCoachCard"};
    Bound<TeamSquadPlayerDataSynchronizer> _assignedPlayer{this, "assignedPlayer"};
    Bound<Node> _noAssignedPlayer{this, "noAssignedPlayer"};
    Bound<TraitsDisplay> _traits{this, "traits"};
    Bound<Node> _classIconsParent{this, "classIconsParent"};
    Bound<Template> _classIcon{this, "classIcon"};
    Bound<Node> _noClasses{this, "noClasses"};
};

/// One squad's row of the fire tab: the player the coach trains there, or an empty slot.
class TrainedPlayerListItem final : public Core::UI::ComponentEx {
public:
    void SetData(const Ref<PlayerExpanded>& player, int squadIndex) const {
        static constexpr std::array Captions = {"$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_SQUAD_A",
                                                "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_SQUAD_B",
                                                "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_SQUAD_C"};
        // Indexes 0, 1 and 2 give the captions A, B and C. The range check keeps any other index
        // away from at() and gives an empty key instead.
        _squadCaption->SetKey(squadIndex >= 0 && squadIndex < std::ssize(Captions) ? Captions.at(squadIndex) : "");
        _playerDisplay->GetNode().SetActive(player != nullptr);
        _notAssigned->SetActive(player == nullptr);
        // A null player means an empty slot: the display is already hidden then and has nothing to
        // refresh.
        if (player)
            _playerDisplay->RefreshComponents(player);
    }

private:
    Bound<PlayerDataSynchronizer> _playerDisplay{this, "playerDisplay"};
    Bound<Node> _notAssigned{this, "notAssigned"};
    Bound<LocalizedText> _squadCaption{this, "squadCaption"};
};

/// Where the coach is assigned in the club's and the group's squads, taking him off all of them, and firing him once
/// he coaches nobody.
class TrainingCoachManagementPopupFireTab final : public Core::UI::ComponentEx {
    static constexpr auto MissingContext = "TrainingCoachManagementPopupStore context is not set.";

    void Start() override {
        _removeAllButton->SetOnClick([this] { OnRemoveAllButtonClicked(); });
        _confirmButton->SetOnClick([this] { OnConfirmButtonClick(); });
        // The toggle starts on the side that fits the current game mode. It is set without
        // notifying, as this is no user's choice and needs no redraw of its own.
        _groupTeamToggle->SetIsOnWithoutNotify(GetState<MenuState>().GameMode == GameMode::FantasyTeam);
        _groupTeamToggle->OnValueChanged([this](bool) { OnGameModeTabChanged(); });
        Subscribe<TrainingCoachManagementPopupState, TrainingCoachState>(
            &TrainingCoachManagementPopupFireTab::OnDataUpdate);
    }

    void OnDataUpdate() {
        const auto trainer = ContextTrainer();
        const auto& teams = GetState<TeamState>().Teams();
        // Both teams are read by position below, the club at 0 and the group at 1, so fewer than
        // two end the update here.
        if (!trainer || teams.size() < 2)
            return;
        // One flag drives both buttons in opposite ways: while the coach trains someone he can
        // only be taken off, and once he trains nobody he can only be fired.
        const bool isAssigned = TrainingCoachHandler::IsTraining(*trainer);
        _confirmButton->SetInteractable(!isAssigned);
        _removeAllButton->SetInteractable(isAssigned);
        _coachInfoDisplay->SetCoachData(*trainer);
        // Gives one entry per squad, with null where the coach trains nobody. The nulls must stay,
        // because the position picks the squad's caption in the row.
        const auto playersOf = [&](const TeamExpanded& team) {
            std::vector<Ref<PlayerExpanded>> players;
            for (const auto& squadId : team.SquadIds()) {
                const auto playerId = TrainingCoachHandler::GetTrainerAssignedPlayerId(*trainer, squadId);
                players.push_back(playerId ? PlayerWithId(*playerId) : nullptr);
            }
            return players;
        };
        const auto group = playersOf(*teams.at(1));
        const auto club = playersOf(*teams.at(0));
        // Counts the filled slots only: a player, a null and a player give "2".
        const auto countOf = [](const std::vector<Ref<PlayerExpanded>>& players) {
            return std::to_string(std::ranges::count_if(players, [](const auto& player) { return player != nullptr; }));
        };
        // Both captions are filled whatever the toggle says, so the user sees where the coach is
        // busy without switching. The total of 3 is fixed text and does not follow the number of
        // squads.
        _groupCaption->SetKey("$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_TAP_ATEAM", {countOf(group), "3"});
        _clubCaption->SetKey("$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_TAP_CLUB", {countOf(club), "3"});
        _hint->SetKey(isAssigned ? "$M_TR_COACH_FIRE_POPUP_ASSIGN_ALERT_2" : "$M_TR_COACH_FIRE_POPUP_DESC");
        const auto& shown = _groupTeamToggle->IsOn() ? group : club;
        // Runs to the shorter of the two lists, so neither the rows nor the squads are read past
        // their end.
        for (std::size_t index = 0; index < _trainedPlayers->size() && index < shown.size(); ++index)
            _trainedPlayers->at(index)->SetData(shown[index], static_cast<int>(index));
    }

    /// The toggle picks whose squads the rows show: the fantasy team's when on, the club's when off.
    void OnGameModeTabChanged() { OnDataUpdate(); }

    // Looks the coach up again at the tap, so the action carries the id of the coach now in the
    // context. Without one it logs and sends nothing.
    void OnConfirmButtonClick() const {
        const auto trainer = ContextTrainer();
        if (!trainer) {
            Loggers::DefaultLogger.LogError(MissingContext);
            return;
        }
        Dispatch(FireTrainingCoachAction{trainer->Id});
    }

    // Asks first through HandleRemoveAllPopup. Without a coach it also closes the whole popup,
    // which the fire button does not do.
    void OnRemoveAllButtonClicked() {
        const auto trainer = ContextTrainer();
        if (!trainer) {
            Loggers::DefaultLogger.LogError(MissingContext);
            Close();
            return;
        }
        // The question runs as its own task: the click handler returns at once and does not wait
        // for the answer.
        HandleRemoveAllPopup(trainer->Id).Forget();
    }

    // The id is taken by value because the coroutine is suspended while the question is open, and
    // by then the caller's trainer is gone. The assignments are released only on a confirmed
    // answer; any other way out changes nothing.
    Task<> HandleRemoveAllPopup(std::string coachId) const {
        const auto result = co_await OpenPopup(
            GenericInfoPopupConfig{.PopupTitle = "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_RELEASE_POPUP_TITLE",
                                   .PopupDescription = "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_RELEASE_POPUP_DESC",
                                   .ConfirmButtonText = "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_RELEASE_POPUP_CONFIRM",
                                   .CancelButtonText = "$M_TC_MANAGE_POPUP_TAB_FIRING_EQUIP_RELEASE_POPUP_CANCEL",
                                   .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel});
        if (result.IsConfirmed())
            Dispatch(TrainingCoachUnAssignAllPlayersAction{coachId});
    }

    // A tab is a component and not a popup, so it closes the popup that contains it by naming that
    // popup's config type.
    static void Close() { ClosePopup<TrainingCoachManagementPopupConfig>(); }

    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "fireCoachCard"};
    Bound<Button> _confirmButton{this, "fireButton"};
    Bound<Button> _removeAllButton{this, "removeAllButton"};
    Bound<Toggle> _groupTeamToggle{this, "groupTeamToggle"};
    Bound<LocalizedText> _groupCaption{this, "groupCaption"};
    Bound<LocalizedText> _clubCaption{this, "clubCaption"};
    Bound<LocalizedText> _hint{this, "fireHint"};
    Bound<std::vector<TrainedPlayerListItem>> _trainedPlayers{this, "trainedPlayers"};
};

/// One trait of the growth plan: its icon, the level asked for, and the buttons that move it.
class TraitGrowthDisplay final : public Core::UI::ComponentEx {
public:
    // Called again on every redraw with the level now planned. The row keeps no level of its own:
    // the two callbacks report the taps, and the new level comes back through the next call.
    void SetData(std::int64_t traitId, std::int64_t baseLevel, std::int64_t maxLevel, std::int64_t desiredLevel,
                 std::function<void()> onUp, std::function<void()> onDown, TraitButton::Callback onTraitIconClick) {
        // Missing static data costs the row its icon setup but not its function: the level and the
        // buttons are still set below.
        if (GetStore<StaticDataState::Store>().GetTrainingCoachTraitById(std::to_string(traitId))) {
            _traitButton->SetVisible(true);
            _traitButton->Setup(static_cast<int>(traitId), std::nullopt, TraitType::Trainer,
                                std::move(onTraitIconClick));
        } else {
            Loggers::DefaultLogger.LogError(fmt::format("Trait data for traitId {} is missing", traitId));
        }
        _levelText->SetText(std::to_string(desiredLevel));
        _buttonsParent->SetActive(true);
        _upButton->SetOnClick(std::move(onUp));
        _downButton->SetOnClick(std::move(onDown));
        _upButton->SetInteractable(TrainingCoachChoices::CanRaiseDesiredLevel(baseLevel, maxLevel, desiredLevel));
        // A level can be lowered only as far as the coach's present one: with a base of 3, a plan
        // of 4 can go down and a plan of 3 cannot.
        _downButton->SetInteractable(baseLevel < desiredLevel);
        // Rows are reused between redraws, so this method and SetEmpty both write the two flags.
        // Setting just one would leave the other from the row's earlier use.
        GetNode().Set("raised", baseLevel < desiredLevel);
        GetNode().Set("empty", false);
    }

    // For a row with no trait in the plan. It hides the icon and the buttons, and SetData turns
    // them on again if the row is needed later.
    void SetEmpty() const {
        _traitButton->SetVisible(false);
        _buttonsParent->SetActive(false);
        _levelText->SetText("");
        GetNode().Set("raised", false);
        GetNode().Set("empty", true);
    }

private:
    Bound<Button> _upButton{this, "upButton"};
    Bound<Button> _downButton{this, "downButton"};
    Bound<Text> _levelText{this, "desiredLevelText"};
    Bound<TraitButton> _traitButton{this, "traitButton"};
    Bound<Node> _buttonsParent{this, "buttonsParent"};
};

/// Raises the coach's traits: the levels asked for, what they cost against what the user holds, and the request.
class TrainingCoachManagementPopupGrowthTab final : public Core::UI::ComponentEx {
    void Start() override {
        // The growth store is included because the up and down buttons only dispatch. This
        // subscription brings the changed plan back and redraws levels, costs and buttons.
        Subscribe<TrainingCoachManagementPopupState, TrainingCoachGrowthState, TrainingCoachState>(
            &TrainingCoachManagementPopupGrowthTab::OnDataUpdate);
    }

    void OnDataUpdate() {
        const auto trainer = ContextTrainer();
        if (!trainer)
            return;
        const auto& plan = GetState<TrainingCoachGrowthState>().TraitsGrowthDataDict;
        std::vector<int> traitIds;
        std::map<int, int> baseLevels;
        // The plan's own order decides which row a trait gets. The base levels are gathered beside
        // the ids for the trait info popup that a tap on an icon opens.
        for (const auto& [id, data] : plan) {
            traitIds.push_back(static_cast<int>(id));
            baseLevels[static_cast<int>(id)] = static_cast<int>(data.BaseLevel);
        }
        // This switch goes into the cost calculation and also hides materials B and C further
        // down, leaving A as the only material shown.
        const bool isIntegrated = IsFeatureOn(FeatureSetConstants::FeatureSetIdTrainingCoachBookIntegrated);
        _coachInfoDisplay->SetCoachData(*trainer);

        TraitGrowthCost total;
        const auto& growth = Growth();
        for (std::size_t index = 0; index < _rows->size(); ++index) {
            const auto& row = _rows->at(index);
            // Rows past the end of the plan are emptied and not skipped, since they may still show
            // a trait from an earlier redraw.
            if (index >= traitIds.size()) {
                row->SetEmpty();
                continue;
            }
            const auto id = static_cast<std::int64_t>(traitIds[index]);
            // The id was taken from this same plan, so the lookup finds its entry. It passed
            // through an int on the way, which holds as long as trait ids fit in one.
            const auto& data = *plan.TryGet(id);
            // The callbacks run long after this loop, so they copy the id, and the icon's callback
            // copies the whole id list and the base levels.
            row->SetData(
                id, data.BaseLevel, data.MaxLevel, data.DesiredLevel, [id] { Dispatch(DesiredTraitLevelUpAction{id}); },
                [id] { Dispatch(DesiredTraitLevelDownAction{id}); },
                [traitIds, baseLevels](int, const Node&) {
                    OpenPopup(TraitInfoPopupConfig{traitIds, baseLevels, TraitType::Trainer},
                              PopupStrategy::HideAndKeepInHistory)
                        .Forget();
                });
            // Priced from the coach's present level to the planned one, trait by trait, and added
            // up. The checks below compare the sums with what the user owns, because several
            // raised traits draw on the same balance.
            const auto cost = TrainingCoachHandler::CalculateTrainerTraitGrowthCost(growth, data.BaseLevel,
                                                                                    data.DesiredLevel, isIntegrated);
            total.CpCost += cost.CpCost;
            total.BpCost += cost.BpCost;
            total.MaterialACost += cost.MaterialACost;
            total.MaterialBCost += cost.MaterialBCost;
            total.MaterialCCost += cost.MaterialCCost;
        }

        const auto currency = GetState<AccountState>().Currency();
        const auto ownedBp = BigInteger::TryParse(currency.Money).value_or(BigInteger());
        const auto& items = GetState<ItemsState>().ExpandedItems.Get();
        // Tells an item the user has no entry for from one with a count of 0. isEnough treats a
        // missing entry as not enough, even when nothing is needed.
        const auto ownedCount = [&](std::int64_t code) -> std::optional<std::int64_t> {
            const auto found = std::ranges::find(items, code, &ItemExpanded::ItemCode);
            return found == items.end() ? std::nullopt : std::optional<std::int64_t>((*found)->Count());
        };
        const auto isEnough = [&](std::int64_t code, std::int64_t needed) {
            const auto owned = ownedCount(code);
            return owned && *owned >= needed;
        };
        const bool cpEnough = currency.CoachingPoint >= total.CpCost;
        const bool bpEnough = ownedBp >= BigInteger(total.BpCost);
        const bool aEnough = isEnough(MaterialA, total.MaterialACost);
        const bool bEnough = isEnough(MaterialB, total.MaterialBCost);
        const bool cEnough = isEnough(MaterialC, total.MaterialCCost);
        const bool aShown = total.MaterialACost > 0;
        // B and C are shown only when the switch is off and the plan needs them. A hidden material
        // takes no part in the check below.
        const bool bShown = !isIntegrated && total.MaterialBCost >= 1;
        const bool cShown = !isIntegrated && total.MaterialCCost >= 1;
        // A material that is not needed must not block the growth. With no entry for A and a cost
        // of 0, aEnough is false, and the test for a cost below 1 lets the plan through. B and C
        // get the same exemption through their shown flags.
        const bool isAffordable = bpEnough && cpEnough && (aEnough || total.MaterialACost < 1) &&
                                  (!bShown || bEnough) && (!cShown || cEnough);
        // Needed beside isAffordable: a plan that raises nothing can cost nothing and would count
        // as affordable, but there would be nothing to ask for.
        const bool isRaised = std::ranges::any_of(
            plan, [](const auto& entry) { return entry.second.BaseLevel < entry.second.DesiredLevel; });

        _cpCounter->SetData(BigInteger(total.CpCost), cpEnough);
        _bpCounter->SetData(BigInteger(total.BpCost), bpEnough);
        _materialACounter->GetNode().SetActive(aShown);
        // The counter is filled only while it is visible, and the same holds for B and C. When all
        // three are hidden, the notice for no material takes their place.
        if (aShown)
            _materialACounter->SetData(MaterialA, total.MaterialACost, aEnough);
        _materialBCounter->GetNode().SetActive(bShown);
        if (bShown)
            _materialBCounter->SetData(MaterialB, total.MaterialBCost, bEnough);
        _materialCCounter->GetNode().SetActive(cShown);
        if (cShown)
            _materialCCounter->SetData(MaterialC, total.MaterialCCost, cEnough);
        _noMaterial->SetActive(!aShown && !bShown && !cShown);
        _hint->SetKey("$M_TR_COACH_LEVELUP_POPUP_DESC");
        _confirmButton->SetInteractable(isRaised && isAffordable);
        // Captures only the coach's id and reads the plan from the store at the tap, so the
        // request holds the levels planned at that moment. It lists every trait in the plan, those
        // left at their base level too.
        _confirmButton->SetOnClick([coachId = trainer->Id] {
            GrowTrainingCoachAction grow{.CoachId = coachId};
            for (const auto& [id, data] : Core::ServiceLocator::Get<Core::Store::StoreRegistry>()
                                              .GetState<TrainingCoachGrowthState>()
                                              .TraitsGrowthDataDict)
                grow.DesiredTraitLevels[id] = data.DesiredLevel;
            Dispatch(grow);
        });
    }

    Bound<std::vector<TraitGrowthDisplay>> _rows{this, "traitRows"};
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "growthCoachCard"};
    Bound<PriceDisplay> _cpCounter{this, "cpCounter"};
    Bound<PriceDisplay> _bpCounter{this, "bpCounter"};
    Bound<PriceDisplay> _materialACounter{this, "materialACounter"};
    Bound<PriceDisplay> _materialBCounter{this, "materialBCounter"};
    Bound<PriceDisplay> _materialCCounter{this, "materialCCounter"};
    Bound<Node> _noMaterial{this, "noMaterial"};
    Bound<LocalizedText> _hint{this, "growthHint"};
    Bound<Button> _confirmButton{this, "growButton"};
};

/// One coach in three tabs: information, growth and firing. It opens on the tab it was asked for.
class TrainingCoachManagementPopup final : public Core::UI::PopupOf<TrainingCoachManagementPopupConfig> {
    void Start() override {
        const auto tab = GetState<TrainingCoachManagementPopupState>().ActiveTabOnOpen;
        // The tab button is marked before the click actions are attached, and SwitchTab is called
        // by hand at the end of Start, so the first content does not depend on a click.
        _tabNavigation->SetSelectedButton(*GetTabButtonByTab(tab));
        _infoTabButton->AddOnClickAction([this] { SwitchTab(CoachManagementTabs::Info); });
        _growthTabButton->AddOnClickAction([this] { SwitchTab(CoachManagementTabs::Growth); });
        _releaseTabButton->AddOnClickAction([this] { SwitchTab(CoachManagementTabs::Fire); });
        _closeButton->SetOnClick([] { Close({}); });
        SwitchTab(tab);
    }

    void OnAndroidBackButton() override { Close({}); }

    // Sets all three contents on each call, so the tab being left is switched off without having
    // to remember which it was.
    void SwitchTab(CoachManagementTabs tab) const {
        _infoContent->SetActive(tab == CoachManagementTabs::Info);
        _growthContent->SetActive(tab == CoachManagementTabs::Growth);
        _releaseContent->SetActive(tab == CoachManagementTabs::Fire);
    }

    // Returns a reference to the bound member itself, which stays valid as long as the popup does.
    const Bound<TabButton>& GetTabButtonByTab(CoachManagementTabs tab) const {
        switch (tab) {
        case CoachManagementTabs::Info:
            return _infoTabButton;
        case CoachManagementTabs::Growth:
            return _growthTabButton;
        case CoachManagementTabs::Fire:
            return _releaseTabButton;
        }
        // Reached only by a value that has no case above. A new tab without a case thus fails in
        // Start instead of opening the popup with no content.
        throw ArgumentError("Unhandled CoachManagementTabs enum value received");
    }

    Bound<TabNavigation> _tabNavigation{this, "tabNavigation"};
    Bound<TabButton> _infoTabButton{this, "infoTabButton"};
    Bound<TabButton> _growthTabButton{this, "growthTabButton"};
    Bound<TabButton> _releaseTabButton{this, "releaseTabButton"};
    Bound<Node> _infoContent{this, "infoContent"};
    Bound<Node> _growthContent{this, "growthContent"};
    Bound<Node> _releaseContent{this, "releaseContent"};
    Bound<Button> _closeButton{this, "closeButton"};
};

VEXO_COMPONENT(TrainingCoachManagementPopupInfoTab)
VEXO_COMPONENT(TrainedPlayerListItem)
VEXO_COMPONENT(TrainingCoachManagementPopupFireTab)
VEXO_COMPONENT(TraitGrowthDisplay)
VEXO_COMPONENT(TrainingCoachManagementPopupGrowthTab)
VEXO_SCREEN(TrainingCoachManagementPopup)

} // namespace VEXO::Game::UI
