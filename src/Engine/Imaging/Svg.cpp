/*
 * Draws the layers one after another onto a transparent image and encodes the result as PNG bytes.
 * Each layer becomes an SVG document of its own, rendered to a separate image of the full size, so
 * that the composition mode can clip it against what is already drawn.
 */
#include "Engine/Imaging/Svg.h"

#include "Engine/Base/Errors.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <fmt/format.h>

namespace VEXO::inline Engine {

namespace {

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Render(const std::string& document, QSize size) {
    QSvgRenderer renderer(QByteArray::fromStdString(document));
    if (!renderer.isValid())
        throw FormatError("A picture is not valid SVG.");
    QImage image = BlankImage(size);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

std::string SvgPicture::ToPng(int pixelWidth) const {
    // Integer division rounds the height down: a 100 by 30 view at width 64 gives 64 * 30 / 100 =
    // 19.
    const QSize size(pixelWidth, pixelWidth * ViewHeight / ViewWidth);
    QImage image = BlankImage(size);
    QPainter painter(&image);
    for (const Layer& layer : Layers) {
        const std::string document =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", ViewWidth,
                        ViewHeight, layer.Elements);
        // A clipped layer keeps the alpha below it, so as the lowest layer it would show nothing.
        painter.setCompositionMode(layer.IsClipped ? QPainter::CompositionMode_SourceAtop
                                                   : QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, Render(document, size));
    }
    painter.end();

    // For PNG, a high quality only means quick, light compression.
    constexpr int quality = 80;
    QBuffer file;
    image.save(&file, "PNG", quality);
    return file.data().toStdString();
}

} // namespace VEXO::inline Engine
