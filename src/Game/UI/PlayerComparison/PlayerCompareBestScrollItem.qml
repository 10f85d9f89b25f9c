import Vexo
import QtQuick.Layouts

// The head row: both ratings, each at its position.
RowLayout {
    Layout.fillWidth: true
    implicitHeight: 104
    spacing: Theme.gapSmall

    Script {
        type: "PlayerCompareBestScrollItem"
        property color defaultTextColor: Theme.text
        property Item leftDiffText: leftContainer.label
        property Item rightDiffText: rightContainer.label
    }

    Label { id: leftDescriptionText; size: Theme.fontSmall; weight: Font.Bold }
    Label { id: leftValueText; size: Theme.fontTitle; weight: Font.ExtraBold }
    CompareMargin { id: leftContainer }
    Item { Layout.fillWidth: true }
    CompareMargin { id: rightContainer }
    Label { id: rightValueText; size: Theme.fontTitle; weight: Font.ExtraBold }
    Label { id: rightDescriptionText; size: Theme.fontSmall; weight: Font.Bold }
}
