/*
 * Turns a line kind into its dash pattern or its layer name, and picks the layer names for a
 * program. Cut breaks out of each switch to the shared return, so it and any unlisted kind get the
 * solid pattern or the cut label.
 */
#include "page/sheetstyle.h"

namespace picturecraft::page {

std::vector<double> dashPattern(LineKind kind) {
    switch (kind) {
        case LineKind::Mountain:
            return {12, 4, 1, 4};
        case LineKind::Valley:
            return {12, 6};
        case LineKind::BothWays:
            return {1, 4};
        case LineKind::Cut:
            break;
    }
    return {};
}

const QString& LayerLabels::of(LineKind kind) const {
    switch (kind) {
        case LineKind::Mountain:
            return mountain;
        case LineKind::Valley:
            return valley;
        case LineKind::BothWays:
            return bothWays;
        case LineKind::Cut:
            break;
    }
    return cut;
}

// Only Whirlfold gets hiragana; every other program gets kanji, both filling picture, cut,
// mountain, valley, bothWays in field order.
LayerLabels layerLabelsOf(Program program) {
    if (program == Program::Whirlfold)
        return {QStringLiteral("え"), QStringLiteral("きりとりせん"), QStringLiteral("やまおり"),
                QStringLiteral("たにおり"), QStringLiteral("りょうおり")};
    return {QStringLiteral("絵"), QStringLiteral("切り取り線"), QStringLiteral("山折り"),
            QStringLiteral("谷折り"), QStringLiteral("両折り")};
}

}  // namespace picturecraft::page
