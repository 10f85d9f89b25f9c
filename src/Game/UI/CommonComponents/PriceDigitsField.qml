import Vexo
import QtQuick.Layouts

// A price typed by its leading digits. The fixed trailing digits follow the typed ones in the same frame, at the same
// size and muted, so that the two read as one number; a tap anywhere on the frame edits the digits.
Pressable {
    id: field

    property alias input: priceInput
    property alias unit: unitDisplay
    property alias key: priceInput.key
    property int size: Theme.fontHeading

    Layout.fillWidth: true
    implicitWidth: 480
    implicitHeight: Theme.touch
    onClicked: priceInput.editor.forceActiveFocus()

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.raised
        border { width: Theme.stroke; color: priceInput.editor.activeFocus ? Theme.accent : Theme.line }
    }
    HStack {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: 0

        CurrencyIcon { currency: "Bp"; size: field.size }
        Spacer { Layout.preferredWidth: Theme.gapSmall; Layout.fillWidth: false }
        // As wide as its digits, or its placeholder while it has none, so that the fixed digits follow them.
        TextField {
            id: priceInput
            hasFrame: false
            inset: 0
            size: field.size
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(editor.contentWidth, editor.text ? 0 : label.implicitWidth) + editor.cursorRectangle.width + 2
        }
        Label { id: unitDisplay; size: field.size; color: Theme.muted }
        Spacer {}
    }
}
