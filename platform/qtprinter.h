#pragma once

// QtPrinter: the Printer seam over a QPrinter (a real printer, or a PDF file in tests). The
// paper and orientation codes become Qt's page size and orientation by the paper table
// (page/paper.h).

#include <memory>

#include <QPainter>
#include <QPrinter>

#include "platform/platform.h"

namespace picturecraft {

class QtPrinter : public Printer {
  public:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    ~QtPrinter() override;

    void setPaperCode(int code) override;
    void setOrientationCode(int code) override;
    int pageWidthTwips() const override;
    int pageHeightTwips() const override;
    bool drawPicture(const QImage& picture, const QRectF& target) override;
    bool drawInTwips(const std::function<void(QPainter&)>& draw) override;
    QPointF printableCornerTwips() const override;
    bool newPage() override;
    bool endDocument() override;

    QPrinter& printer() { return *printer_; }

  private:
    bool beginIfNeeded();
    QSizeF paperMillimetres() const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace picturecraft
