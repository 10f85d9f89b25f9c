/*
 * Runs the crest and jersey panels, each a grid of filtered entries below the current choice. Two
 * groups of state changes drive a panel: filter updates rebuild the grid, and selection updates
 * redraw the preview or slots and the marks on the visible cells. A tap dispatches the choice, and
 * the marks follow through the selection subscription. The choice is read through virtual methods,
 * so the same drawing code serves a derived panel that keeps it elsewhere.
 */
#include "Game/UI/CrestsJerseys/SelectionPanels.h"

#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game::UI {

void CrestSelectionPanel::Start() {
    Subscribe<CrestsState>(&CrestSelectionPanel::UpdateGrid, CrestsState::FiltersUpdateDataGroup);
    SubscribeToSelection();
}

void CrestSelectionPanel::OnDestroy() {
    // A panel destroyed before it started sends no closing action.
    if (HasStarted())
        Dispatch(CrestsSelectionPanelClosedAction{});
}

void CrestSelectionPanel::SubscribeToSelection() {
    Subscribe<CrestsState>(&CrestSelectionPanel::OnCrestSelectionUpdated, CrestsState::CrestSelectionDataGroup);
}

std::int64_t CrestSelectionPanel::SelectedCrest() const {
    return GetState<CrestsState>().SelectedCrest;
}

std::int64_t CrestSelectionPanel::PreviewedCrest() const {
    const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
    // With nothing chosen, the preview falls back to the group team's id: for team 7 it shows
    // crest 7. The grid still marks its cells by SelectedCrest, so that fallback is not marked as
    // chosen.
    return SelectedCrest() == NothingChosen && team ? team->TeamId() : SelectedCrest();
}

void CrestSelectionPanel::SelectItem(std::int64_t crestId) {
    Dispatch(NewCrestSelectedAction{crestId});
}

void CrestSelectionPanel::UpdateGrid() {
    // Until the teams for the filter are there, the grid is left alone and a later filter update
    // fills it.
    if (!GetState<CrestsState>().FilterTeams.Get())
        return;
    _crestInfos = CrestsSelectors::SelectFilteredCrestInfos(Registry(), false);
    _scroll->Show<CrestGridItem>(_crestInfos, [this](CrestGridItem& item, const CrestInfo& crest) {
        // The id is captured by value, because the info behind the reference is replaced at the
        // next grid update.
        item.SetData(crest, [this, id = crest.Id] { SelectItem(id); }, crest.Id == SelectedCrest());
    });
    // A request to scroll may have come while the list was empty, when ScrollToEntry does nothing,
    // so the remembered crest is sought again here.
    ScrollToEntry(**_scroll, _crestInfos, &CrestInfo::Id, _crestInFocus);
}

void CrestSelectionPanel::OnCrestSelectionUpdated() {
    UpdateSlot();
    // Only visible cells need a new mark. The others are compared with the selection when the grid
    // fills them.
    for (const auto& item : _scroll->GetVisibleItems<CrestGridItem>())
        item->SetSelected(item->Code() == SelectedCrest());

    if (const auto target = GetState<CrestsState>().CrestToNavigateTo) {
        // The target is remembered before the action reports the request as handled, so UpdateGrid
        // can still use it afterwards.
        _crestInFocus = *target;
        ScrollToEntry(**_scroll, _crestInfos, &CrestInfo::Id, _crestInFocus);
        Dispatch(CrestNavigatedAction{});
    }
}

void CrestSelectionPanel::UpdateSlot() {
    const std::int64_t crest = PreviewedCrest();
    GetNode().Set("hasCrest", crest != NothingChosen);
    if (crest == NothingChosen) {
        _selectedNameText->SetTable(LocalizationTables::MLanguageString).SetKey("$GROUPTEAM_CREST_SELECTED");
        return;
    }
    _selectedCrestImage->SetSpriteAsync(CdnManager::GetTeamCrestMediumDark(crest));
    _selectedNameText->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(crest));
}

