import Vexo
import QtQuick.Layouts

// Why a card is special: its loan, its binding and its team colours.
DialogFrame {
    titleKey: "$M_POPUP_PLAYERADDINFO_TITLE"

    Script { type: "PlayerAdditionalInfoPopup" }

    Paragraph { id: descriptionText; Layout.fillWidth: true; color: Theme.muted }
    Card {
        id: timeLimitedInfo
        padding: Theme.gap

        Script {
            type: "PlayerAdditionalTimeLimitedInfo"
            property color expiredTextColor: Theme.danger
            property color nonExpiredTextColor: Theme.gold
        }

        HStack {
            Icon { name: "schedule"; size: 44; color: Theme.muted }
            Label { Layout.fillWidth: true; key: "$M_POPUP_PLAYERADDINFO_TIME"; color: Theme.muted }
            Label { id: expireTimeText; weight: Font.Bold }
        }
        HStack {
            id: matchCountSection

            Icon { name: "sports_soccer"; size: 44; color: Theme.muted }
            Label { Layout.fillWidth: true; key: "$M_POPUP_PLAYERADDINFO_MATCHES"; color: Theme.muted }
            Label { id: matchCountText; weight: Font.Bold }
        }
    }
    Card {
        id: boundInfo
        padding: Theme.gap

        Script { type: "PlayerAdditionalBoundInfo"; property list<Item> infoElements: [trade, agent, craftTarget, craftMaterial] }

        BoundRule { id: trade; titleKey: "$M_LIMITPLAYER_TOOLTIP_TRADE" }
        BoundRule { id: agent; titleKey: "$M_LIMITPLAYER_TOOLTIP_AGENT" }
        BoundRule { id: craftTarget; titleKey: "$M_LIMITPLAYER_TOOLTIP_CRAFT_TARGET" }
        BoundRule { id: craftMaterial; titleKey: "$M_LIMITPLAYER_TOOLTIP_CRAFT_MATERIAL" }
    }
    Card {
        id: teamColor
        padding: Theme.gap

        Script {
            type: "PlayerAdditionalInfoTeamColor"
            property Component rowTemplate: TeamColorPopupBoostListItem { Layout.fillWidth: true }
        }

        Overline { key: "$M_POPUP_PLAYERADDINFO_TEAMCOLOR" }
        VStack { id: itemsContainer; Layout.fillWidth: true; spacing: Theme.gap }
    }

    component BoundRule: HStack {
        id: rule

        property alias titleKey: ruleTitle.key
        // Set by code.
        property string statusKey
        readonly property bool allowed: statusKey.endsWith("_O")

        Label { id: ruleTitle; Layout.fillWidth: true; color: Theme.muted }
        Icon { name: rule.allowed ? "check_circle" : "block"; size: 40; color: rule.allowed ? Theme.accent : Theme.danger }
        Label { key: rule.statusKey; weight: Font.Bold }
    }
}
