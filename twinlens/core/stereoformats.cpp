/*
 * Turns the two full-resolution views into the shareable stereo forms: one side-by-side image
 * encoded by the name, a multi-picture file of two JPEGs, or a two-frame wiggle GIF. The anaglyph
 * layout is not made here and gives empty bytes.
 */
#include "twinlens/core/stereoformats.h"

#include <algorithm>

#include <QPainter>

#include "picturefiles/animatedgif.h"
#include "picturefiles/stereofile.h"
#include "twinlens/core/pictureencoding.h"

namespace picturecraft::twinlens {

bool needsBothViews(StereoLayout layout) {
    return layout != StereoLayout::Anaglyph;
}

std::optional<StereoLayout> layoutOfName(const QString& name) {
    if (name.endsWith(QStringLiteral(".mpo"), Qt::CaseInsensitive))
        return StereoLayout::MultiPicture;
    if (name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive)) return StereoLayout::WiggleGif;
    return std::nullopt;
}

QImage sideBySide(const StereoViews& views, StereoLayout layout) {
    // Cross only swaps the order; each view keeps its own size. A 600 x 400 left view and a 600 x
    // 420 right view give 1200 x 420, with the shorter view's last 20 rows black.
    const QImage& first = layout == StereoLayout::Cross ? views.right : views.left;
    const QImage& second = layout == StereoLayout::Cross ? views.left : views.right;
    QImage both(first.width() + second.width(), std::max(first.height(), second.height()),
                QImage::Format_RGB32);
    // Filled black first, since drawImage leaves uncovered pixels as they are.
    both.fill(Qt::black);
    QPainter painter(&both);
    painter.drawImage(0, 0, first);
    painter.drawImage(first.width(), 0, second);
    return both;
}

QList<QImage> wiggleFrames(const StereoViews& views) {
    QList<QImage> frames;
    for (const QImage* view : {&views.left, &views.right})
        frames << (view->width() > kMostWiggleWidth
                       ? view->scaledToWidth(kMostWiggleWidth, Qt::SmoothTransformation)
                       : *view);
    return frames;
}

QByteArray encodeStereoViews(const StereoViews& views, StereoLayout layout, const QString& name,
                             int wiggleDelay) {
    switch (layout) {
        case StereoLayout::Parallel:
        case StereoLayout::Cross:
            return encodeByName(sideBySide(views, layout), name);
        case StereoLayout::MultiPicture: {
            const QByteArray left = encodeJpeg(views.left);
            const QByteArray right = encodeJpeg(views.right);
            // If either JPEG fails there is no file at all, rather than a one-view file.
            if (left.isEmpty() || right.isEmpty()) return {};
            return multiPictureBytes({left, right});
        }
        case StereoLayout::WiggleGif:
            return animatedGifBytes(wiggleFrames(views), wiggleDelay);
        case StereoLayout::Anaglyph:
            // Breaks to the empty result, so asking for the anaglyph here yields no bytes.
            break;
    }
    return {};
}

}  // namespace picturecraft::twinlens
