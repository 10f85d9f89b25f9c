import Vexo
import QtQuick.Layouts

ScreenFrame {
    hasHeader: false
    navigatesBack: false

    Script {
        type: "LeagueRelegationScreen"

        property bool consumeAndroidBackButton: true
        property color relegationColor: Theme.muted
    }

    HeroCard {
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                id: tierLogoBackground
                anchors.centerIn: parent
                width: 660
                height: 660
                radius: 330
                color: Theme.wash(Theme.gold, 0.1)

                Rectangle { anchors { fill: parent; margins: 70 } radius: width / 2; color: parent.color }
            }
            Item { id: divisionIconContainer; anchors.centerIn: parent; width: 440; height: 440 }
        }
        Title { id: tierTitle; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
        Label { id: winsDrawsLosesLabel; Layout.fillWidth: true; Layout.bottomMargin: Theme.gapLarge; centered: true }
    }
    Card {
        AnimatedManagerModePointsBar { id: progressBar }
        Caption { id: scoredProgressLabel; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
    }
    PrimaryButton { id: proceedButton; key: "$M_MATCH_CONTINUE" }
}
