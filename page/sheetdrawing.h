#pragma once

// A sharp sheet as one description that every device draws: the pictures, clipped, the paper
// left white, the glue areas, the lines with their kinds and the words on the sheet. The
// painter (screen print, PNG), the PDF writer and the SVG writer all read this one list, so the
// outputs cannot drift apart.
//
// Everything is in sheet units: the sheet canvas's raster pixels (square model: pixel (x, y)
// covers [x, x+1) x [y, y+1)), from the sheet's top-left corner. A device stretches `size`
// over the rectangle the sheet takes on its page; line widths and text sizes are in twips
// (1440 to the inch) so that they do not change with the sheet's scale.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <QTransform>

namespace picturecraft::page {

// What a line on the paper asks of the user. The kinds are told apart by their dash pattern,
// and a cutting machine reads them from separate layers.
enum class LineKind {
    Cut,       // solid: cut along it
    Mountain,  // dash-dot: fold away from you
    Valley,    // dashed: fold towards you
    BothWays,  // dotted: a hinge that turns both ways as the model moves
};

// A picture as the user gave it: the decoded pixels and, when it came from a JPEG file, that
// file's bytes, which a PDF or SVG embeds unchanged instead of encoding the pixels again.
struct PictureSource {
    QImage image;
    QByteArray jpegBytes;  // empty when the picture is not a JPEG file's own data
    // A photograph (a JPEG turned upright, a face warped from a JPEG): without jpegBytes a
    // document may store the pixels as a JPEG of high quality; otherwise losslessly.
    bool storeAsJpeg = false;
};

// One picture on the sheet: `source`'s pixels (square model) mapped by `imageToSheet`, shown
// only inside `clip` (sheet units), after `paperUnder` is filled white (a piece whose picture
// stops short of its clip shows paper there, not the piece drawn before it). Several pieces may
// share one source: a writer embeds it once.
struct SheetPicture {
    std::shared_ptr<const PictureSource> source;
    QTransform imageToSheet;
    QPainterPath clip;
    QPainterPath paperUnder;
};

struct SheetLine {
    QLineF line;  // sheet units
    LineKind kind = LineKind::Cut;
};

// A flat area of one colour: the paper left white between pictures, or a glue area's tint.
struct SheetFill {
    QPainterPath area;  // sheet units
    QColor colour;
};

// Words on the paper ("のりしろ", the legend's captions), `height` twips high, their baseline
// starting at `at`.
struct SheetText {
    QString text;
    QPointF at;  // sheet units
    double height = 0.0;
};

// The whole sheet, drawn in this order: white paper over `size`, pictures, fills, lines, texts.
struct SheetDrawing {
    QSizeF size;  // sheet units
    std::vector<SheetPicture> pictures;
    std::vector<SheetFill> fills;
    std::vector<SheetLine> lines;
    std::vector<SheetText> texts;
};

// The marks moved by `map` (an affine map between two sheet coordinates; text heights, in
// twips, stay), appended to `to`.
inline SheetLine mapped(const QTransform& map, const SheetLine& line) {
    return {map.map(line.line), line.kind};
}
inline SheetFill mapped(const QTransform& map, const SheetFill& fill) {
    return {map.map(fill.area), fill.colour};
}
inline SheetText mapped(const QTransform& map, const SheetText& text) {
    return {text.text, map.map(text.at), text.height};
}
template <typename Mark>
void appendMapped(std::vector<Mark>& to, const QTransform& map, const std::vector<Mark>& marks) {
    for (const Mark& mark : marks) to.push_back(mapped(map, mark));
}

}  // namespace picturecraft::page
