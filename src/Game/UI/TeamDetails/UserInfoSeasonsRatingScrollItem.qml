import Vexo
import QtQuick.Layouts

Pressable {
    id: button

    property alias background: background
    property color bgColorSelected: Theme.wash(Theme.accent, 0.2)
    property color bgColorOdd: Theme.card
    property color bgColorEven: Theme.raised
    property color txtDivisionTitleColor: Theme.text
    property color txtDivisionTitleColorSelected: Theme.accent
    property color txtSeasonTitleColor: Theme.muted
    property color txtSeasonTitleColorSelected: Theme.text

    Layout.fillWidth: true
    implicitHeight: 132

    Script { type: "UserInfoSeasonsRatingScrollItem" }

    Rectangle { id: background; anchors.fill: parent; radius: Theme.radius }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapLarge }
        spacing: Theme.gap

        Item { id: iconContainer; implicitWidth: 104; implicitHeight: 104 }
        Label { id: divisionTitle; Layout.fillWidth: true; weight: Font.Bold }
        Label { id: seasonTitle }
    }
}
