#pragma once

// Reading a GIF file whole with giflib's own decoder (DGifSlurp), for the tests and the fuzz
// targets that check what the GIF writer wrote: the frames, their colour maps and indices, the
// delays and the loop.

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>

namespace picturecraft::testing {

class ReadGif {
  public:
    // The whole file decoded, or null when giflib refuses it. `bytes` is copied.
    static std::unique_ptr<ReadGif> of(const QByteArray& bytes) {
        std::unique_ptr<ReadGif> read(new ReadGif(bytes));
        int error = 0;
        read->gif_.reset(DGifOpen(read.get(), readBytes, &error));
        if (!read->gif_ || DGifSlurp(read->gif_.get()) != GIF_OK) return nullptr;
        return read;
    }

    const GifFileType& file() const { return *gif_; }
    int frameCount() const { return gif_->ImageCount; }

    // Frame `index` in colours, each pixel through the colour map that applies to it (its own
    // or the file's); nullopt for an index beyond a colour map or no colour map at all.
    std::optional<QImage> colours(int index) const {
        const SavedImage& frame = gif_->SavedImages[index];
        const GifImageDesc& desc = frame.ImageDesc;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
        if (map == nullptr) return std::nullopt;
        QImage picture(desc.Width, desc.Height, QImage::Format_RGB32);
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const int entry = frame.RasterBits[y * desc.Width + x];
                if (entry >= map->ColorCount) return std::nullopt;
                const GifColorType& colour = map->Colors[entry];
                picture.setPixel(x, y, qRgb(colour.Red, colour.Green, colour.Blue));
            }
        return picture;
    }

    // Frame `index`'s delay in hundredths of a second; -1 without its control block.
    int delay(int index) const {
        GraphicsControlBlock control{};
        if (DGifSavedExtensionToGCB(gif_.get(), index, &control) != GIF_OK) return -1;
        return control.DelayTime;
    }

    // Whether the first frame carries the application extension that loops for ever.
    bool loopsForEver() const {
        const SavedImage& first = gif_->SavedImages[0];
        for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
            const ExtensionBlock& name = first.ExtensionBlocks[i];
            const ExtensionBlock& count = first.ExtensionBlocks[i + 1];
            if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
                std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && count.ByteCount == 3)
                return count.Bytes[0] == 1 && count.Bytes[1] == 0 && count.Bytes[2] == 0;
        }
        return false;
    }

  private:
    explicit ReadGif(const QByteArray& bytes) : bytes_(bytes) {}

    static int readBytes(GifFileType* gif, GifByteType* into, int length) {
        auto* read = static_cast<ReadGif*>(gif->UserData);
        const int taken = int(std::min<qsizetype>(length, read->bytes_.size() - read->at_));
        std::memcpy(into, read->bytes_.constData() + read->at_, size_t(taken));
        read->at_ += taken;
        return taken;
    }

    struct Closer {
        void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
    };

    QByteArray bytes_;
    qsizetype at_ = 0;
    std::unique_ptr<GifFileType, Closer> gif_;
};

}  // namespace picturecraft::testing
