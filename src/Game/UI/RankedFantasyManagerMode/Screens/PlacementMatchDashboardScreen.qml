import Vexo
import QtQuick.Layouts

ManagerModePage {
    Script {
        type: "PlacementMatchDashboardScreen"
        property Component placementListItemTemplate: ManagerModeMatchListItem {}
    }

    HeroCard {
        HStack {
            spacing: Theme.gapLarge

            Picture { source: "keyed/Manager_Division_Icon_NORANK"; Layout.preferredWidth: 220; Layout.preferredHeight: 220 }
            VStack {
                spacing: Theme.gapSmall

                Overline { id: seasonLabel; Layout.fillWidth: true; color: Theme.wash(Theme.text, 0.8) }
                Label { Layout.fillWidth: true; key: "$M_MANAGER_PLACEMENT_TITLE"; size: Theme.fontDisplay; weight: Font.ExtraBold }
                Paragraph { key: "$M_MANAGER_PLACEMENT_DESC"; size: Theme.fontSmall; color: Theme.wash(Theme.text, 0.8) }
            }
        }
    }
    // The matches played come in one after another once the page is in view.
    VStack {
        id: matches

        property int firstItemDelay: Theme.transition
        property int delayBetweenItems: 2 * Theme.transition

        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    ManagerModeLimitedPlaysProceedButton { id: proceedButton }
}
