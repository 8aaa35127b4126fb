#include "fuzz/fuzzentries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "canvas/canvas.h"
#include "canvas/numbers.h"
#include "cubefold/core/conversion.h"
#include "cubefold/core/mainpicture.h"
#include "picturefiles/animatedgif.h"
#include "picturefiles/picturefile.h"
#include "picturefiles/pictureformat.h"
#include "picturefiles/stereofile.h"
#include "testsupport/gifreading.h"
#include "twinlens/core/anaglyph.h"
#include "twinlens/core/autoalign.h"
#include "twinlens/core/pictureencoding.h"
#include "twinlens/core/stereoformats.h"
#include "whirlfold/core/pictureslots.h"
#include "whirlfold/core/sheetconversion.h"

namespace picturecraft::fuzz {

namespace {

// The bytes read front to back as small numbers; once they run out every number is 0, so any
// input, even an empty one, describes a whole run.
class ByteStream {
  public:
    explicit ByteStream(const QByteArray& bytes) : bytes_(bytes) {}

    // A number in 0 .. count - 1 from the next byte.
    int take(int count) {
        if (position_ >= bytes_.size()) return 0;
        return int(quint8(bytes_.at(position_++))) % count;
    }
    bool atEnd() const { return position_ >= bytes_.size(); }

    // A colour from one byte: few enough colours that equal pixels meet, distinct channels.
    QRgb takeColour() {
        const int value = take(256);
        return rgb(value & 0xE0, (value << 3) & 0xE0, (value << 6) & 0xC0);
    }

    CanvasEdge takeEdge() { return CanvasEdge(take(3)); }

