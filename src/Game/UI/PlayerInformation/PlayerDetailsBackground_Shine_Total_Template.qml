import Vexo

// Behind the whole of a shining card's details.
CardShineSheen {}
