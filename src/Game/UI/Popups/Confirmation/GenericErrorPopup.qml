import Vexo
import QtQuick.Layouts

DialogFrame {
    hasClose: false

    Script { type: "GenericErrorPopup" }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "error_outline"; size: 152; tint: Theme.danger; color: Theme.wash(Theme.danger) }
    Title { id: title; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
    ScrollColumn {
        Paragraph { id: text; centered: true; size: Theme.fontButton; color: Theme.muted }
        Caption { id: reference; Layout.fillWidth: true; centered: true; color: Theme.faint; visible: false }
    }
    PrimaryButton { id: confirmButton; Layout.topMargin: Theme.gapSmall }
}