  private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

std::string at(int x, int y) {
    return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The first pixel where two rasters differ, or nullopt when they are the same.
Finding compareRasters(const char* what, const Canvas& fast, const Canvas& literal) {
    if (fast.rasterWidth() != literal.rasterWidth() ||
        fast.rasterHeight() != literal.rasterHeight())
        return std::string(what) + ": the raster sizes differ";
    for (int y = 0; y < fast.rasterHeight(); ++y)
        for (int x = 0; x < fast.rasterWidth(); ++x)
            if (fast.pixel(x, y) != literal.pixel(x, y))
                return std::string(what) + ": the fast path and the literal one differ" + at(x, y);
    return std::nullopt;
}

// A canvas of the size and edge the bytes give, its raster painted from the bytes.
Canvas takeCanvas(ByteStream& stream, int largestSide) {
    const int width = stream.take(largestSide + 1);
    const int height = stream.take(largestSide + 1);
    Canvas canvas(width, height, CanvasUnit::Pixels, stream.takeEdge(), stream.takeColour());
    canvas.clear();
    for (int y = 0; y < canvas.rasterHeight(); ++y)
        for (int x = 0; x < canvas.rasterWidth(); ++x) canvas.setPixel(x, y, stream.takeColour());
    return canvas;
}

// A photograph of at most 8 x 8 pixels, or a null picture for a 0 side.
QImage takePicture(ByteStream& stream) {
    const int width = stream.take(9);
    const int height = stream.take(9);
    if (width == 0 || height == 0) return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, 0xFF000000u | stream.takeColour());
    return picture;
}

// The pictures decoded here stay small enough that one run takes milliseconds; the refusal of
// larger ones is the unit tests' business.
constexpr qint64 kMaxFuzzedPixels = qint64(1) << 22;

bool tooLargeToFuzz(const QByteArray& bytes) {
    const auto large = [](QSize size) {
        return size.isValid() && qint64(size.width()) * size.height() > kMaxFuzzedPixels;
    };
    if (large(announcedPictureSize(bytes))) return true;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader peek(&buffer);
    peek.setDecideFormatFromContent(true);
    return large(peek.size());
}

// Any JPEG frame header in the bytes (a stereo file holds several pictures) announcing more
// than kMaxFuzzedPixels. Entropy-coded data stuffs every 0xFF, so a match is a real marker or,
// rarely, a false alarm that only skips the input.
bool announcesLargeFrame(const QByteArray& bytes) {
    const auto at = [&bytes](qsizetype i) { return int(quint8(bytes.at(i))); };
    for (qsizetype i = 0; i + 8 < bytes.size(); ++i) {
        const int marker = at(i + 1);
        if (at(i) != 0xFF || marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 ||
            marker == 0xCC)
            continue;
        const qint64 height = at(i + 5) << 8 | at(i + 6);
        const qint64 width = at(i + 7) << 8 | at(i + 8);
        if (width * height > kMaxFuzzedPixels) return true;
    }
    return false;
}

bool isOpaque(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return true;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255) return false;
    return true;
}

Finding fitIntoEverySlot(const QImage& picture) {
    whirlfold::PictureSlots pictureSlots;
    for (const int slot : {0, 2}) pictureSlots.sizeForStartup(slot);
    const auto read = [&picture]() { return std::optional<QImage>(picture); };
    if (!pictureSlots.FillSlot(0, whirlfold::PictureSource::File, read, whirlfold::FitMode::Wide) ||
        !pictureSlots.FillSlot(2, whirlfold::PictureSource::Clipboard, read,
                               whirlfold::FitMode::Zoom))
        return "Whirlfold: a decoded picture did not fill its slot";

    cubefold::MainPicture mainPicture;
    mainPicture.draw(picture);

    twinlens::Anaglyph anaglyph;
    if (!anaglyph.loadPicture1(picture) || !anaglyph.PastePicture2(picture))
        return "Twinlens: a decoded picture did not fill its slot";
    return std::nullopt;
}

// Runs a Whirlfold conversion and names what it threw ("" for nothing).
std::string convertNamingThrow(void (*convert)(const whirlfold::WorkingCanvases&, Canvas&, Canvas&),
                               const whirlfold::WorkingCanvases& working, Canvas& sheet,
                               Canvas& backdrop) {
    try {
        convert(working, sheet, backdrop);
    } catch (const OverflowError&) {
        return "OverflowError";
    } catch (const std::domain_error&) {
        return "domain_error";
    }
    return "";
}

// A raster's pixel by raster index, 0 (black) outside it as Canvas::pixel answers; read
// from the scan line, since these checks visit every pixel of a 640 x 480 canvas.
QRgb rasterPixel(const Canvas& canvas, int x, int y) {
    if (!canvas.contains(x, y)) return 0;
    return reinterpret_cast<const QRgb*>(canvas.raster().constScanLine(y))[x] & 0xFFFFFFu;
}

// The composite of the colour method "そのまま" must be black XOR the left channel XOR the other
// channel, pixel for pixel; the other methods take their pixels from the photographs' views.
Finding checkComposite(const twinlens::Anaglyph& anaglyph, const Canvas& other) {
    if (anaglyph.method() != twinlens::ColourMethod::Colour) return std::nullopt;
    const Canvas& composite = anaglyph.composite();
    const Canvas& left = anaglyph.leftChannel();
    for (int y = 0; y < composite.rasterHeight(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(composite.raster().constScanLine(y));
        for (int x = 0; x < composite.rasterWidth(); ++x)
            if ((line[x] & 0xFFFFFFu) != (rasterPixel(left, x, y) ^ rasterPixel(other, x, y)))
                return "Twinlens: the composite is not left XOR right" + at(x, y);
    }
    return std::nullopt;
}

// The output must be the composite seen from the offsets of photograph 1.
Finding checkCrop(const twinlens::Anaglyph& anaglyph) {
    const int fromX = std::max(anaglyph.offsetX(), 0) / twinlens::kStep;
    const int fromY = std::max(anaglyph.offsetY(), 0) / twinlens::kStep;
    const Canvas& output = anaglyph.output();
    const Canvas& composite = anaglyph.composite();
    const int width = std::min(output.rasterWidth(), composite.rasterWidth() - fromX);
    const int height = std::min(output.rasterHeight(), composite.rasterHeight() - fromY);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rasterPixel(output, x, y) != rasterPixel(composite, x + fromX, y + fromY))
                return "Twinlens: the output is not the composite from the offsets" + at(x, y);
    return std::nullopt;
}

// The most operations one input runs: enough for a load of each slot, an alignment or a swap,
// a conversion and the crop.
constexpr int kTwinlensSteps = 6;

Finding twinlensStep(twinlens::Anaglyph& anaglyph, ByteStream& stream) {
    switch (stream.take(15)) {
        case 0:
            anaglyph.loadPicture1(takePicture(stream));
            break;
        case 1:
            anaglyph.loadPicture2(takePicture(stream));
            break;
        case 2:
            anaglyph.PastePicture1(takePicture(stream));
            break;
        case 3:
            anaglyph.PastePicture2(takePicture(stream));
            break;
        case 4:
            // Three glasses; the fourth value leaves them as they are.
            if (const int glasses = stream.take(4); glasses < 3)
                anaglyph.setGlasses(twinlens::Glasses(glasses));
            break;
        case 5: {
            const auto button = twinlens::ArrowButton(stream.take(9));
            const bool expected = anaglyph.canNudge(button);
            const bool taken = anaglyph.nudge(button);
            if (taken != expected) return "Twinlens: an arrow was taken against canNudge's answer";
            // An arrow not taken leaves the composite as it was, made from earlier channels.
            return taken ? checkComposite(anaglyph, anaglyph.rightChannel()) : std::nullopt;
        }
        case 6:
            anaglyph.convert(twinlens::Conversion::Both);
            return checkComposite(anaglyph, anaglyph.rightChannel());
        case 7:
            anaglyph.convert(twinlens::Conversion::LeftOnly);
            return checkComposite(anaglyph, anaglyph.spare());
        case 8:
            anaglyph.convert(twinlens::Conversion::RightOnly);
            break;
        case 9:
            anaglyph.clearSlot1();
            break;
        case 10:
            anaglyph.clearSlot2();
            break;
        case 12: {
            const auto method = twinlens::ColourMethod(stream.take(4));
            const bool refused = method == twinlens::ColourMethod::Dubois &&
                                 anaglyph.glasses() != twinlens::Glasses::RedCyan;
            if (anaglyph.setMethod(method) == refused)
                return "Twinlens: a colour method was taken or refused against the glasses";
            break;
        }
        case 13:
            anaglyph.swapPictures();
            break;
        case 14:
            if (anaglyph.alignAutomatically() == twinlens::Anaglyph::AlignOutcome::Aligned)
                return checkComposite(anaglyph, anaglyph.rightChannel());
            break;
        default:
            if (anaglyph.CropOutput()) return checkCrop(anaglyph);
            break;
    }
    return std::nullopt;
}

// --- Twinlens's pair measurement --------------------------------------------------------

enum class HostileKind { Noise, Flat, Stripes, Tiled, Line, Extreme, HandHeld };
constexpr int kHostileKinds = 7;
constexpr int kLargestAlignSide = 160;   // pixels: the pictures of the pair stay this small
constexpr int kLongestAlignSide = 4096;  // pixels: a line or an extreme picture's length

// Texture from a seed: blocks of `block` pixels, each a grey from a hash of its place.
QImage blocksPicture(QSize size, int block, unsigned seed) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const unsigned v = (unsigned(x / block) * 2654435761u) ^
                               (unsigned(y / block) * 2246822519u) ^ (seed * 3266489917u);
            const int level = int((v >> 13) & 0xFFu);
            row[x] = qRgb(level, level, level);
        }
    }
    return picture;
}

