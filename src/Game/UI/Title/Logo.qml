import Vexo

VStack {
    spacing: Theme.margin

    Picture { Layout.alignment: Qt.AlignHCenter; source: "brand/emblem"; implicitWidth: 272; implicitHeight: 320 }
    Picture { Layout.alignment: Qt.AlignHCenter; source: "brand/wordmark"; implicitWidth: 620; implicitHeight: 140 }
}
