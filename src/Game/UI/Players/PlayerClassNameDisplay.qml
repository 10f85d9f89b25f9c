import Vexo
import QtQuick.Layouts

HStack {
    id: display

    property int size: Theme.fontBody
    // A long name gets smaller before it is cut.
    property bool shrinks

    spacing: Theme.gapSmall

    Script { type: "PlayerClassNameDisplay" }

    PlayerClassIcon { id: classIcon; size: display.size * 1.1 }
    Label {
        id: nameText
        Layout.fillWidth: true
        size: display.size
        weight: Font.Bold
        fontSizeMode: display.shrinks ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: size * 0.66
    }
}
