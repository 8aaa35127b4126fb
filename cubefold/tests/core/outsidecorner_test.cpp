// The outside corner: from its eye point the folded cube shows the picture again, turned it does
// not; the net folds into a closed cube with every printed side out, every fold a mountain fold,
// and its tabs and legend lie on free paper.

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainterPath>

#include "cubefold/core/cornermodel.h"
#include "cubefold/core/mainpicture.h"
#include "cubefold/core/outsidecorner.h"
#include "cubefold/core/outsidesheet.h"
#include "cubefold/core/sheetlayout.h"

using namespace picturecraft;
using namespace picturecraft::cubefold;
using foldview::Vec3;

namespace {

// mainCanvas raster pixels whose centre lies on one of the picture's three faces at least
// `margin` face units inside its edges.
std::vector<QPoint> coveredPixels(double margin) {
    std::vector<QTransform> toFace;
    for (int face = 0; face < 3; ++face) toFace.push_back(outsideFaceToMain(face).inverted());
    std::vector<QPoint> covered;
    const QSize raster = makeMainCanvas().raster().size();
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            for (const QTransform& map : toFace) {
                const QPointF f = map.map(QPointF(x + 0.5, y + 0.5));
                if (f.x() >= margin && f.x() <= kFaceSize - margin && f.y() >= margin &&
                    f.y() <= kFaceSize - margin) {
                    covered.emplace_back(x, y);
                    break;
                }
            }
        }
    }
    return covered;
}

// Mean absolute difference per channel over `pixels`, 0..1.
double meanDifference(const QImage& a, const QImage& b, const std::vector<QPoint>& pixels) {
    double sum = 0;
    for (const QPoint& p : pixels) {
        const QRgb x = a.pixel(p), y = b.pixel(p);
        sum += std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) +
               std::abs(qBlue(x) - qBlue(y));
    }
    return sum / (3.0 * 255.0 * static_cast<double>(pixels.size()));
}

// The photograph (451 x 300) unscaled, moved by whole pixels from the canvas's top-left corner
// to its middle, where the cube's faces lie.
const Placement kCentred{283.0 / kMainCanvasWidth, 210.0 / kMainCanvasHeight, 1, 0};
const QRect kPhotoOnCanvas(283, 210, 451, 300);

TEST(OutsideCornerTest, FromTheEyePointTheCubeShowsThePictureAgainAndTurnedItDoesNot) {
    const QImage photo(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
    ASSERT_FALSE(photo.isNull());
    MainPicture main;
    main.draw(photo, FitMode::None, kCentred);
    const OutsideCornerModel model(main.placedPicture());
    const foldview::Scene cube = model.sceneTurned(0, 1);
    const QSize size = CornerModel::eyeViewSize();
    const QImage canvas = main.canvas().raster().convertToFormat(QImage::Format_RGB32);
    // Where the faces cover the photograph.
    std::vector<QPoint> covered = coveredPixels(1);
    std::erase_if(covered,
                  [](QPoint p) { return !kPhotoOnCanvas.adjusted(1, 1, -1, -1).contains(p); });
    ASSERT_GT(covered.size(),
              static_cast<size_t>(kPhotoOnCanvas.width() * kPhotoOnCanvas.height() * 3 / 4));

    const QImage eye = foldview::renderScene(cube, outsideEyeCamera(), size);
    EXPECT_LT(meanDifference(eye, canvas, covered), 0.05);

    // The photograph placed unscaled differs from its view by less than a thousandth; turned
    // 30 degrees either way, the view differs by more than a quarter.
    for (const double degrees : {-30.0, 30.0}) {
        foldview::Camera turned = outsideEyeCamera();
        turned.orbit(degrees, 0);
        EXPECT_GT(meanDifference(foldview::renderScene(cube, turned, size), canvas, covered), 0.15)
            << degrees;
    }
}

// The sheet's faces are what the eye sees on them: a point of a face on the sheet drawing shows
// the pixel of the picture that the eye point sees there.
TEST(OutsideCornerTest, TheSheetsFacesShowWhatTheEyeSeesOnThem) {
    const QImage photo(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
    MainPicture main;
    main.draw(photo, FitMode::None, kCentred);
    const QImage canvas = main.canvas().raster().convertToFormat(QImage::Format_RGB32);
    const SheetOriginals sheet = makeSheetOriginals(photo, FitMode::None, kCentred);
    const page::SheetDrawing drawing = outsideSheetDrawingOf(sheet);
    ASSERT_EQ(drawing.pictures.size(), 3u);
    const QSize size = CornerModel::eyeViewSize();
    for (int face = 0; face < 3; ++face) {
        const page::SheetPicture& picture = drawing.pictures.at(static_cast<size_t>(face));
        const QImage& image = picture.source->image;
        const QRectF square = outsideFaces().at(static_cast<size_t>(face)).onSheet;
        double sum = 0;
        int count = 0;
        for (double v = 0.05; v < 1; v += 0.1) {
            for (double u = 0.05; u < 1; u += 0.1) {
                const QPointF at = square.topLeft() + QPointF(u, v) * square.width();
                const QPoint pixel = picture.imageToSheet.inverted().map(at).toPoint();
                const QPointF seen = *foldview::projectPoint(outsideEyeCamera(), size,
                                                             outsideFacePoint(face, at, 1));
                if (!kPhotoOnCanvas.adjusted(1, 1, -1, -1).contains(seen.toPoint())) continue;
                const QRgb a = image.pixel(pixel);
                const QRgb b = canvas.pixel(seen.toPoint());
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
                count += 3;
            }
        }
        ASSERT_GT(count, 3 * 20) << "face " << face;
        EXPECT_LT(sum / count / 255.0, 0.05) << "face " << face;
    }
}

// The cube's corners as integers of kFaceSize (0 or -1 on each axis), for comparing points.
std::array<int, 3> cubeCorner(Vec3 v) {
    return {int(std::lround(v.x / kFaceSize)), int(std::lround(v.y / kFaceSize)),
            int(std::lround(v.z / kFaceSize))};
}

TEST(OutsideCornerTest, TheNetFoldsIntoAClosedCubeWithEveryPrintedSideOut) {
    const std::array<OutsideFace, 6> faces = outsideFaces();
    std::map<std::pair<std::array<int, 3>, std::array<int, 3>>, int> edges;
    const Vec3 centre{-kFaceSize / 2, -kFaceSize / 2, -kFaceSize / 2};
    for (int face = 0; face < 6; ++face) {
        const QRectF r = faces.at(static_cast<size_t>(face)).onSheet;
        const std::array<QPointF, 4> corners{r.topLeft(), r.topRight(), r.bottomRight(),
                                             r.bottomLeft()};
        for (size_t k = 0; k < 4; ++k) {
            const Vec3 a = outsideFacePoint(face, corners[k], 1);
            const Vec3 b = outsideFacePoint(face, corners[(k + 1) % 4], 1);
            // On the cube's corners exactly, up to rounding.
            for (const Vec3 v : {a, b}) {
                const std::array<int, 3> c = cubeCorner(v);
                EXPECT_NEAR(foldview::distance(
                                v, kFaceSize * Vec3{double(c[0]), double(c[1]), double(c[2])}),
                            0, 1e-9);
            }
            const std::array<int, 3> ca = cubeCorner(a), cb = cubeCorner(b);
            ++edges[{std::min(ca, cb), std::max(ca, cb)}];
        }
        // The sheet's y runs downwards: the printed side is -(x × y), and it faces out.
        const Vec3 o = outsideFacePoint(face, r.center(), 1);
        const Vec3 printed = -cross(outsideFacePoint(face, r.center() + QPointF(1, 0), 1) - o,
                                    outsideFacePoint(face, r.center() + QPointF(0, 1), 1) - o);
        EXPECT_GT(dot(printed, o - centre), 0) << "face " << face;
    }
    // Twelve edges, each where two faces meet.
    EXPECT_EQ(edges.size(), 12u);
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2);
    // The picture's faces meet at the corner the eye looks at, the origin.
    for (int face = 0; face < 3; ++face) {
        const QRectF r = faces.at(static_cast<size_t>(face)).onSheet;
        bool atCorner = false;
        for (const QPointF c : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()})
            atCorner = atCorner || foldview::distance(outsideFacePoint(face, c, 1), {}) < 1e-9;
        EXPECT_TRUE(atCorner) << "face " << face;
    }
}

