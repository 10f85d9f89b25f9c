import Vexo

Picture {
    id: spinner

    property int size: 88

    implicitWidth: size
    implicitHeight: size
    source: "spinner"
    color: Theme.accent

    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
}
