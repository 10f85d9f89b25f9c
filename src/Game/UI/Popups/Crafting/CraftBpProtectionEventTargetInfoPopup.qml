import Vexo
import QtQuick.Layouts

// The discount event on BP protection that the target falls under.
DialogFrame {
    spacing: Theme.gap

    Script { type: "CraftBpProtectionEventTargetInfoPopup" }

    Card {
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            HStack {
                Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_1"; color: Theme.muted; Layout.fillWidth: true }
                HStack { id: classContainer; Label { key: "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_ALL" } }
                PlayerClassIcon { id: classIcon }
            }
            HStack {
                Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_POPUP_DESC_2"; color: Theme.muted; Layout.fillWidth: true }
                GradeIcon { id: minGradeIcon }
                Label { text: "~"; color: Theme.muted }
                GradeIcon { id: maxGradeIcon }
            }
        }
    }
    Heading { id: dicountRate; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    Caption { id: remainingCount; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
    Caption { id: dueDate; color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
}
