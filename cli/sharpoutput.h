#pragma once

// The sharp outputs of `whirlfold` and `cubefold`: the kind of file by the output name's
// extension, the options that only a sharp output takes, and the file's bytes.
//
//   -o SHEET.pdf   pages of the chosen paper (--paper, --portrait), the sharp sheet first,
//                  centred at the size printing gives it, with a 5 cm scale bar
//   -o SHEET.svg   the sheet for a cutting machine: that page at true size, in layers
//   -o SHEET.png   the sharp sheet alone: its printed rectangle on that paper at --dpi N
//   -o anything else, .bmp included: the screen sheet as before, byte for byte; the sharp
//                  options are then usage errors

#include <optional>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QByteArrayList>

#include "cli/arguments.h"
#include "page/paper.h"
#include "page/sharppage.h"
#include "page/sheetstyle.h"

namespace picturecraft::cli {

enum class OutputKind { Bitmap, Pdf, Png, Svg };

// By the name's extension, in any case: ".pdf", ".png", ".svg", anything else a bitmap.
OutputKind outputKindOf(const QByteArray& name);

// The sharp options as given, not yet checked.
struct SharpOptions {
    std::optional<QByteArray> paper;
    bool portrait = false;
    std::optional<QByteArray> dpi;
    QByteArrayList given;  // the spellings used, in order
};

// A subcommand's option table with --paper, --portrait and --dpi added.
std::vector<OptionSpec> withSharpOptions(std::vector<OptionSpec> options);

// The option table of a sheet subcommand (whirlfold, cubefold): --fit, -o, the view's --view,
// --size and --fold, --place, and the sharp options.
const std::vector<OptionSpec>& sheetSubcommandOptions();

// Whether the argument is one of them.
bool isSharpOption(const Argument& arg);

// Takes one of them into `options`; the usage problem when its value is missing or it is
// given twice.
std::optional<QByteArray> takeSharpOption(const Argument& arg, SharpOptions& options);

// What a sharp output is made with.
struct SharpPlan {
    OutputKind kind = OutputKind::Bitmap;
    page::Paper paper = page::kPapers[0];
    page::PaperOrientation orientation = page::PaperOrientation::Landscape;
    int dpi = 300;
};

// The plan for `output`, or the usage problem: a sharp option with a bitmap output, a paper
// not among `papers` (the subcommand's program's, by their words), a --dpi that is not a whole
// number from 72 to 1200, or --dpi with a PDF or SVG. Without --paper the paper is `startingPaper`;
// without --portrait the page is landscape.
std::variant<SharpPlan, QByteArray> sharpPlanOf(const SharpOptions& options,
                                                const QByteArray& output,
                                                const std::vector<page::Paper>& papers,
                                                const page::Paper& startingPaper);

// The file's bytes for a PDF, PNG or SVG plan of a program's pages (page 1 the sheet), placed
// across the width as the sheets are printed; the SVG's layers named by `labels`. Empty when
// the file could not be made.
QByteArray sharpOutputBytes(const page::SharpPages& pages, const SharpPlan& plan,
                            const page::LayerLabels& labels);

// The help lines for the options, papers listed by their words as "a4|b5".
QString sharpOptionsHelp(const std::vector<page::Paper>& papers, const page::Paper& startingPaper);

}  // namespace picturecraft::cli
