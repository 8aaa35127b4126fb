#include "platform/qtprinter.h"

#include <cmath>

#include <QPageLayout>

#include "page/paper.h"

namespace picturecraft {

namespace {
constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerInch = 1440.0;
}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

QtPrinter::~QtPrinter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

// The codes come from the paper table; a code it does not hold keeps the printer's paper.
void QtPrinter::setPaperCode(int code) {
    if (const auto paper = page::paperOfCode(code))
        printer_->setPageSize(QPageSize(paper->pageSize));
}

void QtPrinter::setOrientationCode(int code) {
    if (const auto orientation = page::orientationOfCode(code))
        printer_->setPageOrientation(page::pageLayoutOrientation(*orientation));
}

// Millimetres, not points: points are whole numbers in Qt's page sizes and lose up to 6 twips.
QSizeF QtPrinter::paperMillimetres() const {
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

int QtPrinter::pageWidthTwips() const {
    return static_cast<int>(
        std::lround(paperMillimetres().width() / kMillimetresPerInch * kTwipsPerInch));
}

int QtPrinter::pageHeightTwips() const {
    return static_cast<int>(
        std::lround(paperMillimetres().height() / kMillimetresPerInch * kTwipsPerInch));
}

bool QtPrinter::beginIfNeeded() {
    if (painter_ && painter_->isActive()) return true;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) return false;
    // A printer that writes a file (PDF) keeps the pictures as they are, not recompressed with
    // losses: fold lines and photographs print as drawn.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    return true;
}

bool QtPrinter::drawPicture(const QImage& picture, const QRectF& target) {
    if (!beginIfNeeded()) return false;
    // The painter's origin is the printable area's top-left corner.
    const double scale = printer_->resolution() / kTwipsPerInch;
    const QRectF device(target.left() * scale, target.top() * scale, target.width() * scale,
                        target.height() * scale);
    painter_->drawImage(device, picture, QRectF(picture.rect()));
    return true;
}

bool QtPrinter::drawInTwips(const std::function<void(QPainter&)>& draw) {
    if (!beginIfNeeded()) return false;
    painter_->save();
    const double scale = printer_->resolution() / kTwipsPerInch;
    painter_->scale(scale, scale);
    draw(*painter_);
    painter_->restore();
    return true;
}

QPointF QtPrinter::printableCornerTwips() const {
    // Millimetres, not points: points are whole numbers in Qt's page layouts.
    return printer_->pageLayout().paintRect(QPageLayout::Millimeter).topLeft() * (1440.0 / 25.4);
}

bool QtPrinter::newPage() {
    if (!beginIfNeeded()) return false;
    return printer_->newPage();
}

bool QtPrinter::endDocument() {
    if (!beginIfNeeded()) return false;
    return painter_->end();
}

}  // namespace picturecraft
