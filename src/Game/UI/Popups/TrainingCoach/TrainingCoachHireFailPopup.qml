import Vexo
import QtQuick.Layouts

// The staff is full.
DialogFrame {
    titleKey: "$M_TR_COACH_HIRE_FAIL_POPUP_TITLE"
    hasClose: false

    Script { type: "TrainingCoachHireFailPopup" }

    IconTile { name: "group_off"; tint: Theme.danger; size: 168; Layout.alignment: Qt.AlignHCenter }
    Paragraph { id: message; centered: true }
    HStack {
        SecondaryButton { id: toManageButton; key: "$M_TR_COACH_HIRE_FAIL_POPUP_MANAGE"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
