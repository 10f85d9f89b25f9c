import Vexo
import QtQuick.Layouts

HeroCard {
    id: banner

    property int gesturesAxis: 1

    Script { type: "NewsBannerItem" }

    HStack {
        Layout.fillHeight: true

        VStack {
            spacing: 4

            Heading { id: bannerTitle; Layout.fillWidth: true }
            Label { id: bannerSubtitle; Layout.fillWidth: true; color: Theme.wash(Theme.text, 0.75) }
        }
        Picture { id: bannerImage; Layout.fillHeight: true; implicitWidth: 280; visible: !isEmpty }
    }
}
