// Comparing two pictures pixel by pixel in tests.
#pragma once

#include <QImage>
#include <QRect>

namespace vovevez::testing {

// The smallest rectangle holding every pixel in which two images of one size differ; empty when
// they are alike.
inline QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect differing;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) differing |= QRect(x, y, 1, 1);
    return differing;
}

}  // namespace vovevez::testing
