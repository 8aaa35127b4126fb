/*
 * Writes sharp pages either as a multi-page PDF through cairo or as a single sheet as a layered
 * SVG. Both outputs use each page's DocumentPage, with sheetToPaper mapping drawing units onto its
 * sheet rectangle in millimetres. Both gather every picture piece as a PlacedSource into a
 * DocumentPictures store, so a picture shared by several pieces is embedded once and referred to
 * by number. Each page draws the white sheet, the clipped pictures and the fills in sheet units,
 * then the lines, texts and scale bar in paper millimetres. In the SVG, those lines are grouped
 * into one layer per line kind.
 */
#include "page/sharpdocument.h"

#include <list>
#include <map>
#include <memory>
#include <set>

#include <QXmlStreamWriter>

#include "page/cairolibrary.h"

namespace picturecraft::page {

namespace {

// PDF surfaces are sized in points, 72 to the inch; everything drawn is scaled from millimetres by
// this factor.
constexpr double kPointsPerMillimetre = 72.0 / kMillimetresPerInch;
// The stroke width, in paper millimetres, shared by the PDF and the SVG.
constexpr double kLineMillimetres = kSharpLineTwips / kTwipsPerMillimetre;

// Sheet units -> millimetres on the page.
QTransform sheetToPaper(const SheetDrawing& drawing, const DocumentPage& page) {
    // Scales x and y independently onto the sheet rectangle, then moves to its corner. For
    // example, a drawing 200 wide placed 180 mm wide at left 15 maps x = 100 to 105 mm.
    return QTransform::fromScale(page.sheet.width() / drawing.size.width(),
                                 page.sheet.height() / drawing.size.height()) *
           QTransform::fromTranslate(page.sheet.left(), page.sheet.top());
}

// Every piece of the page with the map from its source's pixels to millimetres on the paper.
void appendUses(std::vector<PlacedSource>& uses, const SharpPage& sheet, const DocumentPage& page) {
    const QTransform toPaper = sheetToPaper(sheet.drawing, page);
    // imageToSheet is applied first, then toPaper, so each use maps the piece's pixels straight to
    // paper millimetres.
    for (const SheetPicture& piece : sheet.drawing.pictures)
        uses.push_back({piece.source, piece.imageToSheet * toPaper});
}

// ---- PDF (cairo) ----

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    // cairo's write callback: appends each chunk of PDF output to the QByteArray passed as the
    // closure and always reports success.
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), int(length));
    return CAIRO_STATUS_SUCCESS;
}

