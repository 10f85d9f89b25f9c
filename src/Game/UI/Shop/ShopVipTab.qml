import Vexo
import QtQuick.Layouts

// The VIP grades on sale, under what the highest grade brings.
ShopTabFrame {
    Script {
        type: "VipTab"
        property var benefitTitleToId: ["BOOST_DIRECTOR", "BOOST_PLAYER", "BOOST_BP"]
        property list<Item> benefitAmountTexts: [directorAmount, playerAmount, bpAmount]
    }

    HeroCard {
        padding: Theme.gap
        spacing: Theme.gapSmall

        HStack {
            Icon { name: "workspace_premium"; size: 48; color: Theme.gold }
            Heading { key: "$M_VIP_CASHSHOP_BANNER_TITLE"; Layout.fillWidth: true }
        }
        HStack {
            spacing: Theme.gap

            VStack {
                spacing: 0
                Title { id: directorAmount; color: Theme.gold }
                Caption { key: "$M_VIP_CASHSHOP_BANNER_DIRECTOR"; color: Theme.muted }
            }
            VStack {
                spacing: 0
                Title { id: playerAmount; color: Theme.gold }
                Caption { key: "$M_VIP_CASHSHOP_BANNER_PLAYER"; color: Theme.muted }
            }
            VStack {
                spacing: 0
                Title { id: bpAmount; color: Theme.gold }
                Caption { key: "$M_VIP_CASHSHOP_BANNER_BP"; color: Theme.muted }
            }
        }
    }
    GridAdaptiveScroll {
        id: grid
        Layout.preferredHeight: 0
        itemsPerGroup: 1
        itemTemplate: Component { ShopVipItem {} }
        visibilityThreshold: 0
        emptyIcon: "workspace_premium"
        emptyKey: "$M_CASHSHOP_EMPTY"
        emptyDetailKey: "$M_CASHSHOP_EMPTY_DESC"
    }
}
