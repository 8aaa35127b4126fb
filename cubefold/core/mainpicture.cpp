#include "cubefold/core/mainpicture.h"

#include "cubefold/core/sheetlayout.h"

namespace picturecraft::cubefold {

MainPicture::MainPicture() : canvas_(makeMainCanvas()) {}

void MainPicture::draw(const QImage& picture, FitMode fit) {
    placed_ = {picture, drawMainPicture(picture, canvas_, fit)};
}

void MainPicture::clear() {
    canvas_.clear();
    placed_ = {};
}

}  // namespace picturecraft::cubefold
