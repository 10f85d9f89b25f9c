import Vexo
import QtQuick.Layouts

// The field players who may take one role, best first. A tap makes the player its holder at once.
SheetFrame {
    tall: true

    Script {
        type: "PlayerRolePopup"
        property Component rowTemplate: PlayerRolePopupScrollItem {}
        property Component selectedRowTemplate: PlayerRolePopupScrollItem { selected: true }
        property real rowSize: 160
        property list<Item> parameterLabels: [first.label, second.label, third.label]
        property list<Item> parameterValues: [first.value, second.value, third.value]
    }

    // The role is the sheet's title: it stands in the title's row, beside the close button.
    HStack {
        Layout.fillHeight: false
        Layout.topMargin: -Theme.touch - Theme.gap - 14
        Layout.rightMargin: Theme.touch
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 88
            implicitHeight: 88
            radius: 44
            color: Theme.wash(Theme.accent, 0.14)

            Picture { id: roleIcon; anchors.centerIn: parent; width: 52; height: 52; color: Theme.accent }
        }
        Heading { id: roleTitle; Layout.fillWidth: true }
    }
    HeroCard {
        id: detail

        Layout.fillWidth: true
        padding: Theme.gapLarge

        HStack {
            spacing: Theme.gapLarge

            PlayerPortrait { size: 200 }
            VStack {
                spacing: Theme.gapSmall

                HStack {
                    PlayerClassNameDisplay { id: detailName; size: Theme.fontHeading; shrinks: true }
                    PlayerFootDisplay { bottomPadding: 0; scale: 0.8 }
                }
                HStack {
                    spacing: Theme.gapSmall

                    Overline { id: peculiarityText; Layout.fillWidth: true }
                    Label { id: competencyText; size: Theme.fontBody; weight: Font.Bold; color: Theme.accent }
                    CompetencyContainer { id: detailCompetency }
                }
                VStack {
                    id: normalPanel
                    spacing: 4

                    PlayerRoleParameter { id: first }
                    PlayerRoleParameter { id: second }
                    PlayerRoleParameter { id: third }
                }
                CaptainRoleContainer { id: captainContainer; visible: false }
            }
        }
    }
    Overline { key: "$M_PLAYERROLE_CANDIDATES" }
    AdaptiveScroll { id: list; spacing: 0; emptyIcon: "sports_soccer"; emptyKey: "$M_PLAYERROLE_NO_CANDIDATE" }
    Item { id: poolParent; visible: false }
}
