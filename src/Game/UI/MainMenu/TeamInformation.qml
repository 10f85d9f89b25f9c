import Vexo
import QtQuick.Layouts

// The panel that leads a mode's management screen. What it is given joins the manager's button.
VStack {
    id: panel

    default property alias buttons: buttons.data
    property bool hasSalary
    property alias otherModeKey: switchButton.key
    property alias teamName: teamName
    property alias divisionName: divisionName
    property alias logo: logo
    property alias switchButton: switchButton
    property alias manageButton: manageButton
    property alias clubValueButton: clubValueButton
    property alias clubValue: clubValue
    property alias salaryValue: salary.label
    property alias registeredPlayers: registered.label
    property alias unregisteredPlayers: unregistered.label

    data: [
        HeroCard {
            HStack {
                Picture { id: logo; implicitWidth: 168; implicitHeight: 168 }
                VStack {
                    spacing: 4

                    Title {
                        id: teamName
                        Layout.fillWidth: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.fontBody
                    }
                    Label {
                        id: divisionName
                        Layout.fillWidth: true
                        color: Theme.wash(Theme.text, 0.75)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.fontSmall
                    }
                }
                ModeSwitchButton { id: switchButton }
            }
            CardButton {
                id: clubValueButton
                implicitHeight: Theme.touch
                spacing: Theme.gapSmall
                color: Theme.wash(Theme.background, 0.4)

                Label { Layout.fillWidth: true; key: "$M_MAIN_TEAMVALUE"; color: Theme.wash(Theme.text, 0.7) }
                CurrencyIcon { size: 48 }
                CurrencyValueDisplay { id: clubValue; size: Theme.fontHeading }
            }
            HStack {
                spacing: 16

                StatTile {
                    id: salary
                    Layout.fillWidth: true
                    implicitWidth: 200
                    key: "$M_GROUPMGT_PLAYERLIST_SORT_SALARY"
                    visible: panel.hasSalary
                }
                StatTile { id: registered; Layout.fillWidth: true; implicitWidth: 200; key: "$M_GROUPMGT_REGISTED" }
                StatTile { id: unregistered; Layout.fillWidth: true; implicitWidth: 200; key: "$M_PLAYERLIST_UNREGISTED" }
            }
        },
        HStack {
            id: buttons

            SecondaryButton { id: manageButton; icon: "sports"; key: "$M_HUB_MANAGER"; label.size: Theme.fontBody }
        }
    ]
}
