#include "subcommand.h"

namespace picturecraft::cli {

std::vector<Subcommand> Subcommands() {
    return {
        {"cubefold", QStringLiteral("one picture to the cube-corner net sheet (973 x 637 bitmap)"),
         CubefoldUsage, RunCubefold, nullptr},
        {"twinlens",
         QStringLiteral("make Twinlens's anaglyph from a left-eye and a right-eye photograph"),
         TwinlensUsage, RunTwinlens, RunTwinlensWithOutput},
        {"whirlfold", QStringLiteral("the ring-of-tetrahedra sheet from four pictures"),
         WhirlfoldUsage, RunWhirlfold, nullptr},
    };
}

}  // namespace picturecraft::cli
