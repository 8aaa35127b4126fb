#include "page/sheetpainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "page/cairolibrary.h"
#include "page/sheetstyle.h"
#include "page/storedpictures.h"

namespace picturecraft::page {

namespace {

// A raster device gets a picture reduced to its own resolution first when the picture is finer
// than this share of it: the device's smooth sampling looks at four pixels only.
constexpr double kReduceBelow = 0.8;
// Pixels kept around the part of a picture its pieces show, for the smooth sampling.
constexpr int kCropMargin = 2;
// The share of a picture above which it is drawn whole rather than copied in part.
constexpr double kWholeAbove = 0.9;
// Texts are laid out at this pixel size and scaled to their height.
constexpr int kTextLayoutPixels = 100;

// A source readied for one device: the part of it the pieces show, perhaps reduced, and the
// map from its pixels to the source's.
struct ReadiedPicture {
    QImage image;
    QTransform toSource;
    // May be stored with losses by the device (a printer's job): a photograph, not a drawing.
    bool lossy = false;
};

bool rasterDevice(const QPainter& painter) {
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

// The part of `source` that the pieces drawn from it show (pixel-aligned, with a margin);
// the source itself when that is most of it, so that nothing is copied.
ReadiedPicture shownPart(const QImage& source, const QRectF& shown) {
    const QRect part = shown.toAlignedRect()
                           .adjusted(-kCropMargin, -kCropMargin, kCropMargin, kCropMargin)
                           .intersected(source.rect());
    const double share =
        double(part.width()) * part.height() / (double(source.width()) * source.height());
    if (part.isEmpty() || share > kWholeAbove) return {source, QTransform()};
    return {source.copy(part), QTransform::fromTranslate(part.left(), part.top())};
}

// The picture reduced to about the device's resolution when it is much finer; `toDevice` maps
// its pixels to the device's. On a raster device because its smooth sampling looks at four
// pixels only; on a printer (or a PDF) so that the job sent holds no more pixels than the
// printer prints, and never more than kMostStoredPpi to the inch, as the documents store them.
ReadiedPicture forDevice(const QPainter& painter, ReadiedPicture picture,
                         const QTransform& toDevice) {
    double scale = std::sqrt(std::abs(toDevice.determinant()));
    if (!rasterDevice(painter)) {
        const int dpi = painter.device() ? painter.device()->logicalDpiX() : 0;
        if (dpi <= 0) return picture;
        scale *= std::min(1.0, kMostStoredPpi / dpi);
    }
    if (!(scale < kReduceBelow)) return picture;
    const QSize reduced(std::max(1, int(std::lround(picture.image.width() * scale))),
                        std::max(1, int(std::lround(picture.image.height() * scale))));
    const QTransform stretch =
        QTransform::fromScale(double(picture.image.width()) / reduced.width(),
                              double(picture.image.height()) / reduced.height());
    return {picture.image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            stretch * picture.toSource, false};
}

// Each source readied once for the device, however many pieces show it (a Whirlfold slot's
// six triangles share one original).
std::map<const PictureSource*, ReadiedPicture> readiedSources(const QPainter& painter,
                                                              const SheetDrawing& drawing,
                                                              const QTransform& sheetToDevice) {
    std::map<const PictureSource*, QRectF> shown;
    for (const SheetPicture& piece : drawing.pictures) {
        if (!piece.source || piece.source->image.isNull()) continue;
        const QRectF part = piece.imageToSheet.inverted().map(piece.clip).boundingRect();
        shown[piece.source.get()] |= part;
    }
    std::map<const PictureSource*, ReadiedPicture> readied;
    for (const SheetPicture& piece : drawing.pictures) {
        const PictureSource* source = piece.source.get();
        if (!source || source->image.isNull() || readied.count(source)) continue;
        ReadiedPicture part = shownPart(source->image, shown[source]);
        readied[source] =
            forDevice(painter, part, part.toSource * piece.imageToSheet * sheetToDevice);
        readied[source].lossy =
            !rasterDevice(painter) && (!source->jpegBytes.isEmpty() || source->storeAsJpeg ||
                                       looksLikePhotograph(source->image));
    }
    return readied;
}

void drawPictures(QPainter& painter, const SheetDrawing& drawing, const QTransform& sheetToPage) {
    const QTransform sheetToDevice =
        sheetToPage * painter.transform().inverted() * painter.deviceTransform();
    const auto readied = readiedSources(painter, drawing, sheetToDevice);
    for (const SheetPicture& piece : drawing.pictures) {
        painter.setTransform(sheetToPage);
        if (!piece.paperUnder.isEmpty()) painter.fillPath(piece.paperUnder, Qt::white);
        const auto found = readied.find(piece.source.get());
        if (found == readied.end()) continue;
        painter.setClipPath(piece.clip);
        painter.setTransform(found->second.toSource * piece.imageToSheet * sheetToPage);
        // A printer's job may keep a photograph as a JPEG (raster devices ignore the hint).
        painter.setRenderHint(QPainter::LosslessImageRendering, !found->second.lossy);
        painter.drawImage(QPointF(0, 0), found->second.image);
        painter.setClipping(false);
    }
}

QPen linePen(LineKind kind, double width) {
    const std::vector<double> dashes = dashPattern(kind);
    if (dashes.empty()) return QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    QPen pen(Qt::black, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    return pen;
}

// The outline of `text` in the sheet's face, `size` units high, its baseline starting at
// (0, 0), as cairo sets it: the painter draws the same glyphs the documents hold, and needs no
// GUI application's font database (the command line has none).
QPainterPath textOutline(const QString& text, double size) {
    if (!cairoAvailable()) return {};
    cairo_surface_t* surface = cairo().recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo().create(surface);
    cairo().select_font_face(cr, kTextFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo().set_font_size(cr, size);
    cairo().move_to(cr, 0, 0);
    cairo().text_path(cr, text.toUtf8().constData());
    cairo_path_t* path = cairo().copy_path(cr);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (int i = 0; path->status == CAIRO_STATUS_SUCCESS && i < path->num_data;
         i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        const auto point = [data](int k) { return QPointF(data[k].point.x, data[k].point.y); };
        switch (data->header.type) {
            case CAIRO_PATH_MOVE_TO:
                outline.moveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO:
                outline.lineTo(point(1));
                break;
            case CAIRO_PATH_CURVE_TO:
                outline.cubicTo(point(1), point(2), point(3));
                break;
            case CAIRO_PATH_CLOSE_PATH:
                outline.closeSubpath();
                break;
        }
    }
    cairo().path_destroy(path);
    cairo().destroy(cr);
    cairo().surface_destroy(surface);
    return outline;
}

void drawTexts(QPainter& painter, const SheetDrawing& drawing, const QTransform& sheetToBase,
               double unitsPerTwip) {
    for (const SheetText& text : drawing.texts)
        drawWords(painter, text.text, sheetToBase.map(text.at), text.height * unitsPerTwip);
}

}  // namespace

void drawWords(QPainter& painter, const QString& text, QPointF at, double height) {
    const QPainterPath path = textOutline(text, kTextLayoutPixels);
    const double scale = height / kTextLayoutPixels;
    const QTransform place =
        QTransform::fromScale(scale, scale) * QTransform::fromTranslate(at.x(), at.y());
    painter.fillPath(place.map(path), Qt::black);
}

void drawSheetDrawing(QPainter& painter, const SheetDrawing& drawing, const QRectF& target,
                      double lineWidth) {
    if (drawing.size.isEmpty()) return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    painter.setPen(Qt::NoPen);
    const QTransform base = painter.transform();
    const QTransform sheetToBase = QTransform::fromScale(target.width() / drawing.size.width(),
                                                         target.height() / drawing.size.height()) *
                                   QTransform::fromTranslate(target.left(), target.top());
    const QTransform sheetToPage = sheetToBase * base;
    painter.fillRect(target, Qt::white);
    drawPictures(painter, drawing, sheetToPage);

    painter.setTransform(sheetToPage);
    for (const SheetFill& fill : drawing.fills) painter.fillPath(fill.area, fill.colour);

    // The pen's width counts in the painter's own units, not in stretched sheet units.
    painter.setTransform(base);
    for (const SheetLine& line : drawing.lines) {
        painter.setPen(linePen(line.kind, lineWidth));
        painter.drawLine(sheetToBase.map(line.line));
    }
    painter.setPen(Qt::NoPen);
    drawTexts(painter, drawing, sheetToBase, lineWidth / kSharpLineTwips);
    painter.restore();
}

}  // namespace picturecraft::page