cairo_matrix_t cairoMatrix(const QTransform& t) {
    cairo_matrix_t matrix;
    // cairo's xx, yx, xy, yy, x0, y0 order describes the same affine map as Qt's m11, m12, m21,
    // m22, dx, dy.
    cairo().matrix_init(&matrix, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
    return matrix;
}

void appendPath(cairo_t* cr, const QPainterPath& path) {
    // Discards any current path, so each call starts a fresh one.
    cairo().new_path(cr);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            cairo().move_to(cr, e.x, e.y);
        } else if (e.isLineTo()) {
            cairo().line_to(cr, e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            cairo().curve_to(cr, e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    // The path's Qt fill rule is carried over, so the following fill or clip treats overlaps the
    // same way Qt would.
    cairo().set_fill_rule(cr, path.fillRule() == Qt::OddEvenFill ? CAIRO_FILL_RULE_EVEN_ODD
                                                                 : CAIRO_FILL_RULE_WINDING);
}

// The pictures of one document as cairo surfaces: each stored picture once, over its stored
// pixels (no copy), carrying its JPEG bytes where it is stored as a JPEG. The surfaces live
// until the document is finished; the pixels and bytes they point at are the stored pictures'.
class CairoPictures {
  public:
    // Holds a reference only: the store must outlive this object, since the surfaces point into
    // its pixels and bytes.
    explicit CairoPictures(const DocumentPictures& stored) : stored_(stored) {}
    ~CairoPictures() {
        // Destroys each cached surface. In sharpPagesPdf this object is declared after the store,
        // so it is destroyed first, and only after the PDF surface has been finished.
        for (auto& [number, surface] : surfaces_) cairo().surface_destroy(surface);
    }

    // The surface of `source`'s stored picture and the map from its pixels to the source's;
    // null for a source with no pixels.
    std::pair<cairo_surface_t*, QTransform> surfaceOf(const PictureSource* source) {
        // Looks up by the source's address; the number identifies the stored picture and may be
        // shared by many sources.
        const DocumentPictures::Found found = stored_.find(source);
        if (!found.picture) return {nullptr, {}};
        // operator[] inserts a null entry on first sight, which is then filled, so each stored
        // picture number gets exactly one surface.
        cairo_surface_t*& surface = surfaces_[found.number];
        if (!surface) surface = madeSurface(*found.picture);
        return {surface, found.picture->toSource};
    }

  private:
    cairo_surface_t* madeSurface(const StoredPicture& picture) {
        const QImage& image = picture.pixels;
        // cairo reads the pixels of a source surface and never writes them.
        auto* pixels = const_cast<unsigned char*>(image.constBits());
        cairo_surface_t* surface = cairo().image_surface_create_for_data(
            pixels, CAIRO_FORMAT_RGB24, image.width(), image.height(), int(image.bytesPerLine()));
        // With JPEG data attached, cairo's PDF output can embed those bytes as they are instead of
        // re-encoding the pixels.
        if (!picture.jpegBytes.isEmpty())
            cairo().surface_set_mime_data(
                surface, CAIRO_MIME_TYPE_JPEG,
                reinterpret_cast<const unsigned char*>(picture.jpegBytes.constData()),
                static_cast<unsigned long>(picture.jpegBytes.size()), nullptr, nullptr);
        // The map already holds this surface's entry, so the first surface gets id 0. The unique
        // id lets cairo recognise a surface painted on several pages. The id is kept here because
        // cairo is given no destroy callback and keeps only the pointer.
        const QByteArray& id = keep("picturecraft-" + QByteArray::number(surfaces_.size() - 1));
        cairo().surface_set_mime_data(surface, CAIRO_MIME_TYPE_UNIQUE_ID,
                                      reinterpret_cast<const unsigned char*>(id.constData()),
                                      static_cast<unsigned long>(id.size()), nullptr, nullptr);
        return surface;
    }
    const QByteArray& keep(const QByteArray& bytes) {
        kept_.push_back(bytes);
        return kept_.back();
    }

    const DocumentPictures& stored_;
    std::map<int, cairo_surface_t*> surfaces_;
    // A list, because appending never moves its earlier elements, so the id bytes handed to cairo
    // stay where they are.
    std::list<QByteArray> kept_;
};

void setDashes(cairo_t* cr, LineKind kind, double width) {
    // The pattern comes in line widths and is scaled to lengths. An empty pattern turns dashing
    // off, and those solid lines get square caps that reach half a width past each end. Dashed
    // lines get butt caps so each dash keeps its exact length.
    std::vector<double> dashes = dashPattern(kind);
    for (double& dash : dashes) dash *= width;
    cairo().set_dash(cr, dashes.data(), int(dashes.size()), 0);
    cairo().set_line_cap(cr, dashes.empty() ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
}

void showText(cairo_t* cr, const QString& text, QPointF at, double height) {
    cairo().select_font_face(cr, kTextFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo().set_font_size(cr, height);
    cairo().move_to(cr, at.x(), at.y());
    // cairo takes the text as UTF-8.
    cairo().show_text(cr, text.toUtf8().constData());
}

// One page, in millimetres from the paper's corner.
void drawPdfPage(cairo_t* cr, const SharpPage& sheet, const DocumentPage& page,
                 CairoPictures& pictures) {
    const SheetDrawing& drawing = sheet.drawing;
    const QTransform toPaper = sheetToPaper(drawing, page);
    // The sheet area is painted white in paper millimetres, before the sheet transform is applied.
    cairo().set_source_rgb(cr, 1, 1, 1);
    cairo().rectangle(cr, page.sheet.x(), page.sheet.y(), page.sheet.width(), page.sheet.height());
    cairo().fill(cr);

    // The sheet transform applies only between this save and its restore. The lines and texts
    // drawn afterwards are mapped point by point instead, so their stroke width stays in paper
    // millimetres whatever the sheet's scale.
    cairo().save(cr);
    const cairo_matrix_t sheetMatrix = cairoMatrix(toPaper);
    cairo().transform(cr, &sheetMatrix);
    for (const SheetPicture& piece : drawing.pictures) {
        // The inner save and restore undo each piece's clip and image transform before the next
        // piece.
        cairo().save(cr);
        // The paper under a piece is painted white even when its source has no pixels.
        appendPath(cr, piece.paperUnder);
        cairo().set_source_rgb(cr, 1, 1, 1);
        cairo().fill(cr);
        const auto [surface, toSource] = pictures.surfaceOf(piece.source.get());
        if (surface) {
            appendPath(cr, piece.clip);
            cairo().clip(cr);
            // Stored pixels go first to the source's own pixels, then to sheet units.
            const cairo_matrix_t toSheet = cairoMatrix(toSource * piece.imageToSheet);
            cairo().transform(cr, &toSheet);
            cairo().set_source_surface(cr, surface, 0, 0);
            cairo().pattern_set_filter(cairo().get_source(cr), CAIRO_FILTER_GOOD);
            cairo().paint(cr);
        }
        cairo().restore(cr);
    }
    // Fills go over the pictures and are still in sheet units.
    for (const SheetFill& fill : drawing.fills) {
        appendPath(cr, fill.area);
        cairo().set_source_rgba(cr, fill.colour.redF(), fill.colour.greenF(), fill.colour.blueF(),
                                fill.colour.alphaF());
        cairo().fill(cr);
    }
    cairo().restore(cr);

    cairo().set_source_rgb(cr, 0, 0, 0);
    cairo().set_line_width(cr, kLineMillimetres);
    cairo().set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (const SheetLine& line : drawing.lines) {
        const QLineF onPaper = toPaper.map(line.line);
        setDashes(cr, line.kind, kLineMillimetres);
        cairo().move_to(cr, onPaper.x1(), onPaper.y1());
        cairo().line_to(cr, onPaper.x2(), onPaper.y2());
        cairo().stroke(cr);
    }
    for (const SheetText& text : drawing.texts)
        showText(cr, text.text, toPaper.map(text.at), text.height / kTwipsPerMillimetre);

    // The scale bar is already in paper millimetres, so it is drawn unmapped, styled as a cut
    // line.
    setDashes(cr, LineKind::Cut, kLineMillimetres);
    cairo().move_to(cr, page.scaleBar.x1(), page.scaleBar.y1());
    cairo().line_to(cr, page.scaleBar.x2(), page.scaleBar.y2());
    cairo().stroke(cr);
    showText(cr, scaleBarLabel(), page.scaleLabel, kScaleLabelMillimetres);
}

// ---- SVG (QXmlStreamWriter) ----

QString number(double value) {
    // Eight significant digits keep the SVG compact.
    return QString::number(value, 'g', 8);
}

QString matrixAttribute(const QTransform& t) {
    // SVG's matrix(a b c d e f) uses the same order as the cairo matrix above.
    return QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()),
             number(t.dy()));
}

QString pathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2 ").arg(number(e.x), number(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2 ").arg(number(e.x), number(e.y));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                          number(end.y));
            i += 2;
        }
    }
    // Drops the trailing space; an empty path gives an empty string.
    return d.trimmed();
}

