/*
 * Lays out the assembly-steps page as a SheetDrawing in millimetres. The area is split into a grid
 * whose column count depends only on the step count. Each cell gets the step's picture, scaled to
 * fit above a caption band, plus the step number near the picture's top-left corner and a caption
 * centred below it. stepPictureRect rebuilds the same grid from the area and count, so
 * assemblyPage and any other caller of it get the same picture rectangle for a given step.
 */
#include "page/assemblypage.h"

#include <algorithm>
#include <memory>

#include "page/legend.h"
#include "page/sheetstyle.h"

namespace picturecraft::page {

namespace {

// Between the cells, across and down.
constexpr double kCellGap = 6.0;
// The caption's band below a picture, in caption heights; the number's inset from the
// picture's corner, in millimetres.
constexpr double kCaptionBand = 2.0;
constexpr double kNumberInset = 1.5;

struct Grid {
    int columns;
    int rows;
    QSizeF cell;
};

Grid gridFor(QSizeF area, int count) {
    // Four steps or fewer take two columns, more take three; the rows come from a ceiling
    // division, with at least one row even for zero steps. For example, 5 steps over 277 x 190 mm
    // give 3 columns and (5+2)/3 = 2 rows, so each cell is (277 − 2·6)/3 ≈ 88.33 by (190 − 6)/2 =
    // 92.
    const int columns = count <= 4 ? 2 : 3;
    const int rows = std::max(1, (count + columns - 1) / columns);
    return {columns, rows,
            QSizeF((area.width() - (columns - 1) * kCellGap) / columns,
                   (area.height() - (rows - 1) * kCellGap) / rows)};
}

QRectF cellRect(const Grid& grid, int index) {
    // Indices run left to right, then down. On the 3-column grid above, index 4 is column 1, row
    // 1, with its cell origin at (88.33 + 6, 92 + 6) = (94.33, 98).
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    return {QPointF(column * (grid.cell.width() + kCellGap), row * (grid.cell.height() + kCellGap)),
            grid.cell};
}

double captionMillimetres() {
    // The caption's nominal height, converted from twips to the page's millimetres.
    return kStepCaptionTwips / kTwipsPerMillimetre;
}

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// The caption as large as kStepCaptionTwips allows within the cell's width, centred under
// the picture.
SheetText captionText(const QString& caption, const QRectF& cell, const QRectF& picture) {
    // The width per unit of height caps the caption height, so the whole line fits the cell's
    // width. For example, 20 half-width characters give 12 per unit; in an 88.33 mm cell the cap
    // is about 7.4 mm, so the nominal height wins. An empty caption has zero width and keeps the
    // nominal height.
    const double perHeight = estimatedTextWidth(caption, 1.0);
    const double height = perHeight > 0 ? std::min(captionMillimetres(), cell.width() / perHeight)
                                        : captionMillimetres();
    const double width = estimatedTextWidth(caption, height);
    // The baseline sits 1.2 caption heights below the picture, inside the band that
    // stepPictureRect leaves free.
    const QPointF at(cell.center().x() - width / 2, picture.bottom() + 1.2 * height);
    // The height goes back to twips, because SheetText heights are in twips.
    return {caption, at, height * kTwipsPerMillimetre};
}

}  // namespace

QRectF stepPictureRect(QSizeF area, int index, int count, QSizeF pictureSize) {
    const Grid grid = gridFor(area, count);
    const QRectF cell = cellRect(grid, index);
    // Keeps a band of kCaptionBand caption heights below the picture free for the caption.
    const QSizeF room(cell.width(), cell.height() - kCaptionBand * captionMillimetres());
    // An empty picture, or a cell too short for the band, gives a zero-size rectangle at the
    // cell's corner. assemblyPage then draws no picture there but still places the number and
    // caption from that point.
    if (pictureSize.isEmpty() || room.isEmpty()) return {cell.topLeft(), QSizeF()};
    const QSizeF fitted = pictureSize.scaled(room, Qt::KeepAspectRatio);
    // The fitted picture keeps its ratio, is centred across the cell and sits against the cell's
    // top.
    return {QPointF(cell.center().x() - fitted.width() / 2, cell.top()), fitted};
}

SheetDrawing assemblyPage(QSizeF area, const std::vector<AssemblyStep>& steps) {
    SheetDrawing page;
    page.size = area;
    const int count = int(steps.size());
    const Grid grid = gridFor(area, count);
    for (int i = 0; i < count; ++i) {
        const AssemblyStep& step = steps[size_t(i)];
        const QRectF cell = cellRect(grid, i);
        // This recomputes the same grid from the same area and count, so the rectangle matches the
        // cell found just above.
        const QRectF picture = stepPictureRect(area, i, count, QSizeF(step.picture.size()));
        if (!picture.isEmpty()) {
            // A rendering of the model, shaded: stored as a photograph is, compactly.
            auto source = std::make_shared<PictureSource>(PictureSource{step.picture, {}, true});
            // Scales pixels to millimetres, then moves to the picture's corner. Qt applies the
            // left factor first. For example, a 400-pixel-wide image shown 80 mm wide gets 0.2 mm
            // per pixel.
            const QTransform imageToPage =
                QTransform::fromScale(picture.width() / step.picture.width(),
                                      picture.height() / step.picture.height()) *
                QTransform::fromTranslate(picture.left(), picture.top());
            page.pictures.push_back(
                {std::move(source), imageToPage, rectPath(picture), rectPath(picture)});
        }
        // The number's baseline sits one number height plus the inset below the picture's top, so
        // the digits hang about the inset below the corner.
        const double number = kStepNumberTwips / kTwipsPerMillimetre;
        page.texts.push_back(
            {QString::number(i + 1),
             QPointF(picture.left() + kNumberInset, picture.top() + kNumberInset + number),
             kStepNumberTwips});
        page.texts.push_back(captionText(step.caption, cell, picture));
    }
    return page;
}

}  // namespace picturecraft::page
