import Vexo

// An announcement of the server, under the top bar.
Notification {
    icon: "campaign"
    fromTop: Theme.headerHeight + Theme.gap
    wide: true
}
