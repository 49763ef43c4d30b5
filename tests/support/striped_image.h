// A test image of the surfaces' kind (RGB32) with a stripe on every third row, so that a pixel
// set that should have been left would show.
#pragma once

#include <QColor>
#include <QImage>

namespace vovevez::testing {

inline QImage stripedImage(int width, int height, QRgb stripe)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, stripe);
    return image;
}

}  // namespace vovevez::testing
