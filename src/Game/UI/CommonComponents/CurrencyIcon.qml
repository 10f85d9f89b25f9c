import Vexo

Picture {
    // The name of a currency's art: "Bp", "VellCash", "CoachingPoint".
    property string currency: "Bp"
    property int size: 44

    implicitWidth: size
    implicitHeight: size
    source: currency ? "keyed/Currency_" + currency : ""

    Script { type: "CurrencyIcon" }
}
