import Vexo
import QtQuick.Layouts

CeremonyFrame {
    property Item seasonDescription: overline
    property alias winsDrawsLosesLabel: winsDrawsLosesLabel
    property alias scoreLabel: scoreLabel
    property alias rewards: rewards
    property alias proceedButton: proceedButton

    Label { id: winsDrawsLosesLabel; Layout.fillWidth: true; centered: true; size: Theme.fontButton; weight: Font.Bold }
    Caption { id: scoreLabel; Layout.fillWidth: true; centered: true }
    Item { Layout.fillHeight: true }
    ManagerModeSeasonEndRewards { id: rewards }
    PrimaryButton { id: proceedButton; key: "$M_MANAGER_CONTINUE" }
}
