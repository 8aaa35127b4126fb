#pragma once

// `picturecraft whirlfold --view`: the folded ring drawn as a picture instead of the sheet.

#include <optional>
#include <variant>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "cli/viewoptions.h"
#include "whirlfold/core/sheetjob.h"

namespace picturecraft::cli {

// What to draw: the ring at `phase` (0 <= phase < 1), at folding stage `fold` (1 folded), seen
// from above along its axis, into a picture of `size` pixels.
struct WhirlfoldView {
    double phase = 0;
    double fold = 1;
    QSize size{800, 600};
};

// The view the words ask for, or the usage mistake: --size and --fold need --view, PHASE is a
// number from 0 up to (not including) 1, W and H whole numbers from 1 to kMaxViewSide
// (viewoptions.h), F from 0 to 1.
std::variant<WhirlfoldView, QByteArray> readWhirlfoldView(const ViewWords& words);

// Loads the job's pictures as the program does, draws the view and writes it as a PNG file
// under exactly the name `output`. nullopt when written; otherwise the line telling why, with
// nothing written.
std::optional<QByteArray> makeWhirlfoldViewFile(const whirlfold::SheetJob& job,
                                                const WhirlfoldView& view,
                                                const QByteArray& output);

// The lines the usage adds for the view.
QString whirlfoldViewUsage();

}  // namespace picturecraft::cli
