import Vexo
import QtQuick.Layouts

StartPanel {
    Script { type: "PatchingScreen"; property int minLoadingTime: 1500 }

    HStack {
        Label { Layout.fillWidth: true; key: "$M_BOOT_FLOW_PATCH_DOWNLOADING"; weight: Font.DemiBold }
        Caption { id: sizesText }
    }
    ProgressBar { id: progressBar }
    Paragraph { Layout.bottomMargin: Theme.margin; key: "$M_BOOT_FLOW_PATCH_TIP"; size: Theme.fontSmall; color: Theme.muted }
}
