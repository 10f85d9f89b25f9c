import Vexo

// The sample kit's input field: one line, its placeholder shown while it is empty.
TextField {
    property int fontSize: 14

    implicitWidth: 160
    implicitHeight: 30
    label.size: fontSize
    editor.font.pixelSize: fontSize
}
