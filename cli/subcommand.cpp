/*
 * Builds the subcommand table in name order. Each entry has a help line, a usage text and a
 * runner; only twinlens adds a runner given standard output, which dispatch then calls.
 */
#include "cli/subcommand.h"

namespace picturecraft::cli {

std::vector<Subcommand> Subcommands() {
    return {
        {"cubefold", QStringLiteral("one picture to the cube-corner net sheet (973 x 637 bitmap)"),
         cubefoldUsage, runCubefold, nullptr},
        {"twinlens",
         QStringLiteral("make Twinlens's anaglyph from a left-eye and a right-eye photograph"),
         twinlensUsage, runTwinlens, runTwinlensWithOutput},
        {"whirlfold", QStringLiteral("the ring-of-tetrahedra sheet from four pictures"),
         whirlfoldUsage, runWhirlfold, nullptr},
    };
}

}  // namespace picturecraft::cli
