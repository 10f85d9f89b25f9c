import Vexo
import QtQuick.Layouts

// A reward's picture, with its texts beside it or, when `upright`, below it.
Pressable {
    id: frame

    property bool upright
    property Item hint: frame
    property alias rewardItem: rewardItem
    property alias amountDisplay: amountDisplay
    property alias currencyDisplay: currencyDisplay
    property alias title: title
    property alias itemName: itemName

    Layout.alignment: Qt.AlignTop
    implicitWidth: upright ? 208 : 296
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        width: parent.width
        columns: frame.upright ? 1 : 2
        columnSpacing: 16
        rowSpacing: Theme.gapSmall

        RewardItem {
            id: rewardItem
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: frame.upright ? 176 : 104

            Badge { id: amountDisplay; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } visible: false }
        }
        VStack {
            spacing: 0

            Caption { id: title; Layout.fillWidth: true; centered: frame.upright; size: Theme.fontCaption; visible: false }
            CurrencyValueDisplay {
                id: currencyDisplay
                Layout.fillWidth: true
                centered: frame.upright
                color: Theme.gold
                visible: false
            }
            Paragraph {
                id: itemName
                centered: frame.upright
                size: Theme.fontCaption
                lineHeight: 1
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
