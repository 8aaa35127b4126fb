#include "page/storedpictures.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <QBuffer>
#include <QHash>

namespace picturecraft::page {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// A photograph shows more colours than this in the rows looked at...
constexpr std::size_t kPhotographColours = 1024;
// ...and fewer than this share of its pixels repeat their left neighbour's colour.
constexpr double kPhotographRepeats = 0.5;
// The rows looked at to tell a photograph from a drawing.
constexpr int kRowsLookedAt = 256;
// A reduction this close to the picture's own pixels is not worth a resampling.
constexpr double kReduceBelow = 0.95;

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage asRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

// The largest length one source pixel takes on the paper, in millimetres: the direction in
// which the picture is printed coarsest.
double coarsestPixelMillimetres(const QTransform& map) {
    const double a = map.m11(), b = map.m12(), c = map.m21(), d = map.m22();
    const double sum = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    const double root = std::sqrt(std::max(0.0, sum * sum / 4 - det * det));
    return std::sqrt(sum / 2 + root);
}

// The pixels per inch a picture is printed at where it is printed largest, the use that needs
// most of its pixels: over every use of the sources numbered `number`; 0 when none is printed.
double printedPpi(const std::vector<PlacedSource>& uses,
                  const std::vector<std::pair<const PictureSource*, int>>& numberOf, int number) {
    double ppi = 0;
    for (const PlacedSource& use : uses) {
        const bool ofNumber = std::any_of(numberOf.begin(), numberOf.end(), [&](const auto& entry) {
            return entry.first == use.source.get() && entry.second == number;
        });
        const double millimetres = coarsestPixelMillimetres(use.pixelsToMillimetres);
        if (!ofNumber || !(millimetres > 0)) continue;
        const double used = kMillimetresPerInch / millimetres;
        ppi = ppi > 0 ? std::min(ppi, used) : used;
    }
    return ppi;
}

// The picture at `ppi` where it prints at `printed` ppi, never above its own pixels.
StoredPicture reduced(const QImage& image, double printed, double ppi) {
    const double factor = printed > 0 ? std::min(1.0, ppi / printed) : 1.0;
    if (!(factor < kReduceBelow)) return {asRgb32(image), {}, {}, QTransform()};
    const QSize size(std::max(1, int(std::ceil(image.width() * factor))),
                     std::max(1, int(std::ceil(image.height() * factor))));
    return {asRgb32(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
            {},
            {},
            QTransform::fromScale(double(image.width()) / size.width(),
                                  double(image.height()) / size.height())};
}

StoredPicture asJpeg(const QImage& image, double printed, double ppi) {
    StoredPicture stored = reduced(image, printed, ppi);
    stored.jpegBytes = encoded(stored.pixels, "JPEG", kComputedJpegQuality);
    return stored;
}

StoredPicture storedOnce(const PictureSource& source, double printed, StoringNeeds needs) {
    StoredPicture stored;
    if (!source.jpegBytes.isEmpty()) {
        stored = {asRgb32(source.image), source.jpegBytes, {}, QTransform()};
    } else if (source.storeAsJpeg) {
        stored = {asRgb32(source.image),
                  encoded(source.image, "JPEG", kComputedJpegQuality),
                  {},
                  QTransform()};
    } else if (looksLikePhotograph(source.image)) {
        stored = asJpeg(source.image, printed, kMostStoredPpi);
    } else {
        stored = {asRgb32(source.image), {}, {}, QTransform()};
        if (needs.pngFiles) stored.pngBytes = encoded(source.image, "PNG");
    }
    for (double ppi = kReducedPpi;
         needs.mostBytes > 0 && stored.bytes().size() > needs.mostBytes && ppi >= 1; ppi /= 2)
        stored = asJpeg(source.image, printed > 0 ? printed : kMostStoredPpi, ppi);
    return stored;
}

// A hash of what makes two sources the same stored picture (the visible pixels only: never the
// padding at the ends of the rows, nor the unused bits of a picture of under 8 bits a pixel,
// whose pictures share the hash of their size).
size_t contentHash(const PictureSource& source) {
    if (!source.jpegBytes.isEmpty()) return qHash(source.jpegBytes);
    const QImage& image = source.image;
    size_t hash = qHash(image.width()) ^ qHash(image.height()) ^ qHash(int(image.format()));
    if (image.depth() % 8 != 0) return hash;
    const qsizetype rowBytes = qsizetype(image.width()) * (image.depth() / 8);
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), rowBytes, hash);
    return hash;
}

bool samePicture(const PictureSource& a, const PictureSource& b) {
    if (!a.jpegBytes.isEmpty() || !b.jpegBytes.isEmpty()) return a.jpegBytes == b.jpegBytes;
    return a.storeAsJpeg == b.storeAsJpeg && a.image == b.image;
}

}  // namespace

bool looksLikePhotograph(const QImage& image) {
    if (image.isNull() || image.width() < 2) return false;
    const QImage rgb = asRgb32(image);
    std::unordered_set<QRgb> colours;
    qint64 repeats = 0;
    qint64 looked = 0;
    const int step = std::max(1, rgb.height() / kRowsLookedAt);
    for (int y = 0; y < rgb.height(); y += step) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 1; x < rgb.width(); ++x) {
            const QRgb colour = row[x] & RGB_MASK;
            repeats += colour == (row[x - 1] & RGB_MASK);
            if (colours.size() <= kPhotographColours) colours.insert(colour);
        }
        looked += rgb.width() - 1;
    }
    return colours.size() > kPhotographColours && repeats < kPhotographRepeats * double(looked);
}

DocumentPictures::DocumentPictures(const std::vector<PlacedSource>& uses, StoringNeeds needs) {
    // Each source takes the number of the first equal one; each number is stored once, with
    // the pixels its largest use needs.
    std::vector<std::pair<size_t, const PictureSource*>> firsts;  // by number: hash, source
    for (const PlacedSource& use : uses) {
        const PictureSource* source = use.source.get();
        if (!source || source->image.isNull() || find(source).number >= 0) continue;
        const size_t hash = contentHash(*source);
        int number = 0;
        while (number < int(firsts.size()) &&
               !(firsts[size_t(number)].first == hash &&
                 samePicture(*firsts[size_t(number)].second, *source)))
            ++number;
        if (number == int(firsts.size())) firsts.emplace_back(hash, source);
        numberOf_.emplace_back(source, number);
    }
    for (int number = 0; number < int(firsts.size()); ++number)
        stored_.push_back(
            storedOnce(*firsts[size_t(number)].second, printedPpi(uses, numberOf_, number), needs));
}

DocumentPictures::Found DocumentPictures::find(const PictureSource* source) const {
    for (const auto& [known, number] : numberOf_)
        if (known == source)
            return {size_t(number) < stored_.size() ? &stored_[size_t(number)] : nullptr, number};
    return {};
}

}  // namespace picturecraft::page
