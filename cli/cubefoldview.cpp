/*
 * Reads the --view words into a CubefoldView and draws the folded corner as a PNG.
 * readCubefoldView checks the words in order: --view present, then eye or turn:DEG, then size and
 * fold. makeCubefoldViewFile places the picture on the main canvas and builds the inside or
 * outside corner's scene at the asked folding. It renders that scene with the eye camera or the
 * turned camera.
 */
#include "cli/cubefoldview.h"

#include <cmath>

#include <QImage>

#include "cli/viewoptions.h"
#include "cubefold/core/cornermodel.h"
#include "cubefold/core/sheetlayout.h"
#include "foldview/renderer.h"
#include "picturefiles/filebytes.h"
#include "picturefiles/picturefile.h"

namespace picturecraft::cli {

std::variant<CubefoldView, QByteArray> readCubefoldView(const ViewWords& words) {
    // --size or --fold given without --view ends here, since the caller asks only when some view
    // word is present.
    if (!words.view) return QByteArray("--size and --fold need --view");
    CubefoldView view;
    // The eye view's size is the default, kept unless --size gives another.
    view.size = cubefold::CornerModel::eyeViewSize();
    const QByteArray& how = *words.view;
    if (how.startsWith("turn:")) {
        // The number follows the five characters "turn:"; "turn:-45" gives -45 degrees, while
        // "turn:400" is refused.
        const std::optional<double> degrees = readViewNumber(how.mid(5));
        if (!degrees || std::abs(*degrees) > 360)
            return "unknown --view '" + how + "' (eye or turn:DEG, DEG from -360 to 360)";
        view.fromEyePoint = false;
        view.turnDegrees = *degrees;
    } else if (how != "eye") {
        return "unknown --view '" + how + "' (eye or turn:DEG, DEG from -360 to 360)";
    }
    // Size and fold are read into the view's own fields; a mistake in either is returned as it
    // stands.
    if (auto mistake = readSizeAndFold(words.size, words.fold, view.size, view.fold))
        return *mistake;
    return view;
}

std::optional<QByteArray> makeCubefoldViewFile(const QByteArray& picture, cubefold::FitMode fit,
                                               const Placement& placement, const CubefoldView& view,
                                               const QByteArray& output) {
    const PictureFile file = readPictureFileBytes(picture);
    if (!file.read.ok())
        return "cannot read the picture '" + picture + "': the file " + describePictureFile(file);
    const Canvas mainCanvas = cubefold::makeMainCanvas();
    // The picture with its fit on the main canvas, the given placement over that fit and the
    // canvas's size.
    const PlacedPicture placed{
        file.read.picture,
        cubefold::mainPicturePlacement(file.read.picture.size(), mainCanvas, fit), placement,
        QSizeF(mainCanvas.width(), mainCanvas.height())};
    if (view.corner == cubefold::CornerKind::Outside) {
        const cubefold::OutsideCornerModel model(placed);
        const foldview::Scene scene = model.sceneTurned(0, view.fold);
        // The eye camera is fixed, while the turned camera is fitted to the scene, the angle and
        // the picture's size.
        const foldview::Camera camera =
            view.fromEyePoint
                ? cubefold::outsideEyeCamera()
                : cubefold::OutsideCornerModel::turnedCamera(scene, view.turnDegrees, view.size);
        // The rendered picture goes to writeViewPng, whose result is the failure line or nullopt.
        return writeViewPng(foldview::renderScene(scene, camera, view.size), output);
    }
    const foldview::Scene scene = cubefold::CornerModel(placed).sceneTurned(0, view.fold);
    const foldview::Camera camera =
        view.fromEyePoint ? cubefold::CornerModel::eyeCamera()
                          : cubefold::CornerModel::turnedCamera(scene, view.turnDegrees, view.size);
    return writeViewPng(foldview::renderScene(scene, camera, view.size), output);
}

QString cubefoldViewUsage() {
    return QStringLiteral(
        "\nusage: picturecraft cubefold --view eye|turn:DEG [--size WxH] [--fold F]\n"
        "                             [--corner inside|outside] [--fit contain|none]\n"
        "                             -o VIEW.png PIC\n\n"
        "Draws the corner folded from the sheet as a PNG picture VIEW.png instead.\n\n"
        "  --view eye       seen from the eye point the sheet was made for: the picture again\n"
        "  --view turn:DEG  seen from DEG degrees around the corner's vertical edge\n"
        "  --size WxH       the picture's size in pixels (default 1013x717, the main canvas)\n"
        "  --fold F         the folding from the flat sheet (0) to the corner (1, default)\n");
}

}  // namespace picturecraft::cli
