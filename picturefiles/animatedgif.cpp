#include "picturefiles/animatedgif.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gif_lib.h>

namespace picturecraft {

namespace {

constexpr int kMostColours = 256;
constexpr int kMostSide = 65535;  // a side, and a delay in hundredths

// giflib's output function: appends to the QByteArray the file was opened on.
int appendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// --- The palette ---------------------------------------------------------------------------

// The palette entry nearest a colour, searched for the centre of its cube of 4 x 4 x 4
// colours. For a frame of many pixels each cube's answer is remembered, so that a million
// pixels search the palette a few thousand times; for a small one remembering would cost more
// than it saves.
class NearestEntry {
  public:
    NearestEntry(const std::vector<GifColorType>& palette, size_t lookups)
        : palette_(palette), found_(lookups >= kCubes ? kCubes : 0, -1) {}

    int operator()(int red, int green, int blue) {
        if (found_.empty()) return search((red & ~3) + 2, (green & ~3) + 2, (blue & ~3) + 2);
        const size_t cube = size_t(red >> 2) << 12 | size_t(green >> 2) << 6 | size_t(blue >> 2);
        if (found_[cube] < 0)
            found_[cube] = std::int16_t(search((red & ~3) + 2, (green & ~3) + 2, (blue & ~3) + 2));
        return found_[cube];
    }

  private:
    int search(int red, int green, int blue) const {
        int best = 0;
        int bestDistance = INT32_MAX;
        for (size_t i = 0; i < palette_.size(); ++i) {
            const int dr = red - palette_[i].Red;
            const int dg = green - palette_[i].Green;
            const int db = blue - palette_[i].Blue;
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = int(i);
            }
        }
        return best;
    }

    static constexpr size_t kCubes = size_t(1) << 18;

    const std::vector<GifColorType>& palette_;
    std::vector<std::int16_t> found_;
};

// The frame's components apart, as giflib's median cut takes them.
struct Components {
    std::vector<GifByteType> red, green, blue;
};

Components componentsOf(const QImage& frame) {
    const auto count = size_t(frame.width()) * size_t(frame.height());
    Components parts{std::vector<GifByteType>(count), std::vector<GifByteType>(count),
                     std::vector<GifByteType>(count)};
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const size_t at = size_t(y) * size_t(frame.width()) + size_t(x);
            parts.red[at] = GifByteType(qRed(row[x]));
            parts.green[at] = GifByteType(qGreen(row[x]));
            parts.blue[at] = GifByteType(qBlue(row[x]));
        }
    }
    return parts;
}

// Each entry moved to the mean of the pixels that took it (`taken`, an entry a pixel); an
// entry no pixel took stays.
void moveToMeans(std::vector<GifColorType>& palette, const Components& parts,
                 const std::vector<GifByteType>& taken) {
    std::vector<std::array<std::uint64_t, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (size_t at = 0; at < taken.size(); ++at) {
        auto& sum = sums[std::min<size_t>(taken[at], sums.size() - 1)];
        sum[0] += parts.red[at];
        sum[1] += parts.green[at];
        sum[2] += parts.blue[at];
        sum[3] += 1;
    }
    for (size_t i = 0; i < palette.size(); ++i) {
        const auto& sum = sums[i];
        if (sum[3] == 0) continue;
        const auto mean = [&sum](int component) {
            return GifByteType((sum[size_t(component)] + sum[3] / 2) / sum[3]);
        };
        palette[i] = {mean(0), mean(1), mean(2)};
    }
}

// Rounds of moving every entry to the mean of the pixels nearest it, after the median cut.
constexpr int kPaletteRounds = 6;

// giflib's median cut over the frame's colours, then the entries moved towards the colours
// they stand for (k-means rounds): the cut counts colours in five bits a component and gives
// each box the plain mean of its colours, so its entries alone leave the darkest and lightest
// parts of a photograph grey.
std::vector<GifColorType> framePalette(const QImage& frame) {
    Components parts = componentsOf(frame);
    std::vector<GifByteType> taken(parts.red.size());
    int size = kMostColours;
    std::array<GifColorType, kMostColours> cut{};
    if (GifQuantizeBuffer(unsigned(frame.width()), unsigned(frame.height()), &size,
                          parts.red.data(), parts.green.data(), parts.blue.data(), taken.data(),
                          cut.data()) != GIF_OK)
        return {};
    std::vector<GifColorType> palette(cut.begin(), cut.begin() + size);
    moveToMeans(palette, parts, taken);
    for (int round = 0; round < kPaletteRounds; ++round) {
        NearestEntry nearest(palette, taken.size());
        for (size_t at = 0; at < taken.size(); ++at)
            taken[at] = GifByteType(nearest(parts.red[at], parts.green[at], parts.blue[at]));
        moveToMeans(palette, parts, taken);
    }
    return palette;
}

