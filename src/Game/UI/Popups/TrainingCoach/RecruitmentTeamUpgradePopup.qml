import Vexo
import QtQuick.Layouts

// Raises a recruitment team by a level: the levels, what the next one brings, and its price in BP.
DialogFrame {
    id: frame

    property color insufficientBpColor: Theme.danger

    Script { type: "RecruitmentTeamUpgradePopup" }

    Card {
        HStack {
            VStack {
                Layout.fillWidth: true
                Caption { key: "$M_TC_RECRUIT_UPGRADE_POPUP_CURRENT"; color: Theme.muted; centered: true; Layout.fillWidth: true }
                Label { id: currentLevel; size: Theme.fontTitle; weight: Font.Bold; centered: true; Layout.fillWidth: true }
            }
            Icon { name: "arrow_forward"; color: Theme.gold }
            VStack {
                Layout.fillWidth: true
                Caption { key: "$M_TC_RECRUIT_UPGRADE_POPUP_NEXT"; color: Theme.muted; centered: true; Layout.fillWidth: true }
                Label { id: nextLevel; size: Theme.fontTitle; weight: Font.Bold; color: Theme.gold; centered: true; Layout.fillWidth: true }
            }
        }
    }
    Card {
        HStack {
            Label { id: recruitAbility1Info; Layout.fillWidth: true }
            Label { id: recruitAbility1Prob; weight: Font.Bold }
        }
        HStack {
            Label { id: recruitAbility2Info; Layout.fillWidth: true }
            Label { id: recruitAbility2Prob; weight: Font.Bold; color: Theme.gold }
        }
        HStack {
            id: fiveGradeGuaranteeUnlocked
            Icon { name: "lock_open"; color: Theme.gold }
            Caption { key: "$M_TC_RECRUIT_UPGRADE_POPUP_GUARANTEE"; color: Theme.gold; Layout.fillWidth: true }
        }
    }
    Paragraph { id: upgradeInfo; color: Theme.muted; centered: true }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        CurrencyIcon { currency: "Bp" }
        Label { id: upgradeCost; weight: Font.Bold; size: Theme.fontHeading }
    }
    PrimaryButton { id: upgradeButton; key: "$M_TR_COACH_RECRUIT_UPGRADE"; icon: "upgrade" }
}
