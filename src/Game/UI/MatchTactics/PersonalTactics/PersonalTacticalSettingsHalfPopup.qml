import Vexo
import QtQuick.Layouts

SheetFrame {
    id: popup

    Script { type: "PersonalTacticalSettingsHalfPopup"; property Component optionTemplate: InstructionItem { isOption: true } }

    HStack {
        spacing: Theme.gapLarge

        ParticipationBar { id: attackBar; isAttack: true }
        ParticipationBar { id: defenceBar }
    }
    Overline { Layout.topMargin: Theme.gapSmall; key: "$M_TACTICS_INSTRUCTIONS" }
    VStack {
        id: instructions
        spacing: Theme.gapSmall

        Repeater {
            model: 6

            InstructionItem {
                opacity: 0

                SequentialAnimation on opacity {
                    PauseAnimation { duration: 30 * index }
                    NumberAnimation { to: 1; duration: Theme.transition }
                }
            }
        }
    }
    Pressable {
        id: selectionOverlay
        parent: popup
        width: popup.width
        height: popup.height
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        ColumnLayout { id: options; width: instructions.width; spacing: Theme.gapSmall }
    }
}
