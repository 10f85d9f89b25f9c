import Vexo

// An announcement of the server, under the top bar.
Notification {
    icon: "campaign"
    fromTop: Theme.headerHeight + Theme.gap
    width: parent.width - 2 * Theme.margin
}
