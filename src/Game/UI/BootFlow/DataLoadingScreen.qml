import Vexo
import QtQuick.Layouts

StartPanel {
    Script { type: "DataLoadingScreen" }

    HStack {
        Label { Layout.fillWidth: true; key: "$M_BOOT_FLOW_LOADING_DATA"; weight: Font.DemiBold }
        Label { text: Math.round(100 * progressBar.fillAmount) + "%"; weight: Font.Bold; color: Theme.accent }
    }
    ProgressBar { id: progressBar }
    Paragraph { Layout.bottomMargin: Theme.margin; key: "$M_BOOT_FLOW_LOADING_TIP"; size: Theme.fontSmall; color: Theme.muted }
}
