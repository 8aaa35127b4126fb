#include "mainpicture.h"

#include <optional>

#include "picturefile.h"
#include "sheetlayout.h"

namespace picturecraft::cubefold {

MainPicture::MainPicture() : canvas_(makeMainCanvas()) {}

void MainPicture::draw(const QImage& picture, FitMode fit) {
    placed_ = {picture, drawMainPicture(picture, canvas_, fit)};
}

bool MainPicture::load(const QString& pictureFile, FitMode fit) {
    clear();
    const std::optional<QImage> picture = decodePictureFile(pictureFile);
    if (!picture) return false;
    draw(*picture, fit);
    return true;
}

void MainPicture::clear() {
    canvas_.clear();
    placed_ = {};
}

}  // namespace picturecraft::cubefold
