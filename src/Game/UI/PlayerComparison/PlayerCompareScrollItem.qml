import Vexo
import QtQuick.Layouts

// One number of both cards; the side that is ahead shows by how much.
RowLayout {
    Layout.fillWidth: true
    Layout.preferredHeight: 72
    spacing: Theme.gapSmall

    Script {
        type: "PlayerCompareScrollItem"
        property color defaultTextColor: Theme.text
        property Item leftDiffText: leftContainer.label
        property Item rightDiffText: rightContainer.label
    }

    Label { id: leftValueText; Layout.preferredWidth: 84; size: Theme.fontBody; weight: Font.Bold }
    Item {
        Layout.preferredWidth: 88
        implicitHeight: 48

        CompareMargin { id: leftContainer; anchors.left: parent.left }
    }
    Label { id: descriptionText; Layout.fillWidth: true; centered: true; size: Theme.fontSmall; color: Theme.muted; elide: Text.ElideRight }
    Item {
        Layout.preferredWidth: 88
        implicitHeight: 48

        CompareMargin { id: rightContainer; anchors.right: parent.right }
    }
    Label { id: rightValueText; Layout.preferredWidth: 84; horizontalAlignment: Text.AlignRight; size: Theme.fontBody; weight: Font.Bold }
}
