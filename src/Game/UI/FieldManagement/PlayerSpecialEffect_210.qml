import Vexo

// The shine behind a token of the Season's Best class.
CardShine { tone: "#35D0E0" }
