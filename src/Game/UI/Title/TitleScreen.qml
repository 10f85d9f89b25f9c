import Vexo

ScreenFrame {
    hasHeader: false
    backdrop: Picture { anchors.fill: parent; source: "brand/stadium"; fillMode: Picture.Crop }

    Script { type: "Slice" }

    Spacer { Layout.preferredHeight: 1 }
    Picture { Layout.alignment: Qt.AlignHCenter; source: "brand/emblem"; implicitWidth: 340; implicitHeight: 400 }
    Label { Layout.fillWidth: true; centered: true; text: "VEXO"; size: 168; weight: Font.Black; font.letterSpacing: 14 }
    Paragraph { centered: true; key: "$M_TITLE_TAGLINE"; size: Theme.fontButton; color: Theme.muted }
    Spacer { Layout.preferredHeight: 2.4 }
}
