import Vexo

TextField {
    id: field

    property bool faded

    hasFrame: false
    editor.color: faded ? Theme.faint : Theme.text
    label.visible: !editor.text && !editor.activeFocus

    Script { type: "TextBoxAnimated" }

    Behavior on editor.color { ColorAnimation { duration: Theme.transition; easing.type: Easing.OutSine } }
    Divider { width: parent.width; anchors.bottom: parent.bottom }
    Rectangle {
        anchors.bottom: parent.bottom
        width: field.editor.activeFocus ? field.width : 0
        height: 5
        color: Theme.accent

        Behavior on width { NumberAnimation { duration: Theme.transition; easing.type: Easing.OutSine } }
    }
}
