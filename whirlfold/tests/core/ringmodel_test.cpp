// The ring as the preview and the command line get it: each face with its slot's picture (or
// plain paper for an empty slot), each picture upright at its quarter, the folding framed like
// the ring.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QPainter>
#include "foldview/renderer.h"
#include "whirlfold/core/foldedring.h"
#include "whirlfold/core/ringmodel.h"
#include "whirlfold/core/sheetjob.h"
#include "whirlfold/core/sheettransforms.h"
#include "whirlfold/tests/core/codedcanvases.h"

namespace picturecraft::whirlfold {
namespace {

// Slots 0, 1 and 3 hold their coded working canvas as the original, drawn over the whole
// canvas; slot 2 (picture 2, band 1) is empty.
struct Pictures {
    testing::CodedSlots working;
    Canvas sheet{1193, 497};
    std::array<PlacedPicture, 4> placed;

    Pictures() {
        for (size_t k = 0; k < 4; ++k) {
            if (k == 2) continue;
            const Canvas& canvas = *working.canvases[k];
            placed[k] = {canvas.picture(),
                         QRectF(0, 0, canvas.rasterWidth(), canvas.rasterHeight())};
        }
    }
    RingModel model() const { return RingModel(placed, sheetTriangles(working.view(), sheet)); }
};

TEST(RingModel, FacesShowTheirSlotsPictureOrPlainPaper) {
    const Pictures pictures;
    const foldview::Scene scene = pictures.model().sceneAt(0.3, 1);
    const std::vector<RingFace> faces = foldedRing(0.3);
    ASSERT_EQ(scene.faces.size(), faces.size());
    ASSERT_EQ(scene.textures.size(), size_t(3));
    constexpr int kSlotOfBand[] = {0, 2, 1, 3};
    for (size_t i = 0; i < faces.size(); ++i) {
        const int slot = kSlotOfBand[faces[i].band];
        const int texture = scene.faces[i].texture;
        if (slot == 2) {
            EXPECT_EQ(texture, -1) << "triangle " << i;
            continue;
        }
        ASSERT_GE(texture, 0) << "triangle " << i;
        EXPECT_EQ(scene.textures[size_t(texture)].pixel(5, 5) & 0xFFFFFFu,
                  testing::codedColour(slot, 5, 5))
            << "triangle " << i;
    }
}

// Seen from above, the picture's upward direction on every face in front points up the view
// (+y) at each quarter.
TEST(RingModel, EachPictureStandsUprightAtItsQuarter) {
    Pictures pictures;
    pictures.placed[2] = pictures.placed[0];
    const RingModel model = pictures.model();
    for (int k = 0; k < 4; ++k) {
        const foldview::Scene scene = model.sceneAt(k / 4.0, 1);
        const std::vector<RingFace> faces = foldedRing(k / 4.0);
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].band != k) continue;
            const foldview::FoldedFace& face = scene.faces[i];
            const QPointF a = face.texturePoints[1] - face.texturePoints[0];
            const QPointF b = face.texturePoints[2] - face.texturePoints[0];
            const double det = a.x() * b.y() - a.y() * b.x();
            // The view's x and y along the picture's (0, -1).
            const auto alongUp = [&](double p0, double p1, double p2) {
                return -(a.x() * (p2 - p0) - b.x() * (p1 - p0)) / det;
            };
            const auto& c = face.corners;
            const double x = alongUp(c[0].x, c[1].x, c[2].x);
            const double y = alongUp(c[0].y, c[1].y, c[2].y);
            EXPECT_LT(std::abs(std::atan2(x, y)), 10 * std::numbers::pi / 180)
                << "picture " << k + 1 << ", triangle " << i;
        }
    }
}

// The folding never reaches farther from the axis than the ring does at its widest, so the
// camera that frames the ring frames every stage.
TEST(RingModel, TheFoldingStaysWithinTheRingsReach) {
    const RingModel model = Pictures().model();
    double ringReach = 0;
    for (int i = 0; i < 64; ++i)
        for (const foldview::FoldedFace& face : model.sceneAt(i / 64.0, 1).faces)
            for (const foldview::Vec3& c : face.corners)
                ringReach = std::max(ringReach, std::hypot(c.x, c.y));
    for (const double fold : {0.0, 0.2, 0.5, 0.8, 0.99})
        for (const foldview::FoldedFace& face : model.sceneAt(0.3, fold).faces)
            for (const foldview::Vec3& c : face.corners)
                EXPECT_LE(std::hypot(c.x, c.y), ringReach + 0.01) << "fold " << fold;
}

