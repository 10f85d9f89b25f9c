import Vexo
import QtQuick.Layouts

// A small button of a row that its buttons share.
SecondaryButton {
    implicitWidth: 200
    implicitHeight: 96
    compact: true
    Layout.fillWidth: true
    color: Theme.card
    textColor: Theme.muted
    label.size: Theme.fontCaption
}