// The bytes of blank comment written between two pictures of an SVG.
constexpr int kReaderCatchUp = 8192;

QString pictureId(int number) {
    // Numbers start from 1 in ids, so stored picture 0 is "picture1".
    return QStringLiteral("picture%1").arg(number + 1);
}

QString fillRule(const QPainterPath& path) {
    return path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                              : QStringLiteral("nonzero");
}

QString dashArray(LineKind kind) {
    QStringList lengths;
    // The same dash lengths as the PDF, in millimetres.
    for (double dash : dashPattern(kind)) lengths << number(dash * kLineMillimetres);
    return lengths.join(QLatin1Char(' '));
}

void writeLine(QXmlStreamWriter& xml, const QLineF& line, LineKind kind) {
    xml.writeEmptyElement(QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("d"), QStringLiteral("M%1 %2 L%3 %4")
                                                .arg(number(line.x1()), number(line.y1()),
                                                     number(line.x2()), number(line.y2())));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    xml.writeAttribute(QStringLiteral("stroke-width"), number(kLineMillimetres));
    const QString dashes = dashArray(kind);
    // Caps follow the same rule as the PDF: square for solid lines, butt for dashed ones.
    xml.writeAttribute(QStringLiteral("stroke-linecap"),
                       dashes.isEmpty() ? QStringLiteral("square") : QStringLiteral("butt"));
    if (!dashes.isEmpty()) xml.writeAttribute(QStringLiteral("stroke-dasharray"), dashes);
}

