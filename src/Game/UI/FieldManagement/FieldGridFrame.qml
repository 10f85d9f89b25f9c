import Vexo
import QtQuick.Layouts

// What the user's bench and another user's have in common.
VStack {
    id: frame

    // The pitch that it goes with.
    property Item field
    property bool showsReserves: true
    // Set by code.
    property bool empty
    property alias area: area
    property alias gridPlayers: entries
    property alias leftGridButton: leftGridButton
    property alias rightGridButton: rightGridButton
    property alias dotsBar: dotsBar

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gapSmall

    HStack {
        Layout.preferredHeight: 80
        Layout.fillHeight: false
        spacing: 0

        TabNavigation {
            id: tabs
            Layout.fillWidth: false
            Layout.preferredWidth: 520
            Layout.preferredHeight: 80
            visible: frame.showsReserves

            Script { type: "FieldGridFormationTabs" }
            TabButton { id: substitutesTab; implicitHeight: 80; key: "$M_GROUPMGT_FORMATION_SUB" }
            TabButton { id: reservesTab; implicitHeight: 80; key: "$M_GROUPMGT_FORMATION_ALTERNATE" }
        }
        Overline { key: "$M_GROUPMGT_FORMATION_SUB"; visible: !frame.showsReserves }
        Spacer {}
        Arrow { id: leftGridButton; icon: "chevron_left" }
        PageDotsBar { id: dotsBar; Layout.fillWidth: false; Layout.maximumWidth: 260 }
        Arrow { id: rightGridButton; icon: "chevron_right" }
    }
    Item {
        id: area
        Layout.fillWidth: true
        implicitHeight: 2 * 128 + Theme.gapSmall

        Grid {
            id: entries
            columns: 4
            spacing: Theme.gapSmall

            Repeater {
                model: 8
                FieldGridPlayer { width: (area.width - 3 * Theme.gapSmall) / 4; height: 128 }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.card
            visible: frame.empty

            Caption { anchors.centerIn: parent; key: "$M_SQUAD_BENCH_EMPTY" }
        }
    }

    component Arrow: IconButton {
        implicitWidth: 88
        implicitHeight: 80
        opacity: interactable ? 1 : 0
    }
}
