import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_OPTION_TITLE"
    tall: true

    Script { type: "SettingsPopup" }

    ScrollColumn {
        Overline { key: "$M_OPTION_SECTION_SOUND" }
        SettingsToggleRow { id: bgmToggle; key: "$M_OPTION_BGM" }
        SettingsToggleRow { id: sfxToggle; key: "$M_OPTION_SFX" }

        Overline { id: notificationsHeading; key: "$M_OPTION_SECTION_NOTIFICATIONS" }
        SettingsToggleRow { id: transferMarketNotificationToggle; key: "$M_OPTION_PUSH_TRADE" }
        SettingsToggleRow { id: matchEndNotificationToggle; key: "$M_OPTION_PUSH_MATCH" }
        SettingsToggleRow { id: miitLeaderboardExposureToggle; key: "$M_OPTION_MIIT_LEADERBOARD" }
        SettingsToggleRow { id: miitInfoExposureToggle; key: "$M_OPTION_MIIT_INFO" }
        Paragraph { id: miitExposureDescription; key: "$M_OPTION_MIIT_DESC"; size: Theme.fontSmall; color: Theme.muted }

        Overline { key: "$M_OPTION_SECTION_SERVICE" }
        SettingsServiceSection {}

        Overline { key: "$M_OPTION_SECTION_PLAYERINFO" }
        SettingsPrivacySection {}

        HStack {
            SecondaryButton { id: creditsButton; key: "$M_OPTION_CREDITS"; Layout.fillWidth: true }
            DangerButton { id: removeAccountButton; key: "$M_OPTION_REMOVE_ACCOUNT"; Layout.fillWidth: true }
        }

        // Shown only with --developer, so its labels are not translated.
        VStack {
            id: developerTools

            Overline { text: "Developer" }
            SecondaryButton { id: noticeDebugButton; text: "Try the match notices"; Layout.fillWidth: true }
        }
    }
}
