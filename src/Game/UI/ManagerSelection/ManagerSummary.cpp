/*
 * Fills a manager's summary from the catalogue in `ManagersState`. `SetManager` and
 * `SetLightCrest` each store their value and redraw only when it changes, and both draw the crest
 * through `ShowCrest`.
 */
#include "Game/UI/ManagerSelection/ManagerSummary.h"

#include "Game/Store/Managers/ManagersState.h"

namespace VEXO::Game::UI {

void ManagerSummary::SetManager(std::int64_t managerId) {
    // Stores the new id and compares the old one. `_managerId` starts empty, so the first call
    // gets through even with `NoManager`; repeating an id later redraws nothing, even if the
    // catalogue has changed.
    if (std::exchange(_managerId, managerId) == managerId)
        return;
    const auto& managers = GetState<ManagersState>();
    const Ref<Manager> manager = managers.FindManager(managerId);
    GetNode().Set("vacant", !manager);
    // A vacant post leaves the crest, formations and abilities as they were, so the layout has to
    // rely on the "vacant" flag for them.
    if (!manager) {
        _managerName->SetText(Localize("$M_MANAGER_INFO_VACANT"));
        _managerImage->SetSpriteAsync(CdnManager::GetManagerNotFound());
        _clubName->SetTable(LocalizationTables::MLanguageString).SetKey("$M_MANAGER_INFO_VACANT_DETAIL");
        return;
    }

    _managerName->SetText(Core::ServiceLocator::Get<Localization>().GetManagerName(managerId, managers).value_or(""));
    _managerImage->SetSpriteAsync(CdnManager::GetManager(managerId));
    _clubName->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(manager->ClubId));
    ShowCrest();
    for (int slot = 0; slot < Manager::NumberOfFavouriteFormations; ++slot)
        _formationTexts->at(slot).SetText(manager->Formations.at(slot).FormationName);
    for (int slot = 0; slot < Manager::NumberOfAttributes; ++slot) {
        const std::string& key = managers.AbilityIdToLocalizationKey.at(manager->EffectStringKeyIds.at(slot));
        _abilityTexts->at(slot)->SetKey("$" + key, {""});
    }
}

void ManagerSummary::SetLightCrest(bool light) {
    if (std::exchange(*_lightCrest, light) != light)
        ShowCrest();
}

void ManagerSummary::ShowCrest() const {
    // The shade may be set before any manager is; then nothing is drawn, and `SetManager` later
    // uses the stored shade.
    const Ref<Manager> manager = _managerId ? GetState<ManagersState>().FindManager(*_managerId) : nullptr;
    if (!manager)
        return;
    _clubImage->SetSpriteAsync(*_lightCrest ? CdnManager::GetTeamCrestLargeLight(manager->ClubId)
                                            : CdnManager::GetTeamCrestLargeDark(manager->ClubId));
}

VEXO_COMPONENT(ManagerSummary)

} // namespace VEXO::Game::UI
