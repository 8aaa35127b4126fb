/*
 * Reads the command line's view words into a WhirlfoldView and draws that view of the folded ring
 * as a PNG file. readWhirlfoldView checks the phase itself and leaves the size and fold to
 * readSizeAndFold. makeWhirlfoldViewFile builds the ring model from the job and takes its scene at
 * the view's phase and fold. It frames that scene with the top camera for the view's size, renders
 * it and hands the picture to writeViewPng. whirlfoldViewUsage supplies the usage lines for these
 * options.
 */
#include "cli/whirlfoldview.h"

#include <QImage>

#include "cli/viewoptions.h"
#include "foldview/renderer.h"
#include "whirlfold/core/ringmodel.h"

namespace picturecraft::cli {

std::variant<WhirlfoldView, QByteArray> readWhirlfoldView(const ViewWords& words) {
    // This check comes first, so without --view no other word is read.
    if (!words.view) return QByteArray("--size and --fold need --view");
    WhirlfoldView view;
    const std::optional<double> phase = readViewNumber(*words.view);
    // The range is half open: 0 and 0.999 pass, while 1 and -0.1 are refused; a view that is not a
    // number gives nullopt and the same message.
    if (!phase || *phase < 0 || *phase >= 1)
        return "unknown --view '" + *words.view + "' (a phase from 0 up to 1, not 1 itself)";
    view.phase = *phase;
    if (auto mistake = readSizeAndFold(words.size, words.fold, view.size, view.fold))
        return *mistake;
    return view;
}

std::optional<QByteArray> makeWhirlfoldViewFile(const whirlfold::SheetJob& job,
                                                const WhirlfoldView& view,
                                                const QByteArray& output) {
    const whirlfold::RingModel model = whirlfold::ringModelOf(job);
    const foldview::Scene scene = model.sceneAt(view.phase, view.fold);
    // The camera is derived from the same scene and size that are rendered.
    const QImage drawn = foldview::renderScene(
        scene, whirlfold::RingModel::topCameraFitting(scene, view.size), view.size);
    return writeViewPng(drawn, output);
}

QString whirlfoldViewUsage() {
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
