import Vexo

// The shop's event tab number 1.
WebMallEventTabPage { tab: 7 }