QImage hostilePicture(HostileKind kind, ByteStream& stream) {
    // Braced, so that the bytes are read in the order written.
    const QSize small{1 + stream.take(kLargestAlignSide), 1 + stream.take(kLargestAlignSide)};
    const unsigned seed = unsigned(stream.take(256));
    switch (kind) {
        case HostileKind::Noise:
            return blocksPicture(small, 1, seed);
        case HostileKind::Flat: {
            QImage flat(small, QImage::Format_RGB32);
            flat.fill(0xFF000000u | stream.takeColour());
            return flat;
        }
        case HostileKind::Stripes:
            return blocksPicture(small, 1 + stream.take(16), seed)
                .scaled(small.width(), 1)
                .scaled(small);
        case HostileKind::Tiled: {
            const QSize tileSize{8 + stream.take(24), 8 + stream.take(24)};
            const QImage tile = blocksPicture(tileSize, 2, seed);
            QImage tiled(small, QImage::Format_RGB32);
            for (int y = 0; y < small.height(); ++y)
                for (int x = 0; x < small.width(); ++x)
                    tiled.setPixel(x, y, tile.pixel(x % tile.width(), y % tile.height()));
            return tiled;
        }
        case HostileKind::Line:
        case HostileKind::Extreme: {
            const int length = 1 + stream.take(256) * kLongestAlignSide / 256;
            const int across = kind == HostileKind::Line ? 1 : 2 + stream.take(48);
            const bool wide = stream.take(2) == 1;
            const int block = 1 + stream.take(4);
            return blocksPicture(wide ? QSize(length, across) : QSize(across, length), block, seed);
        }
        case HostileKind::HandHeld:
            break;
    }
    return blocksPicture(small, 2 + stream.take(6), seed);
}

