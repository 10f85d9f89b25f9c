import Vexo
import QtQuick.Layouts

DialogFrame {
    property alias messageKey: message.key
    property alias teamSalaryText: teamSalaryText
    property alias confirmButton: confirmButton
    property alias cancelButton: cancelButton

    titleKey: "$M_SALARY_OVER_CAP_TITLE"

    Card {
        color: Theme.raised
        spacing: 0

        Overline { Layout.alignment: Qt.AlignHCenter; key: "$M_SQUAD_SALARY" }
        SquadManagementSalaryInfo { id: teamSalaryText; Layout.fillWidth: true; centered: true; size: Theme.fontDisplay }
    }
    Paragraph { id: message; color: Theme.muted }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL" }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
    }
}
