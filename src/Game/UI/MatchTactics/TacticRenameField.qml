import Vexo

Item {
    id: control

    // Set by code.
    property bool renaming

    Script { type: "TacticRenameField" }

    TextField {
        id: nameField
        anchors { fill: parent; rightMargin: renameButton.width + Theme.gapSmall }
        editor.anchors.rightMargin: eraseButton.width
        characterLimit: 20
        visible: control.renaming

        IconButton {
            id: eraseButton
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "cancel"
            glyph.size: 44
            tint: Theme.muted
            visible: nameField.editor.text !== ""
        }
    }
    IconButton {
        id: renameButton
        anchors.right: parent.right
        width: parent.height
        height: parent.height
        icon: control.renaming ? "check" : "edit"
        glyph.size: 44
        color: control.renaming ? Theme.accent : Theme.raised
        tint: control.renaming ? Theme.ink : Theme.text
    }
}
