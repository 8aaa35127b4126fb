#include "cubefoldview.h"

#include <cmath>

#include <QBuffer>
#include <QImage>

#include "cubefold/core/cornermodel.h"
#include "cubefold/core/sheetlayout.h"
#include "filebytes.h"
#include "picturefile.h"
#include "renderer.h"

namespace picturecraft::cli {

namespace {

// A finite number spelled out in full ("40", "-12.5"), or nullopt.
std::optional<double> readNumber(const QByteArray& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value) || word.trimmed() != word) return std::nullopt;
    return value;
}

std::optional<int> readSide(const QByteArray& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 1 || value > kMaxViewSide || word.startsWith('+')) return std::nullopt;
    return value;
}

}  // namespace

std::variant<CubefoldView, QByteArray> readCubefoldView(const CubefoldViewWords& words) {
    if (!words.view) return QByteArray("--size and --fold need --view");
    CubefoldView view;
    view.size = cubefold::CornerModel::eyeViewSize();
    const QByteArray& how = *words.view;
    if (how.startsWith("turn:")) {
        const std::optional<double> degrees = readNumber(how.mid(5));
        if (!degrees || std::abs(*degrees) > 360)
            return "unknown --view '" + how + "' (eye or turn:DEG, DEG from -360 to 360)";
        view.turnDegrees = *degrees;
    } else if (how != "eye") {
        return "unknown --view '" + how + "' (eye or turn:DEG, DEG from -360 to 360)";
    }
    if (words.size) {
        const QByteArrayList sides = words.size->split('x');
        const std::optional<int> w = sides.size() == 2 ? readSide(sides[0]) : std::nullopt;
        const std::optional<int> h = sides.size() == 2 ? readSide(sides[1]) : std::nullopt;
        if (!w || !h)
            return "unknown --size '" + *words.size + "' (WxH, each from 1 to " +
                   QByteArray::number(kMaxViewSide) + ")";
        view.size = QSize(*w, *h);
    }
    if (words.fold) {
        const std::optional<double> fold = readNumber(*words.fold);
        if (!fold || *fold < 0 || *fold > 1)
            return "unknown --fold '" + *words.fold + "' (a number from 0 to 1)";
        view.fold = *fold;
    }
    return view;
}

std::optional<QByteArray> makeCubefoldViewFile(const QByteArray& picture, cubefold::FitMode fit,
                                               const CubefoldView& view, const QByteArray& output) {
    const PictureFile file = readPictureFileBytes(picture);
    if (!file.read.ok())
        return "cannot read the picture '" + picture + "': the file " + describePictureFile(file);
    const PlacedPicture placed{
        file.read.picture,
        cubefold::mainPicturePlacement(file.read.picture.size(), cubefold::makeMainCanvas(), fit)};
    foldview::Camera camera = cubefold::CornerModel::eyeCamera();
    camera.orbit(view.turnDegrees, 0);
    const QImage drawn = foldview::renderScene(
        cubefold::CornerModel(placed).sceneTurned(0, view.fold), camera, view.size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!drawn.save(&buffer, "PNG")) return "cannot write the view '" + output + "'";
    if (const int error = writeFileBytes(output, png))
        return "cannot write the view '" + output + "': " + describeError(error);
    return std::nullopt;
}

QString CubefoldViewUsage() {
    return QStringLiteral(
        "\nusage: picturecraft cubefold --view eye|turn:DEG [--size WxH] [--fold F]\n"
        "                             [--fit contain|none] -o VIEW.png PIC\n\n"
        "Draws the corner folded from the sheet as a PNG picture VIEW.png instead.\n\n"
        "  --view eye       seen from the eye point the sheet was made for: the picture again\n"
        "  --view turn:DEG  seen from DEG degrees around the corner's vertical edge\n"
        "  --size WxH       the picture's size in pixels (default 1013x717, the main canvas)\n"
        "  --fold F         the folding from the flat sheet (0) to the corner (1, default)\n");
}

}  // namespace picturecraft::cli
