import Vexo
import QtQuick.Layouts

// An additional reward: its item, and its receive button or what it still needs.
Pressable {
    id: cell

    // Set by code: 0 received, 1 ready, 2 not yet.
    property int state: 2

    Script {
        type: "GachaAdditiveRewardItem"
        property Item button: cell
        property Item itemInfoText: receiveRewardButton.label
        property Item receiveRewardButtonBg: receiveRewardButton
    }

    implicitWidth: 208
    implicitHeight: 360

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.raised
        border.width: cell.state === 1 ? Theme.stroke : 0
        border.color: Theme.accent

        VStack {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            // The item under the line of its count, so that a long count ("x10,000") does not cover it.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 150

                Picture {
                    id: itemCdnImage
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 100
                    height: 100
                    opacity: cell.state === 0 ? Theme.disabledOpacity : 1
                }
                Rectangle {
                    id: itemCountTextContainer
                    anchors { right: parent.right; top: parent.top }
                    width: itemCountText.implicitWidth + 20
                    height: 44
                    radius: 14
                    color: Theme.scrim

                    Label { id: itemCountText; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
                }
            }
            Label {
                id: itemNameText
                Layout.fillWidth: true
                size: Theme.fontCaption
                weight: Font.Bold
                centered: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Spacer {}
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 80

                PrimaryButton { id: receiveRewardButton; anchors.fill: parent; compact: true }
                Rectangle {
                    id: notEnoughRewardState
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.card

                    Label {
                        id: notEnoughRewardStateText
                        anchors { fill: parent; margins: 6 }
                        size: Theme.fontCaption
                        color: Theme.muted
                        centered: true
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
