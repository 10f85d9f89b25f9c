import Vexo
import QtQuick.Layouts

// A section of the grade list; a tap closes the open row.
Pressable {
    id: label

    implicitHeight: 88

    Script { type: "ExpandableListLabelItem"; property Item button: label }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }

        Overline { id: title; Layout.fillWidth: true }
        Caption { id: detailsText; key: "$M_VIP_BOOSTPAGE_DETAILS"; color: Theme.muted }
    }
}
