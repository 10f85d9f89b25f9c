import Vexo
import QtQuick.Layouts

// Code drives it as an `Image`, through its fill amount and colour.
PlainProgressBar {
    Layout.fillWidth: true
}
