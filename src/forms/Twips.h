#pragma once

// Twips and pixels. Every layout value of the program is in twips of an 800 x 600 design screen;
// on this platform a logical pixel is 15 twips. This is the only place where twips become pixels.
namespace forms {

inline constexpr int kTwipsPerPixel = 15;

// Pixels for a twips value, rounded half to even (7.5 pixels give 8, 22.5 give 22). Values beyond
// the range a widget can take are clamped; a value that is not a number gives 0.
int twipsToPixels(double twips);

// Twips for a pixel value (exact).
double pixelsToTwips(int pixels);

} // namespace forms