constexpr QRgb kPlate = 0xFFE00000;

// A red plate of radius `radius` on white, `width` x 400, in the middle.
QImage plateOnWhite(int width, double radius) {
    QImage plate(width, 400, QImage::Format_RGB32);
    plate.fill(Qt::white);
    QPainter painter(&plate);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kPlate));
    painter.drawEllipse(QPointF(width / 2.0, 200), radius, radius);
    return plate;
}

// Where picture 1's red shows on the folded ring seen from above at its quarter.
QRect plateOnTheRing(const QImage& picture, FitMode mode, const Placement& placement = {}) {
    SheetJob job;
    job.picturesByNumber[0] = picture;
    job.placementsByNumber[0] = placement;
    job.fitMode = mode;
    const foldview::Scene scene = ringModelOf(job).sceneAt(0, 1);
    const QSize size(800, 600);
    const QImage view =
        foldview::renderScene(scene, RingModel::topCameraFitting(scene, size), size);
    QRect bounds;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QColor c = view.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// A round plate in picture 1, in either fit and from any shape of picture, is round on the
// folded ring seen from above: the fit keeps the picture's shape on the working canvas, and
// the ring shows the canvas unstretched.
TEST(RingModel, ARoundPictureStaysRoundOnTheFoldedRing) {
    for (const int width : {400, 560})
        for (const FitMode mode : {FitMode::Wide, FitMode::Zoom}) {
            const QRect plate = plateOnTheRing(plateOnWhite(width, 120), mode);
            ASSERT_GT(plate.height(), 40) << "mode " << int(mode) << ", width " << width;
            EXPECT_NEAR(double(plate.width()) / plate.height(), 1.0, 0.02)
                << "mode " << int(mode) << ", width " << width;
        }
}

// The ring shows each picture as the user placed it: zoomed, moved and turned. (The folded
// faces lean, so sizes and distances on the view only roughly follow the canvas's.)
TEST(RingModel, TheRingFollowsThePlacement) {
    const QImage plate = plateOnWhite(400, 60);
    const QRect fitted = plateOnTheRing(plate, FitMode::Wide);
    const QRect zoomed = plateOnTheRing(plate, FitMode::Wide, Placement{0, 0, 2, 0});
    EXPECT_GT(double(zoomed.width()) / fitted.width(), 1.7);
    EXPECT_LT(double(zoomed.width()) / fitted.width(), 2.6);
    EXPECT_NEAR(zoomed.center().x(), fitted.center().x(), 3);
    // Moved right by a tenth of the canvas: about a tenth of the hexagon's width on the ring
    // (the picture fits the canvas's width, the plate 120 of its 400 pixels).
    const QRect moved = plateOnTheRing(plate, FitMode::Wide, Placement{0.1, 0, 1, 0});
    const double tenth = 0.1 * fitted.width() * (400.0 / 120);
    EXPECT_GT(moved.center().x() - fitted.center().x(), 0.7 * tenth);
    EXPECT_LT(moved.center().x() - fitted.center().x(), 1.4 * tenth);
    EXPECT_NEAR(moved.center().y(), fitted.center().y(), 3);
    // A bar across the picture stands upright after a quarter turn.
    QImage bar(400, 400, QImage::Format_RGB32);
    bar.fill(Qt::white);
    QPainter(&bar).fillRect(QRect(40, 180, 320, 40), QColor::fromRgb(kPlate));
    const QRect lying = plateOnTheRing(bar, FitMode::Wide);
    const QRect standing = plateOnTheRing(bar, FitMode::Wide, Placement{0, 0, 1, 90});
    EXPECT_GT(lying.width(), 4 * lying.height());
    EXPECT_GT(standing.height(), 4 * standing.width());
}

}  // namespace
}  // namespace picturecraft::whirlfold