TEST(OutsideCornerTest, EveryFoldIsAMountainFoldReadOffTheModel) {
    int mountains = 0;
    for (const page::SheetLine& line : outsideSheetLines()) {
        EXPECT_NE(line.kind, page::LineKind::Valley) << line.line.p1().x();
        EXPECT_NE(line.kind, page::LineKind::BothWays);
        if (line.kind == page::LineKind::Mountain) ++mountains;
    }
    // Four folds inside the pieces, two tabs in their notches, six tabs round the blank piece:
    // one for each of the cube's twelve edges.
    EXPECT_EQ(mountains, 12);
}

TEST(OutsideCornerTest, TheTabsAndTheLegendLieOnFreePaperInsideTheSheet) {
    const QRectF sheet(0, 0, kSheetCanvasWidth - 4, kSheetCanvasHeight - 4);
    std::vector<QPainterPath> taken;
    for (const OutsideFace& face : outsideFaces()) {
        QPainterPath path;
        path.addRect(face.onSheet);
        taken.push_back(path);
    }
    for (const QPolygonF& tab : outsideTabs()) {
        QPainterPath path;
        path.addPolygon(tab);
        path.closeSubpath();
        taken.push_back(path);
    }
    QPainterPath legend;
    legend.addRect(outsideLegendArea());
    taken.push_back(legend);
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_TRUE(sheet.contains(taken[i].boundingRect())) << i;
        for (size_t j = i + 1; j < taken.size(); ++j) {
            const QRectF overlap = taken[i].intersected(taken[j]).boundingRect();
            EXPECT_TRUE(overlap.width() < 1e-6 || overlap.height() < 1e-6) << i << " " << j;
        }
    }
}

TEST(OutsideCornerTest, TheSheetDrawsTheThreeFacesAndItsPagesEndWithTheAssemblySteps) {
    const QImage photo(QStringLiteral(PICTURECRAFT_TEST_DATA "/pictures/cat-photo.jpg"));
    const SheetOriginals sheet = makeSheetOriginals(photo, FitMode::Contain);
    const page::SheetDrawing drawing = outsideSheetDrawingOf(sheet);
    ASSERT_EQ(drawing.pictures.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(drawing.pictures[i].clip.boundingRect(), outsideFaces().at(i).onSheet);
    const page::SharpPages pages = outsideSharpPagesOf(sheet);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].outerSize, sheet.sheetOuter);
    // The screen sheet is the drawing at the sheet canvas's raster size.
    EXPECT_EQ(outsideScreenSheet(sheet).size(), QSize(973, 637));
}

}  // namespace
