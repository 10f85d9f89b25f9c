import Vexo
import QtQuick.Layouts

// The player list as the registration guide shows it: the reserve, three sample cards in it and a tip about one.
VStack {
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script {
        type: "TutorialPlayerManagementMock"
        property int warningTipPlayerSpid: 300020801
        property string warningStringKey: "$M_TUTORIAL_1_WARNING"
    }

    // The list's two tabs, the reserve open.
    HStack {
        spacing: Theme.gapSmall

        Picture { id: clubIcon; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
        Label { key: "$M_GROUPMGT_TEAMA"; weight: Font.DemiBold; color: Theme.muted; Layout.fillWidth: true }
        Icon { name: "inventory_2"; size: 40; color: Theme.accent }
        Label { key: "$M_PLAYERLIST_UNREGISTED"; weight: Font.DemiBold; Layout.fillWidth: true }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.stroke
        color: Theme.line

        Rectangle {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: parent.width / 2
            color: Theme.accent
        }
    }
    VStack {
        id: rows
        spacing: 0

        PlayerManagementTutorialRow { playerSpid: 300176580 }
        PlayerManagementTutorialRow { playerSpid: 300158023 }
        PlayerManagementTutorialRow { playerSpid: 300020801 }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: tip.implicitHeight + 2 * Theme.gap
        radius: Theme.radiusSmall
        color: Theme.raised
        border { color: Theme.danger; width: Theme.stroke }

        HStack {
            id: tip
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

            SalaryWarningIcon {}
            Paragraph { id: warningTipText; size: Theme.fontSmall; weight: Font.DemiBold }
        }
    }
}
