import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_MATCH_LOADING_TITLE"
    hasBack: false
    navigatesBack: false

    Script { type: "MatchLoadingScreen"; property bool consumeAndroidBackButton: true }

    Card {
        padding: Theme.gapLarge

        HStack {
            spacing: Theme.gapLarge

            Picture { id: logo; implicitWidth: 152; implicitHeight: 152 }
            VStack {
                spacing: 4

                Overline { id: ownerLevel }
                Title { id: ownerName; Layout.fillWidth: true }
                HStack {
                    id: clubBlock
                    spacing: Theme.gapSmall
                    visible: false

                    Picture { id: clubEmblem; implicitWidth: 40; implicitHeight: 40 }
                    Caption { id: clubName; Layout.fillWidth: true }
                }
            }
            Item { id: divisionIconContainer; implicitWidth: 144; implicitHeight: 144 }
        }
        Divider {}
        HStack {
            Picture { id: managerImage; implicitWidth: 104; implicitHeight: 104; radius: Theme.radiusSmall }
            VStack {
                spacing: 0

                Label { id: managerName; Layout.fillWidth: true; weight: Font.Bold }
                Caption { id: formationName; Layout.fillWidth: true }
            }
            TeamColorEmblems { id: teamColors }
        }
    }
    // It would show the user's own squad until it has been given the opponent's.
    Field { id: field; isReadOnly: true; enabled: false; opacity: formationName.text ? 1 : 0 }
    HStack {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        Spinner { size: 48 }
        Caption { id: status }
    }
}
