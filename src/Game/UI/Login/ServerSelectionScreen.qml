import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_LOGIN_SERVER_SELECT"

    Script {
        type: "ServerSelectionScreen"
        property Component serverButton: CardButton {
            Script { type: "ServerButton" }

            IconTile { name: "dns" }
            VStack {
                spacing: 0

                Heading { id: buttonLabel; Layout.fillWidth: true }
                Caption { id: address; Layout.fillWidth: true }
            }
        }
    }

    ScrollColumn {
        Layout.fillHeight: true

        VStack { id: servers }
        Card {
            Script { type: "LocalizationDropdown" }

            Overline { key: "$M_LOGIN_LANGUAGE_SELECT" }
            ChoiceList { id: locales }
        }
    }
}
