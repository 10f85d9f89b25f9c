import Vexo

// The shop's event tab number 2.
WebMallEventTabPage { tab: 8 }