// Photograph 1 as a hand-held second shot sees it: turned, scaled and shifted a little.
QImage handHeldCopy(const QImage& photograph, ByteStream& stream) {
    QImage copy(photograph.size(), QImage::Format_RGB32);
    copy.fill(qRgb(128, 128, 128));
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double shiftX = stream.take(21) - 10;
    const double shiftY = stream.take(21) - 10;
    painter.translate(photograph.width() / 2.0 + shiftX, photograph.height() / 2.0 + shiftY);
    painter.rotate((stream.take(61) - 30) / 10.0);
    const double scale = 0.97 + stream.take(7) / 100.0;
    painter.scale(scale, scale);
    painter.drawImage(QPointF(-photograph.width() / 2.0, -photograph.height() / 2.0), photograph);
    return copy;
}

Finding checkMeasure(const twinlens::PairMeasure& measured, const QImage& photograph2,
                     QSizeF frame2) {
    if (measured.verdict != twinlens::PairVerdict::Decided) return std::nullopt;
    const QTransform& h = measured.straightening;
    const double numbers[] = {h.m11(),
                              h.m12(),
                              h.m13(),
                              h.m21(),
                              h.m22(),
                              h.m23(),
                              h.m31(),
                              h.m32(),
                              h.m33(),
                              measured.shift.x(),
                              measured.shift.y(),
                              measured.depth,
                              measured.straightened.percentile95};
    for (const double number : numbers)
        if (!std::isfinite(number))
            return "Twinlens: a decided pair has a number that is not finite";
    if (measured.depth < 0.0) return "Twinlens: a decided pair has a negative depth range";
    if (!measured.straightens && !h.isIdentity())
        return "Twinlens: a pair left as it is has a straightening";
    if (!h.isInvertible()) return "Twinlens: the straightening cannot be undone";
    if (!measured.straightens) return std::nullopt;
    const QTransform toFrame = QTransform::fromScale(frame2.width() / photograph2.width(),
                                                     frame2.height() / photograph2.height());
    const QImage straightened =
        twinlens::resampledPicture(photograph2, toFrame * h * toFrame.inverted());
    if (straightened.size() != photograph2.size())
        return "Twinlens: the straightened photograph 2 is not its own size";
    return std::nullopt;
}

}  // namespace

Finding fuzzTwinlensAlign(const QByteArray& bytes) {
    ByteStream stream(bytes);
    const auto kind1 = HostileKind(stream.take(kHostileKinds));
    const QImage photograph1 = hostilePicture(kind1, stream);
    const QImage photograph2 =
        kind1 == HostileKind::HandHeld
            ? handHeldCopy(photograph1, stream)
            : hostilePicture(HostileKind(stream.take(kHostileKinds)), stream);
    // The frames as the slots give them: at most 640 x 480, at the photographs' ratios.
    const auto frameOf = [](const QImage& picture) {
        return QSizeF(picture.size()).scaled(640.0, 480.0, Qt::KeepAspectRatio);
    };
    const twinlens::PairMeasure measured =
        twinlens::measurePair(photograph1, frameOf(photograph1), photograph2, frameOf(photograph2));
    return checkMeasure(measured, photograph2, frameOf(photograph2));
}

