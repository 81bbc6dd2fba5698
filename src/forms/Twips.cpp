#include "forms/Twips.h"

#include <cmath>

namespace forms {

namespace {
// Qt keeps widget coordinates within this range; anything further out is as good as off screen.
constexpr double kMaxPixels = 16000000.0;
} // namespace

int twipsToPixels(double twips) {
    if (std::isnan(twips))
        return 0;
    const double pixels = std::nearbyint(twips / kTwipsPerPixel);
    if (pixels > kMaxPixels)
        return static_cast<int>(kMaxPixels);
    if (pixels < -kMaxPixels)
        return -static_cast<int>(kMaxPixels);
    return static_cast<int>(pixels);
}

double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

} // namespace forms
