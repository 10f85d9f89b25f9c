import Vexo
import QtQuick.Layouts

// A recruitment team: its name and level, the grades it brings with their chances, the guarantee of a grade-five
// candidate, the upgrade, and a card or a placeholder for each of its three candidates.
Card {
    id: panel

    spacing: Theme.gapSmall

    Script {
        type: "RecruitmentTeamPanel"
        property list<Item> coachInfoDisplays: [card0, card1, card2]
        property list<Item> coachPlaceholders: [placeholder0, placeholder1, placeholder2]
    }

    component Placeholder: Rectangle {
        implicitWidth: 300
        implicitHeight: 520
        radius: Theme.radiusLarge
        color: Theme.background
        border { color: Theme.line; width: Theme.stroke }

        Icon { anchors.centerIn: parent; name: "person_off"; color: Theme.muted; size: Theme.fontTitle }
    }

    HStack {
        spacing: Theme.gap

        // The team's letter names it.
        Picture { id: recruitmentTeamNameImage; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
        VStack {
            Layout.fillWidth: true
            // It gives way to the buttons beside it.
            Layout.minimumWidth: 0
            spacing: 0

            Caption { key: "$M_TR_COACH_RECRUIT_TEAM_LEVEL"; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
            Label { id: recruitmentLevelLabel; weight: Font.Bold; size: Theme.fontHeading; color: Theme.gold }
        }
        InfoButton { id: recruitmentAbilityInfoButton }
        SecondaryButton { id: upgradeButton; compact: true; icon: "upgrade"; key: "$M_TR_COACH_RECRUIT_UPGRADE" }
        Badge { id: maxLevelTextContainer; key: "$M_TR_COACH_RECRUIT_MAX_LEVEL"; color: Theme.gold; textColor: Theme.ink }
    }
    HStack {
        spacing: Theme.gap

        HStack {
            id: firstCoachChanceParent
            Caption { id: firstCoachChanceLabel; color: Theme.muted }
            Label { id: firstCoachChancePercent; weight: Font.Bold }
        }
        HStack {
            id: secondCoachChanceParent
            Caption { id: secondCoachChanceLabel; color: Theme.muted }
            Label { id: secondCoachChancePercent; weight: Font.Bold; color: Theme.gold }
        }
        Item { Layout.fillWidth: true }
    }
    HStack {
        spacing: Theme.gapSmall

        CheckBox { id: guaranteeCheckbox; key: "$M_TR_COACH_RECRUIT_GUARANTEE"; Layout.fillWidth: true }
        HStack {
            id: guaranteeCostParent
            Icon { name: "add_circle"; color: Theme.gold }
            Label { id: guaranteeCostText; weight: Font.Bold; color: Theme.gold }
        }
        HStack {
            id: guaranteeLock
            Icon { name: "lock"; color: Theme.muted }
            Caption { key: "$M_TR_COACH_RECRUIT_GUARANTEE_LOCKED"; color: Theme.muted }
        }
    }
    // The three candidates share the panel's width, so none of them pushes the rows above past its edge.
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Slot { CandidateCard { id: card0; anchors.fill: parent } Placeholder { id: placeholder0; anchors.fill: parent; visible: false } }
        Slot { CandidateCard { id: card1; anchors.fill: parent } Placeholder { id: placeholder1; anchors.fill: parent; visible: false } }
        Slot { CandidateCard { id: card2; anchors.fill: parent } Placeholder { id: placeholder2; anchors.fill: parent; visible: false } }
    }

    component Slot: Item {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 520
    }
}
