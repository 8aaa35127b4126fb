/*
 * Fits a photograph's ratio into the 4:3 thumbnail and channel boxes.
 */
#include "twinlens/core/slotfit.h"

namespace picturecraft::twinlens {

SlotFit fitSlot(double w, double h) {
    // 1280 x 853: 3840 >= 3412, so wide; channel 9600 x 6397.5.
    if (3.0 * w >= 4.0 * h) {
        return {QSizeF(kThumbnailWidth, kThumbnailWidth * h / w),
                QSizeF(kChannelWidth, kChannelWidth * h / w)};
    }
    return {QSizeF(kThumbnailHeight * w / h, kThumbnailHeight),
            QSizeF(kChannelHeight * w / h, kChannelHeight)};
}

}  // namespace picturecraft::twinlens
