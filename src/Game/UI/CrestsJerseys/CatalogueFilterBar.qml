import Vexo

NationLeagueFilterBar {
    hasOwnedToggle: true
    ownedToggle.key: "$M_CRESTS_ONLY_AVAILABLE"
    ownedToggle.label.size: Theme.fontSmall
}
