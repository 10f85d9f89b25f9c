import Vexo
import QtQuick.Layouts

// One number of a card: its name, a bar coloured by the value, the value and what training and colours add.
RowLayout {
    id: row

    // Set by code.
    property bool hasBar: true

    Layout.fillWidth: true
    Layout.preferredHeight: 72
    spacing: Theme.gap

    Script {
        type: "PlayerInformationScrollItem"
        property color defaultTextColor: Theme.text
        property color defaultBonusTextColor: Theme.accent
    }

    Label { id: descriptionText; Layout.preferredWidth: 330; size: Theme.fontSmall; elide: Text.ElideRight }
    ProgressBar { id: bar; Layout.fillWidth: true; implicitHeight: 14 }
    Item { Layout.fillWidth: true; visible: !row.hasBar }
    // Beside a bar, the room of a two-figure bonus whether there is one or not: every row's bar ends on one line.
    Item {
        Layout.preferredWidth: row.hasBar ? Math.max(bonusValueText.implicitWidth, widestBonus.width)
                                          : bonusValueText.visible ? bonusValueText.implicitWidth : 0
        Layout.fillHeight: true
        visible: row.hasBar || bonusValueText.visible

        Label {
            id: bonusValueText
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            size: Theme.fontCaption
            weight: Font.Bold
        }
        TextMetrics { id: widestBonus; font: bonusValueText.font; text: "+00" }
    }
    Label {
        id: valueText
        Layout.preferredWidth: row.hasBar ? 72 : implicitWidth
        horizontalAlignment: Text.AlignRight
        size: Theme.fontBody
        weight: Font.Bold
    }
}
