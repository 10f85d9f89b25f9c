import Vexo

Label {
    property string prefix
    property string postfix
    property bool showAll
    property bool hideIfBelowConversionMinimum
    property bool allowPartialTextRecoloring: true

    weight: Font.Bold
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.fontCaption

    Script { type: "CurrencyValueDisplay" }
}