Finding fuzzPictureFit(const QByteArray& bytes) {
    if (tooLargeToFuzz(bytes)) return std::nullopt;
    const PictureRead read = readPictureBytes(bytes);
    if (!read.ok()) {
        if (!read.picture.isNull()) return "a refused picture came with pixels";
        return std::nullopt;
    }
    if (read.picture.isNull()) return "a read picture is null";
    if (!isOpaque(read.picture)) return "a read picture is not opaque";
    // A second decode meets other leftover memory: the pixels must not depend on it.
    if (readPictureBytes(bytes).picture != read.picture)
        return "the same bytes decoded twice gave different pixels";
    return fitIntoEverySlot(read.picture);
}

Finding fuzzStereoSplit(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    const auto kind = StereoKind(quint8(bytes.at(0)) % 3);
    const QByteArray file = bytes.mid(1);
    if (tooLargeToFuzz(file) || announcesLargeFrame(file)) return std::nullopt;
    const StereoRead read = splitStereoBytes(file, kind);
    if (!read.ok()) {
        if (!read.left.isNull() || !read.right.isNull())
            return "a refused stereo file came with views";
        return std::nullopt;
    }
    if (read.left.isNull() || read.right.isNull()) return "a split stereo file lacks a view";
    if (!isOpaque(read.left) || !isOpaque(read.right)) return "a stereo view is not opaque";
    const StereoRead again = splitStereoBytes(file, kind);
    if (again.left != read.left || again.right != read.right)
        return "the same stereo file split twice gave different views";
    return std::nullopt;
}

// A view of the size given, each pixel from one byte (few colours, as a drawing has) or from
// three (any colour, as a photograph has).
QImage takeView(ByteStream& stream, QSize size, bool anyColour) {
    QImage view(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb colour = anyColour
                                    ? rgb(stream.take(256), stream.take(256), stream.take(256))
                                    : stream.takeColour();
            view.setPixel(x, y, 0xFF000000u | colour);
        }
    return view;
}

// The multi-picture file of the views splits into exactly the views its JPEGs decode to.
Finding multiPictureRoundTrip(const twinlens::StereoViews& views) {
    const QByteArray file = twinlens::encodeStereoViews(views, twinlens::StereoLayout::MultiPicture,
                                                        QStringLiteral("pair.mpo"));
    if (file.isEmpty()) return "a stereo pair could not be written as a multi-picture file";
    const StereoRead read = splitStereoBytes(file, StereoKind::MultiPicture);
    if (!read.ok()) return "a written multi-picture file does not split into two views";
    if (read.left != readPictureBytes(twinlens::encodeJpeg(views.left)).picture ||
        read.right != readPictureBytes(twinlens::encodeJpeg(views.right)).picture)
        return "a written multi-picture file splits into other views than were written";
    return std::nullopt;
}

// The wiggle GIF decodes (giflib's reader) into two frames of the views' size, every pixel an
// entry of its frame's own palette, at the delay asked, looping for ever.
Finding wiggleGifDecodes(const twinlens::StereoViews& views, int delay) {
    const QByteArray gif = twinlens::encodeStereoViews(views, twinlens::StereoLayout::WiggleGif,
                                                       QStringLiteral("pair.gif"), delay);
    if (gif.isEmpty()) return "a stereo pair could not be written as a GIF";
    const std::unique_ptr<testing::ReadGif> read = testing::ReadGif::of(gif);
    if (!read) return "a written GIF does not decode";
    if (read->frameCount() != 2) return "a written wiggle GIF has other than two frames";
    if (!read->loopsForEver()) return "a written wiggle GIF does not loop";
    const int hundredths = (std::max(delay, kLeastGifDelay) + kGifDelayStep / 2) / kGifDelayStep;
    for (int frame = 0; frame < 2; ++frame) {
        if (read->file().SavedImages[frame].ImageDesc.ColorMap == nullptr)
            return "a wiggle GIF frame lacks its own palette";
        const std::optional<QImage> colours = read->colours(frame);
        if (!colours) return "a wiggle GIF frame points past its palette";
        if (colours->size() != views.left.size()) return "a wiggle GIF frame has another size";
        if (read->delay(frame) != hundredths) return "a wiggle GIF frame has another delay";
    }
    return std::nullopt;
}

