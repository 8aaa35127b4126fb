#include "whirlfoldview.h"

#include <cmath>

#include <QBuffer>
#include <QImage>

#include "filebytes.h"
#include "renderer.h"
#include "whirlfold/core/ringmodel.h"

namespace picturecraft::cli {

namespace {

// A finite number spelled out in full ("0.25", "1e-1"), or nullopt.
std::optional<double> readNumber(const QByteArray& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value) || word.trimmed() != word) return std::nullopt;
    return value;
}

std::optional<int> readSide(const QByteArray& word) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < 1 || value > kMaxRingViewSide || word.startsWith('+')) return std::nullopt;
    return value;
}

}  // namespace

std::variant<WhirlfoldView, QByteArray> readWhirlfoldView(const WhirlfoldViewWords& words) {
    if (!words.view) return QByteArray("--size and --fold need --view");
    WhirlfoldView view;
    const std::optional<double> phase = readNumber(*words.view);
    if (!phase || *phase < 0 || *phase >= 1)
        return "unknown --view '" + *words.view + "' (a phase from 0 up to 1, not 1 itself)";
    view.phase = *phase;
    if (words.size) {
        const QByteArrayList sides = words.size->split('x');
        const std::optional<int> w = sides.size() == 2 ? readSide(sides[0]) : std::nullopt;
        const std::optional<int> h = sides.size() == 2 ? readSide(sides[1]) : std::nullopt;
        if (!w || !h)
            return "unknown --size '" + *words.size + "' (WxH, each from 1 to " +
                   QByteArray::number(kMaxRingViewSide) + ")";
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

std::optional<QByteArray> makeWhirlfoldViewFile(const whirlfold::SheetJob& job,
                                                const WhirlfoldView& view,
                                                const QByteArray& output) {
    const whirlfold::RingModel model = whirlfold::ringModelOf(job);
    const foldview::Scene scene = model.sceneAt(view.phase, view.fold);
    const QImage drawn = foldview::renderScene(
        scene, whirlfold::RingModel::topCameraFitting(scene, view.size), view.size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!drawn.save(&buffer, "PNG")) return "cannot write the view '" + output + "'";
    if (const int error = writeFileBytes(output, png))
        return "cannot write the view '" + output + "': " + describeError(error);
    return std::nullopt;
}

QString WhirlfoldViewUsage() {
    return QStringLiteral(
        "\nusage: picturecraft whirlfold --view PHASE [--size WxH] [--fold F]\n"
        "                              [--fit wide|zoom|none] -o VIEW.png PIC1 PIC2 PIC3 PIC4\n\n"
        "Draws the ring folded from the sheet as a PNG picture VIEW.png instead, seen from\n"
        "above along its axis.\n\n"
        "  --view PHASE  the ring's turn, from 0 up to 1: at 0, 0.25, 0.5 and 0.75 pictures\n"
        "                1, 2, 3 and 4 face up whole\n"
        "  --size WxH    the picture's size in pixels (default 800x600)\n"
        "  --fold F      the folding from the flat sheet (0) to the ring (1, default)\n");
}

}  // namespace picturecraft::cli
