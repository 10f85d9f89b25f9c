import Vexo
import QtQuick.Layouts

// One line of input. `key` is its placeholder; `size` is the size of its text, and `inset` its room at either end.
Pressable {
    id: field

    property alias editor: editor
    property alias label: placeholder
    property alias key: placeholder.key
    property alias icon: icon.name
    property int characterLimit
    property int size: Theme.fontBody
    property real inset: Theme.gapLarge
    property bool hasFrame: true
    property bool secret
    property bool digitsOnly

    signal edited
    signal submitted
    signal editingBegan
    signal editingEnded

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : Theme.disabledOpacity
    onClicked: editor.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        visible: field.hasFrame
        radius: Theme.radiusSmall
        color: Theme.raised
        border { width: Theme.stroke; color: editor.activeFocus ? Theme.accent : Theme.line }
    }
    Icon {
        id: icon
        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        size: 48
        color: Theme.muted
    }
    Label {
        id: placeholder
        anchors.fill: editor
        color: Theme.faint
        size: field.size
        visible: !editor.text && !editor.preeditText
    }
    TextInput {
        id: editor

        anchors { fill: parent; leftMargin: icon.isEmpty ? field.inset : 100; rightMargin: field.inset }
        enabled: field.interactable
        clip: true
        verticalAlignment: Text.AlignVCenter
        font { pixelSize: field.size; weight: Font.Medium }
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.ink
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: RegularExpressionValidator { regularExpression: field.digitsOnly ? /[0-9]*/ : /.*/ }

        onTextChanged: field.edited()
        onActiveFocusChanged: activeFocus ? field.editingBegan() : field.editingEnded()
        onVisibleChanged: if (!visible) focus = false
        onAccepted: {
            field.submitted()
            focus = false
        }
    }
}
