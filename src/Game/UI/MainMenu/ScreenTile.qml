import Vexo
import QtQuick.Layouts

// A tile that leads to another screen.
MenuTile {
    property string screen

    Layout.fillHeight: true

    Script { type: "ScreenButton" }
}