void writeText(QXmlStreamWriter& xml, const QString& text, QPointF at, double height) {
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), number(at.x()));
    xml.writeAttribute(QStringLiteral("y"), number(at.y()));
    xml.writeAttribute(QStringLiteral("font-family"), QString::fromLatin1(kTextFamily));
    xml.writeAttribute(QStringLiteral("font-size"), number(height));
    xml.writeCharacters(text);
    xml.writeEndElement();
}

void startLayer(QXmlStreamWriter& xml, const QString& id, const QString& label) {
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), id);
    // Inkscape shows a group with this mode as a separate layer.
    xml.writeAttribute(QStringLiteral("inkscape:groupmode"), QStringLiteral("layer"));
    xml.writeAttribute(QStringLiteral("inkscape:label"), label);
}

// The pictures (each stored picture once, as an <image> to be used by every piece) and the
// pieces' clips, in sheet units.
void writeDefinitions(QXmlStreamWriter& xml, const SheetDrawing& drawing,
                      const DocumentPictures& stored) {
    xml.writeStartElement(QStringLiteral("defs"));
    // Stored picture numbers already written; several pieces may share one picture, which is
    // embedded only once.
    std::set<int> written;
    for (const SheetPicture& piece : drawing.pictures) {
        const DocumentPictures::Found found = stored.find(piece.source.get());
        if (!found.picture || !written.insert(found.number).second) continue;
        // A reader that streams the file (libxml2) lets go of what it has read only when it has
        // caught up with its read-ahead (4 KB); pictures back to back never let it, and their
        // sum passes its 10 MB lookup limit. A blank comment between them lets it catch up.
        if (written.size() > 1) xml.writeComment(QString(kReaderCatchUp, QLatin1Char(' ')));
        const StoredPicture& picture = *found.picture;
        xml.writeEmptyElement(QStringLiteral("image"));
        xml.writeAttribute(QStringLiteral("id"), pictureId(found.number));
        xml.writeAttribute(QStringLiteral("width"), QString::number(picture.pixels.width()));
        xml.writeAttribute(QStringLiteral("height"), QString::number(picture.pixels.height()));
        // Pixel width and height with no aspect fitting, so each use's transform alone maps pixels
        // to sheet units.
        xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
        // The picture is embedded in the file as a base64 data URI with its stored MIME type.
        xml.writeAttribute(
            QStringLiteral("xlink:href"),
            QStringLiteral("data:%1;base64,").arg(QString::fromLatin1(picture.mimeType())) +
                QString::fromLatin1(picture.bytes().toBase64()));
    }
    // One clip per piece, numbered from 1 in the same order writePictureLayer refers to them.
    // userSpaceOnUse puts the clip in the sheet units of the group that uses it.
    for (size_t i = 0; i < drawing.pictures.size(); ++i) {
        xml.writeStartElement(QStringLiteral("clipPath"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("clip%1").arg(i + 1));
        xml.writeAttribute(QStringLiteral("clipPathUnits"), QStringLiteral("userSpaceOnUse"));
        xml.writeEmptyElement(QStringLiteral("path"));
        const QPainterPath& clip = drawing.pictures[i].clip;
        xml.writeAttribute(QStringLiteral("d"), pathData(clip));
        xml.writeAttribute(QStringLiteral("clip-rule"), fillRule(clip));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void writeFilledPath(QXmlStreamWriter& xml, const QPainterPath& path, const QColor& colour) {
    xml.writeEmptyElement(QStringLiteral("path"));
    xml.writeAttribute(QStringLiteral("d"), pathData(path));
    xml.writeAttribute(QStringLiteral("fill"), colour.name(QColor::HexRgb));
    // fill-opacity is written only for colours that are not fully opaque.
    if (colour.alpha() != 255)
        xml.writeAttribute(QStringLiteral("fill-opacity"), number(colour.alphaF()));
    xml.writeAttribute(QStringLiteral("fill-rule"), fillRule(path));
}

void writePictureLayer(QXmlStreamWriter& xml, const SheetDrawing& drawing, const DocumentPage& page,
                       const DocumentPictures& stored, const QString& label) {
    startLayer(xml, QStringLiteral("picture"), label);
    xml.writeEmptyElement(QStringLiteral("rect"));
    xml.writeAttribute(QStringLiteral("x"), number(page.sheet.x()));
    xml.writeAttribute(QStringLiteral("y"), number(page.sheet.y()));
    xml.writeAttribute(QStringLiteral("width"), number(page.sheet.width()));
    xml.writeAttribute(QStringLiteral("height"), number(page.sheet.height()));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ffffff"));

    xml.writeStartElement(QStringLiteral("g"));
    // Pictures and fills are drawn inside this group in sheet units; the group's transform maps
    // them onto the paper.
    xml.writeAttribute(QStringLiteral("transform"), matrixAttribute(sheetToPaper(drawing, page)));
    for (size_t i = 0; i < drawing.pictures.size(); ++i) {
        const SheetPicture& piece = drawing.pictures[i];
        // The paper under a piece is painted white even when its source has no pixels, as in the
        // PDF.
        if (!piece.paperUnder.isEmpty()) writeFilledPath(xml, piece.paperUnder, Qt::white);
        const DocumentPictures::Found found = stored.find(piece.source.get());
        // A piece with no stored picture gets no use element, though its clip is still defined.
        if (!found.picture) continue;
        xml.writeStartElement(QStringLiteral("g"));
        xml.writeAttribute(QStringLiteral("clip-path"), QStringLiteral("url(#clip%1)").arg(i + 1));
        xml.writeEmptyElement(QStringLiteral("use"));
        xml.writeAttribute(QStringLiteral("xlink:href"),
                           QLatin1Char('#') + pictureId(found.number));
        xml.writeAttribute(QStringLiteral("transform"),
                           matrixAttribute(found.picture->toSource * piece.imageToSheet));
        xml.writeEndElement();
    }
    for (const SheetFill& fill : drawing.fills) writeFilledPath(xml, fill.area, fill.colour);
    xml.writeEndElement();

    // Texts and the scale bar sit outside the sheet group, mapped point by point, so their sizes
    // stay in paper millimetres.
    const QTransform toPaper = sheetToPaper(drawing, page);
    for (const SheetText& text : drawing.texts)
        writeText(xml, text.text, toPaper.map(text.at), text.height / kTwipsPerMillimetre);
    writeLine(xml, page.scaleBar, LineKind::Cut);
    writeText(xml, scaleBarLabel(), page.scaleLabel, kScaleLabelMillimetres);
    xml.writeEndElement();
}

struct LineLayer {
    LineKind kind;
    const char* id;
};
// Layers are written in this order, one per kind; a line whose kind is none of these four goes in
// no layer.
constexpr LineLayer kLineLayers[] = {{LineKind::Cut, "cut"},
                                     {LineKind::Mountain, "mountain"},
                                     {LineKind::Valley, "valley"},
                                     {LineKind::BothWays, "bothways"}};

}  // namespace

QByteArray sharpPagesPdf(const SharpPages& pages, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation) {
    // Without pages or without cairo the result is empty, just as it is after a drawing failure.
    if (pages.empty() || !cairoAvailable()) return {};
    QByteArray bytes;
    std::vector<PlacedSource> uses;
    // A first pass gathers the pieces of every page, so a picture shared across pages is stored
    // once for the whole document.
    for (const SharpPage& sheet : pages)
        appendUses(uses, sheet, documentPage(sheet, placement, paper, orientation));
    const DocumentPictures stored(uses, {});
    // Declared after the store, so it is destroyed first, while the pixels it points at still
    // exist.
    CairoPictures pictures(stored);
    // The PDF surface takes its page size from the first page's paper.
    const QSizeF paperSize = documentPage(pages.front(), placement, paper, orientation).paper;
    cairo_surface_t* pdf = cairo().pdf_surface_create_for_stream(
        appendToBytes, &bytes, paperSize.width() * kPointsPerMillimetre,
        paperSize.height() * kPointsPerMillimetre);
    cairo().pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "picturecraft");
    cairo_t* cr = cairo().create(pdf);
    for (const SharpPage& sheet : pages) {
        cairo().save(cr);
        // From here on, every unit is a millimetre.
        cairo().scale(cr, kPointsPerMillimetre, kPointsPerMillimetre);
        drawPdfPage(cr, sheet, documentPage(sheet, placement, paper, orientation), pictures);
        // The scale is undone before show_page, so each page starts from the same state.
        cairo().restore(cr);
        cairo().show_page(cr);
    }
    // cairo keeps its first error on the context; it is read before the context is destroyed.
    const bool drawn = cairo().status(cr) == CAIRO_STATUS_SUCCESS;
    cairo().destroy(cr);
    // Finishing writes the rest of the PDF through appendToBytes, so its status is read only
    // afterwards.
    cairo().surface_finish(pdf);
    const bool finished = cairo().surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo().surface_destroy(pdf);
    // Any drawing or writing error gives empty bytes, never a partial file.
    if (!drawn || !finished) return {};
    return bytes;
}

QByteArray sharpSheetSvg(const SharpPage& sheet, PagePlacement placement, const Paper& paper,
                         PaperOrientation orientation, const LayerLabels& labels) {
    const DocumentPage page = documentPage(sheet, placement, paper, orientation);
    const SheetDrawing& drawing = sheet.drawing;
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    xml.writeNamespace(QStringLiteral("http://www.inkscape.org/namespaces/inkscape"),
                       QStringLiteral("inkscape"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    // The width and height in millimetres match the viewBox numbers, so one user unit is one
    // millimetre.
    xml.writeAttribute(QStringLiteral("width"), number(page.paper.width()) + "mm");
    xml.writeAttribute(QStringLiteral("height"), number(page.paper.height()) + "mm");
    xml.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("0 0 %1 %2").arg(number(page.paper.width()), number(page.paper.height())));
    std::vector<PlacedSource> uses;
    appendUses(uses, sheet, page);
    const DocumentPictures stored(uses, {true, kMostSvgPictureBytes});
    writeDefinitions(xml, drawing, stored);
    writePictureLayer(xml, drawing, page, stored, labels.picture);
    const QTransform toPaper = sheetToPaper(drawing, page);
    for (const LineLayer& layer : kLineLayers) {
        startLayer(xml, QString::fromLatin1(layer.id), labels.of(layer.kind));
        for (const SheetLine& line : drawing.lines)
            if (line.kind == layer.kind) writeLine(xml, toPaper.map(line.line), line.kind);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace picturecraft::page