// --- Dithering -----------------------------------------------------------------------------

// The frame in palette entries, Floyd-Steinberg: each pixel's difference from its entry goes
// on to the pixels after it (7/16 right; 3/16, 5/16 and 1/16 on the row below).
std::vector<GifPixelType> ditheredFrame(const QImage& frame,
                                        const std::vector<GifColorType>& palette) {
    const int width = frame.width();
    std::vector<GifPixelType> entries(size_t(width) * size_t(frame.height()));
    NearestEntry nearest(palette, entries.size());
    // Sixteenths of a level still owed, per component, for this row and the next; one column
    // of slack at each end.
    std::vector<int> owed(size_t(width + 2) * 3, 0);
    std::vector<int> owedNext(owed.size(), 0);
    const auto divided = [](int sixteenths) {
        return (sixteenths + (sixteenths >= 0 ? 8 : -8)) / 16;
    };
    for (int y = 0; y < frame.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        std::fill(owedNext.begin(), owedNext.end(), 0);
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(x + 1) * 3;
            const int source[3] = {qRed(row[x]), qGreen(row[x]), qBlue(row[x])};
            int wanted[3];
            for (int c = 0; c < 3; ++c)
                wanted[c] = std::clamp(source[c] + divided(owed[at + size_t(c)]), 0, 255);
            const int entry = nearest(wanted[0], wanted[1], wanted[2]);
            entries[size_t(y) * size_t(width) + size_t(x)] = GifPixelType(entry);
            const GifColorType& shown = palette[size_t(entry)];
            const int got[3] = {shown.Red, shown.Green, shown.Blue};
            for (int c = 0; c < 3; ++c) {
                const int error = wanted[c] - got[c];
                owed[at + 3 + size_t(c)] += 7 * error;
                owedNext[at - 3 + size_t(c)] += 3 * error;
                owedNext[at + size_t(c)] += 5 * error;
                owedNext[at + 3 + size_t(c)] += error;
            }
        }
        std::swap(owed, owedNext);
    }
    return entries;
}

// --- The file ------------------------------------------------------------------------------

// The application extension that makes every viewer loop the frames for ever.
bool putLoopForEver(GifFileType* gif) {
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kForEver[] = {1, 0, 0};  // sub-block 1: loop count 0
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kForEver, kForEver) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

// One frame: its delay, then the picture in its own palette.
bool putFrame(GifFileType* gif, const QImage& frame, int delayHundredths) {
    const std::vector<GifColorType> palette = framePalette(frame);
    if (palette.empty()) return false;
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayHundredths;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = int(EGifGCBToExtension(&control, extension));
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) != GIF_OK) return false;
    // A colour map holds a power of two entries; those beyond the palette stay black, unused.
    std::vector<GifColorType> entries(size_t(1) << GifBitSize(int(palette.size())), GifColorType{});
    std::copy(palette.begin(), palette.end(), entries.begin());
    ColorMapObject* map = GifMakeMapObject(int(entries.size()), entries.data());
    if (map == nullptr) return false;
    const bool described =
        EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!described) return false;
    std::vector<GifPixelType> pixels = ditheredFrame(frame, palette);
    for (int y = 0; y < frame.height(); ++y)
        if (EGifPutLine(gif, pixels.data() + size_t(y) * size_t(frame.width()), frame.width()) !=
            GIF_OK)
            return false;
    return true;
}

bool framesFit(const QList<QImage>& frames) {
    if (frames.isEmpty()) return false;
    const QSize size = frames.first().size();
    if (size.isEmpty() || size.width() > kMostSide || size.height() > kMostSide) return false;
    return std::all_of(frames.begin(), frames.end(),
                       [size](const QImage& frame) { return frame.size() == size; });
}

}  // namespace

QByteArray animatedGifBytes(const QList<QImage>& frames, int delayMilliseconds) {
    if (!framesFit(frames)) return {};
    const int hundredths =
        std::min((std::max(kLeastGifDelay, delayMilliseconds) + kGifDelayStep / 2) / kGifDelayStep,
                 kMostSide);
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendBytes, &error);
    if (gif == nullptr) return {};
    EGifSetGifVersion(gif, true);
    const QSize size = frames.first().size();
    bool written = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr) == GIF_OK &&
                   putLoopForEver(gif);
    for (const QImage& frame : frames) {
        if (!written) break;
        written = putFrame(gif, frame.convertToFormat(QImage::Format_RGB32), hundredths);
    }
    if (EGifCloseFile(gif, &error) != GIF_OK) written = false;
    return written ? bytes : QByteArray();
}

}  // namespace picturecraft
