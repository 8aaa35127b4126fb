/*
 * Decides the kind of output file by the extension of -o and, for PDF, PNG and SVG, turns the
 * sharp options into a plan and then into the file's bytes. A subcommand adds --paper, --portrait
 * and --dpi to its table with withSharpOptions. It passes each argument that isSharpOption accepts
 * to takeSharpOption, which gathers them into a SharpOptions. Once the output name is known it
 * calls sharpPlanOf, then hands the plan to sharpOutputBytes. Any other extension gives a bare
 * Bitmap plan, and any sharp option given with it becomes a usage error.
 */
#include "cli/sharpoutput.h"

#include "page/sharpdocument.h"

namespace picturecraft::cli {

namespace {

// Both bounds are inclusive; sharpPlanOf checks --dpi against them.
constexpr int kLowestDpi = 72;
constexpr int kHighestDpi = 1200;
// Used when --dpi is absent; it also applies to PDF and SVG plans, which are never given a --dpi
// of their own.
constexpr int kDefaultDpi = page::kSharpPngDpi;

}  // namespace

OutputKind outputKindOf(const QByteArray& name) {
    // Lowered first, so "S.PDF" is a PDF; only the final extension counts, so "x.pdf.bmp" is a
    // bitmap.
    const QByteArray lower = name.toLower();
    if (lower.endsWith(".pdf")) return OutputKind::Pdf;
    if (lower.endsWith(".png")) return OutputKind::Png;
    if (lower.endsWith(".svg")) return OutputKind::Svg;
    return OutputKind::Bitmap;
}

std::vector<OptionSpec> withSharpOptions(std::vector<OptionSpec> options) {
    // --portrait is declared like the argument tests' --swap, a flag without a value; --paper and
    // --dpi like their --fit, taking a joined or a separate value.
    options.push_back({QStringLiteral("paper"), {"--paper"}, true});
    options.push_back({QStringLiteral("portrait"), {"--portrait"}, false, true});
    options.push_back({QStringLiteral("dpi"), {"--dpi"}, true});
    return options;
}

const std::vector<OptionSpec>& sheetSubcommandOptions() {
    // Static, so the table is built once and every caller shares the same reference.
    static const std::vector<OptionSpec> kOptions = withSharpOptions({
        {QStringLiteral("fit"), {"--fit"}, true},
        {QStringLiteral("o"), {"-o"}, false},
        {QStringLiteral("view"), {"--view"}, true},
        {QStringLiteral("size"), {"--size"}, true},
        {QStringLiteral("fold"), {"--fold"}, true},
        {QStringLiteral("place"), {"--place"}, true},
    });
    return kOptions;
}

bool isSharpOption(const Argument& arg) {
    return arg.kind == Argument::Kind::Option &&
           (arg.option == u"paper" || arg.option == u"portrait" || arg.option == u"dpi");
}

std::optional<QByteArray> takeSharpOption(const Argument& arg, SharpOptions& options) {
    // Duplicates are caught by spelling before the value is looked at, e.g. "--dpi 300 --dpi 600"
    // gives "--dpi given twice".
    if (options.given.contains(arg.text)) return arg.text + " given twice";
    // Recorded even when the value turns out to be missing; sharpPlanOf later names the first
    // entry of this list.
    options.given << arg.text;
    if (arg.option == u"portrait") {
        options.portrait = true;
        return std::nullopt;
    }
    if (!arg.value) return arg.text + " needs a value";
    if (arg.option == u"paper")
        options.paper = *arg.value;
    else
        options.dpi = *arg.value;
    return std::nullopt;
}

std::variant<SharpPlan, QByteArray> sharpPlanOf(const SharpOptions& options,
                                                const QByteArray& output,
                                                const std::vector<page::Paper>& papers,
                                                const page::Paper& startingPaper) {
    SharpPlan plan;
    plan.kind = outputKindOf(output);
    if (plan.kind == OutputKind::Bitmap) {
        // The first sharp spelling given is named, e.g. "--dpi 300 -o s.bmp" gives "--dpi needs a
        // .pdf, .png or .svg output, not 's.bmp'".
        if (!options.given.isEmpty())
            return options.given.first() + " needs a .pdf, .png or .svg output, not '" + output +
                   "'";
        return plan;
    }
    // The subcommand's starting paper stands unless --paper names another from `papers`.
    plan.paper = startingPaper;
    if (options.paper) {
        const std::optional<page::Paper> paper = page::paperNamed(*options.paper, papers);
        if (!paper)
            return "unknown --paper '" + *options.paper + "' (" + page::paperWords(papers, ", ") +
                   ")";
        plan.paper = *paper;
    }
    plan.orientation =
        options.portrait ? page::PaperOrientation::Portrait : page::PaperOrientation::Landscape;
    plan.dpi = kDefaultDpi;
    if (options.dpi) {
        // The kind is checked before the number, so "--dpi x -o s.pdf" reports the kind, not the
        // value.
        if (plan.kind != OutputKind::Png) return QByteArray("--dpi is for a .png output only");
        bool ok = false;
        // toInt accepts only a whole number, so "2.5" or "300dpi" fails with the same message as
        // an out-of-range value.
        const int dpi = options.dpi->toInt(&ok);
        if (!ok || dpi < kLowestDpi || dpi > kHighestDpi)
            return "--dpi takes a whole number from 72 to 1200, not '" + *options.dpi + "'";
        plan.dpi = dpi;
    }
    return plan;
}

QByteArray sharpOutputBytes(const page::SharpPages& pages, const SharpPlan& plan,
                            const page::LayerLabels& labels) {
    constexpr page::PagePlacement kPlacement = page::PagePlacement::AcrossTheWidth;
    // With no pages the bytes are empty, the same result the header gives for a file that could
    // not be made.
    if (pages.empty()) return {};
    // Only the PDF takes every page; the SVG and the PNG are made from the first page, the sheet.
    if (plan.kind == OutputKind::Pdf)
        return page::sharpPagesPdf(pages, kPlacement, plan.paper, plan.orientation);
    if (plan.kind == OutputKind::Svg)
        return page::sharpSheetSvg(pages.front(), kPlacement, plan.paper, plan.orientation, labels);
    return page::sharpSheetPng(pages.front(), kPlacement, plan.paper, plan.orientation, plan.dpi);
}

// The paper words are joined by "|" and padded to 11 columns, so the description lines up with the
// other option lines.
QString sharpOptionsHelp(const std::vector<page::Paper>& papers, const page::Paper& startingPaper) {
    return QStringLiteral(
               "\nSharp output, chosen by the extension of -o:\n"
               "  -o SHEET.pdf    the sheet drawn from the original pictures, lines as vectors, "
               "centred\n                  on the page at the size printing gives it, with a 5 cm "
               "scale bar\n"
               "  -o SHEET.svg    the same page at true size for a cutting machine: the picture, "
               "the cut\n                  lines and each kind of fold in layers of their own\n"
               "  -o SHEET.png    the same sheet alone, its printed rectangle at --dpi\n"
               "  --paper %1  the paper (default %2)\n"
               "  --portrait      portrait paper (default landscape)\n"
               "  --dpi N         the PNG's resolution, 72 to 1200 (default 300)\n")
        .arg(QString::fromLatin1(page::paperWords(papers, "|")).leftJustified(11),
             QString::fromLatin1(startingPaper.word));
}

}  // namespace picturecraft::cli
