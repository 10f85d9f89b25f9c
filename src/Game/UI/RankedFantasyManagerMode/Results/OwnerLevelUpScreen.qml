import Vexo
import QtQuick.Layouts

ScreenFrame {
    hasHeader: false
    navigatesBack: false

    Script {
        type: "OwnerLevelUpScreen"

        property bool consumeAndroidBackButton: true
        // As wide as they like while they fit, and narrower side by side where the level brings five.
        property Component rewardItemTemplate: ManagerModeRewardItem {
            upright: true
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.maximumWidth: implicitWidth
        }
    }

    // As the relegation screen that may follow it: the emblem takes the card's spare height, and the lines under it
    // stand at the card's foot.
    HeroCard {
        id: levelCard
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VStack {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gapLarge

                Overline { Layout.fillWidth: true; centered: true; color: Theme.gold; key: "$M_MATCH_LEVEL_UP" }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 400
                    implicitHeight: 400
                    radius: 200
                    color: Theme.wash(Theme.background, 0.5)
                    border { width: 14; color: Theme.gold }

                    Label { id: ownerLevelGaugeText; anchors.centerIn: parent; size: 190; weight: Font.ExtraBold }
                }
            }
        }
        Title { id: ownerLevelText; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
        ProgressBar { id: ownerLevelGauge; Layout.margins: Theme.gapLarge; implicitHeight: 28; color: Theme.gold }
    }
    Card {
        visible: rewardItemContainer.children.length > 0

        Overline { Layout.fillWidth: true; centered: true; key: "$M_MATCH_RESULT_TAB_REWARDS" }
        HStack {
            id: rewardItemContainer
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
        }
        Caption { id: cpLabel; Layout.fillWidth: true; centered: true; key: "$M_MATCH_LEVEL_UP_COACHING_POINTS"; visible: false }
    }
    PrimaryButton { id: proceedButton; key: "$M_MATCH_CONTINUE" }
}