Finding fuzzWhirlfoldSheet(const QByteArray& bytes) {
    ByteStream stream(bytes);
    std::array<Canvas, 4> canvases{takeCanvas(stream, 12), takeCanvas(stream, 12),
                                   takeCanvas(stream, 12), takeCanvas(stream, 12)};
    const whirlfold::WorkingCanvases working{&canvases[0], &canvases[1], &canvases[2],
                                             &canvases[3]};
    Canvas sheet = takeCanvas(stream, 40);
    Canvas backdrop = takeCanvas(stream, 48);
    Canvas literalSheet = sheet;
    Canvas literalBackdrop = backdrop;
    const std::string fastThrow =
        convertNamingThrow(whirlfold::convertSheet, working, sheet, backdrop);
    const std::string literalThrow =
        convertNamingThrow(whirlfold::convertSheetLiteral, working, literalSheet, literalBackdrop);
    if (fastThrow != literalThrow)
        return "Whirlfold: the fast conversion threw '" + fastThrow + "', the literal one '" +
               literalThrow + "'";
    if (!fastThrow.empty()) return std::nullopt;
    if (Finding finding = compareRasters("Whirlfold sheet", sheet, literalSheet)) return finding;
    return compareRasters("Whirlfold backdrop", backdrop, literalBackdrop);
}

Finding fuzzCubefoldSheet(const QByteArray& bytes) {
    ByteStream stream(bytes);
    cubefold::Conversion tables(cubefold::MappingPath::Table);
    for (int round = 0; round < 2; ++round) {
        const Canvas mainCanvas = takeCanvas(stream, 24);
        cubefold::SheetCanvases fast{
            {takeCanvas(stream, 16), takeCanvas(stream, 16), takeCanvas(stream, 16)},
            takeCanvas(stream, 48)};
        cubefold::SheetCanvases literal = fast;
        tables.run(mainCanvas, fast);
        cubefold::Conversion(cubefold::MappingPath::Literal).run(mainCanvas, literal);
        for (int face = 0; face < 3; ++face)
            if (Finding finding =
                    compareRasters("Cubefold face", fast.faces.at(face), literal.faces.at(face)))
                return finding;
        if (Finding finding = compareRasters("Cubefold sheet", fast.sheet, literal.sheet))
            return finding;
    }
    return std::nullopt;
}

constexpr double kFuzzLayoutScale = 0.1;

Finding fuzzTwinlensComposite(const QByteArray& bytes) {
    ByteStream stream(bytes);
    // A copy of one started anaglyph: its canvases are shared until a step paints them, so
    // each input pays only for the steps it takes. The anaglyph is laid out at a tenth of the
    // designed size, so that each step is a few passes over canvases of some 64 x 48 pixels:
    // the same operations, hundreds of inputs a second.
    static const twinlens::Anaglyph started(kFuzzLayoutScale);
    twinlens::Anaglyph anaglyph = started;
    for (int step = 0; step < kTwinlensSteps && !stream.atEnd(); ++step)
        if (Finding finding = twinlensStep(anaglyph, stream)) return finding;
    return std::nullopt;
}

Finding fuzzStereoWrite(const QByteArray& bytes) {
    ByteStream stream(bytes);
    const QSize size(1 + stream.take(24), 1 + stream.take(24));
    const int delay = stream.take(256) * 10;
    const bool anyColour = stream.take(2) == 1;
    twinlens::StereoViews views;
    views.left = takeView(stream, size, anyColour);
    views.right = takeView(stream, size, anyColour);
    if (Finding finding = multiPictureRoundTrip(views)) return finding;
    return wiggleGifDecodes(views, delay);
}

const std::vector<FuzzTarget>& fuzzTargets() {
    static const std::vector<FuzzTarget> kTargets = {
        {"picture_fit", fuzzPictureFit, 8192},
        {"whirlfold_sheet", fuzzWhirlfoldSheet, 2048},
        {"cubefold_sheet", fuzzCubefoldSheet, 4096},
        {"twinlens_composite", fuzzTwinlensComposite, 256},
        {"twinlens_align", fuzzTwinlensAlign, 64},
        {"stereo_split", fuzzStereoSplit, 16384},
        {"stereo_write", fuzzStereoWrite, 4096},
    };
    return kTargets;
}

const FuzzTarget* findFuzzTarget(const std::string& name) {
    for (const FuzzTarget& target : fuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}

}  // namespace picturecraft::fuzz
