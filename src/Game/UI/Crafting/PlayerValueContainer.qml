import Vexo

CraftStatRow {
    id: row

    Script { type: "PlayerValueContainer"; property Item valueText: row.captionText }

    CraftStatDash { id: dash }
    CurrencyValueDisplay { id: playerValue; visible: false }
}
