import Vexo
import QtQuick.Layouts

HeroCard {
    padding: 2 * Theme.padding

    Script { type: "ManagerModeSeasonSettlementSegment" }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "hourglass_top"; size: 200; color: Theme.gold }
    Paragraph { key: "$M_MANAGER_SETTLEMENT_TITLE"; centered: true; size: Theme.fontTitle; weight: Font.Bold }
    Paragraph { key: "$M_MANAGER_SETTLEMENT_DESC"; centered: true; color: Theme.wash(Theme.text, 0.8) }
    Paragraph { id: timerLabel; centered: true; weight: Font.Bold; color: Theme.gold }
}
