import Vexo

Picture {
    property color baseColor: Theme.text
    property real hue
    property real saturation
    property real luminance
    property real alpha

    function shifted(channel, shift) {
        return Math.max(0, Math.min(channel + shift, 1))
    }

    color: Qt.hsla((Math.max(baseColor.hslHue, 0) + hue % 1 + 1) % 1, shifted(baseColor.hslSaturation, saturation),
                   shifted(baseColor.hslLightness, luminance), shifted(baseColor.a, alpha))

    Script { type: "ColorAdjustment" }
}
