import Vexo

// The shop's event tab number 3.
WebMallEventTabPage { tab: 9 }
