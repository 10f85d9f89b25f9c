import Vexo
import QtQuick.Layouts

DialogFrame {
    Script { type: "GenericInfoPopup" }

    Title { id: headerTitle; Layout.fillWidth: true; Layout.rightMargin: 80; wrapMode: Text.Wrap }
    ScrollColumn {
        Paragraph { id: text; size: Theme.fontButton; color: Theme.muted }
        Caption { id: reference; Layout.fillWidth: true; color: Theme.faint; visible: false }
    }
    HStack {
        id: buttons
        Layout.topMargin: Theme.gapSmall

        SecondaryButton { id: cancelButton }
        PrimaryButton { id: confirmButton }
    }
}