void JerseySelectionSlot::ShowKit(std::int64_t kitId) {
    // The exchange stores the new id and yields the old one. If they are equal, the slot already
    // shows this kit and its picture is not requested again.
    if (std::exchange(_kitId, kitId) == kitId)
        return;
    // A negative id stands for an empty slot and must not reach UnmungeKitId, which splits a kit
    // id into its team and type.
    GetNode().Set("isEmpty", kitId < 0);
    if (kitId < 0)
        return;
    const MungedKitId kit = JerseysHandler::UnmungeKitId(kitId);
    _jerseyImage->SetSpriteAsync(CdnManager::GetUniform(kit.TeamId, kit.TypeId));
}

void JerseySelectionPanel::Start() {
    ActivateSlot(0);
    // The slot number is captured by value, so each button keeps its own number after the loop has
    // moved on.
    for (int slot = 0; slot < std::ssize(*_slots); ++slot)
        _slots->at(slot)->GetButton().OnClick([this, slot] { ActivateSlot(slot); });
    Subscribe<JerseysState>(&JerseySelectionPanel::UpdateGrid, JerseysState::FiltersUpdateDataGroup);
    SubscribeToSelection();
}

void JerseySelectionPanel::OnDestroy() {
    if (HasStarted())
        Dispatch(JerseysSelectionPanelClosedAction{});
}

void JerseySelectionPanel::SubscribeToSelection() {
    Subscribe<JerseysState>(&JerseySelectionPanel::OnJerseySelectionUpdated, JerseysState::JerseySelectionDataGroup);
}

KitSlots JerseySelectionPanel::SelectedJerseys() const {
    return GetState<JerseysState>().SelectedJerseys;
}

void JerseySelectionPanel::PutInSlot(int slotNumber, std::int64_t kitId) {
    Dispatch(NewJerseySelectedAction{slotNumber, kitId});
}

void JerseySelectionPanel::UpdateGrid() {
    if (!GetState<JerseysState>().FilterJerseys.Get())
        return;
    _jerseyInfos = JerseysSelectors::SelectAvailableJerseys(Registry());
    _scroll->Show<JerseyGridItem>(_jerseyInfos, [this](JerseyGridItem& item, const JerseyInfo& jersey) {
        item.SetData(jersey, [this, kitId = jersey.KitId] { SelectItem(kitId); }, IsInSlot(jersey.KitId));
    });
    ScrollToEntry(**_scroll, _jerseyInfos, &JerseyInfo::KitId, _kitInFocus);
}

void JerseySelectionPanel::OnJerseySelectionUpdated() {
    const KitSlots kits = SelectedJerseys();
    // The layout has to supply at least as many slots as there are selected kits, since each kit
    // is shown in the slot of the same index.
    for (std::size_t slot = 0; slot < kits.size(); ++slot)
        _slots->at(slot)->ShowKit(kits[slot]);
    for (const auto& item : _scroll->GetVisibleItems<JerseyGridItem>())
        item->SetSelected(IsInSlot(item->Code()));

    if (const auto target = GetState<JerseysState>().JerseyToNavigateTo) {
        _kitInFocus = *target;
        ScrollToEntry(**_scroll, _jerseyInfos, &JerseyInfo::KitId, _kitInFocus);
        Dispatch(JerseyNavigatedAction{});
    }
}

// Sets the slot that the next tapped kit goes into and marks it as the only active one. No action
// is dispatched: the active slot is known to this panel alone.
void JerseySelectionPanel::ActivateSlot(int slotNumber) {
    _currentSlot = slotNumber;
    for (int slot = 0; slot < std::ssize(*_slots); ++slot)
        _slots->at(slot)->MakeActive(slot == slotNumber);
}

void JerseySelectionPanel::SelectItem(std::int64_t kitId) {
    // A kit that already sits in a slot is ignored, so tapping cannot put the same kit into two
    // slots.
    if (IsInSlot(kitId))
        return;
    // The kit goes in before the active slot moves, as ActivateSlot overwrites _currentSlot. With
    // three slots the active one runs 0, 1, 2 and then 0 again, so a fourth kit replaces the
    // first.
    PutInSlot(_currentSlot, kitId);
    ActivateSlot((_currentSlot + 1) % std::ssize(*_slots));
}

VEXO_COMPONENT(CrestSelectionPanel)
VEXO_COMPONENT(JerseySelectionSlot)
VEXO_COMPONENT(JerseySelectionPanel)

} // namespace VEXO::Game::UI
