// The sheet view: the whole sheet fitted into a smaller view, or 100 % with scroll bars; the
// canvas itself never changes.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "testsupport/casename.h"
#include "widgets/canvasview.h"
#include "widgets/sheetview.h"

using namespace picturecraft;
using Zoom = SheetView::Zoom;

namespace {

// The halves' colours, compared against grabbed pixels with their alpha byte masked off.
constexpr QRgb kLeftColour = rgb(255, 0, 0);
constexpr QRgb kRightColour = rgb(0, 0, 255);

// A canvas whose left half is red and right half blue, so a view shows which part is in sight.
Canvas halvesCanvas(QSize size, CanvasEdge edge = CanvasEdge::None) {
    // A white pixel canvas of the given size and edge, then painted over pixel by pixel.
    Canvas canvas(size.width(), size.height(), CanvasUnit::Pixels, edge, rgb(255, 255, 255));
    for (int y = 0; y < canvas.rasterHeight(); ++y)
        for (int x = 0; x < canvas.rasterWidth(); ++x)
            canvas.setPixel(x, y, x < canvas.rasterWidth() / 2 ? kLeftColour : kRightColour);
    return canvas;
}

QWidget& pageOf(SheetView& view) {
    // The page: the widget the view holds, which paints the canvas at the display scale.
    return *view.widget();
}

QRgb shownAt(SheetView& view, QPoint point) {
    // Grabs the page as it paints and masks off the alpha byte, leaving only the colour.
    return pageOf(view).grab().toImage().pixel(point) & 0xFFFFFF;
}

struct ZoomCase {
    std::string name;
    QSize canvas;
    QSize view;
    Zoom zoom;
    double scale;
    QSize page;
    bool scrolls;  // across, to see the rest
};

class SheetViewZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(SheetViewZoom, ShowsTheCanvasAtItsScale) {
    const ZoomCase& c = GetParam();
    const Canvas canvas = halvesCanvas(c.canvas);
    // A copy made before the view exists, so any change the view made to the raster would show in
    // the comparison at the end.
    const QImage before = canvas.raster().copy();
    SheetView view(canvas);
    // Sized before the zoom is set and the view shown.
    view.resize(c.view);
    view.setZoom(c.zoom);
    view.show();
    EXPECT_DOUBLE_EQ(view.displayScale(), c.scale);
    EXPECT_EQ(pageOf(view).size(), c.page);
    EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, c.scrolls);
    // Both ends of the canvas show on the page, whatever its scale.
    EXPECT_EQ(shownAt(view, {0, c.page.height() / 2}), kLeftColour);
    // The last column of the page must still be blue, so a fitted page shows the whole width.
    EXPECT_EQ(shownAt(view, {c.page.width() - 1, c.page.height() / 2}), kRightColour);
    EXPECT_EQ(canvas.raster(), before) << "the canvas is shown, never changed";
}

// Whole takes the smaller of the two fits, capped at 1: 400 by 100 in 200 by 200 gives min(0.5, 2)
// = 0.5 and a 200 by 50 page; 100 by 400 in 200 by 100 gives min(2, 0.25) = 0.25 and 25 by 100;
// 100 by 50 would be 2 but stays 1.
INSTANTIATE_TEST_SUITE_P(Zooms, SheetViewZoom,
                         ::testing::Values(ZoomCase{"wide_canvas_whole_fits_the_width",
                                                    {400, 100},
                                                    {200, 200},
                                                    Zoom::Whole,
                                                    0.5,
                                                    {200, 50},
                                                    false},
                                           ZoomCase{"tall_canvas_whole_fits_the_height",
                                                    {100, 400},
                                                    {200, 100},
                                                    Zoom::Whole,
                                                    0.25,
                                                    {25, 100},
                                                    false},
                                           ZoomCase{"small_canvas_whole_is_never_enlarged",
                                                    {100, 50},
                                                    {200, 200},
                                                    Zoom::Whole,
                                                    1,
                                                    {100, 50},
                                                    false},
                                           ZoomCase{"wide_canvas_actual_scrolls",
                                                    {400, 100},
                                                    {200, 200},
                                                    Zoom::Actual,
                                                    1,
                                                    {400, 100},
                                                    true},
                                           ZoomCase{"small_canvas_actual_needs_no_bars",
                                                    {100, 50},
                                                    {200, 200},
                                                    Zoom::Actual,
                                                    1,
                                                    {100, 50},
                                                    false}),
                         ByCaseName());

// At 100 % the view paints exactly what the form's canvas view paints, edge and all.
TEST(SheetView, AtActualSizeShowsTheCanvasPixelForPixel) {
    // A sunken frame edge, so the pixel comparison covers the edge's painting as well.
    const Canvas canvas = halvesCanvas({60, 40}, CanvasEdge::SunkenFrame);
    CanvasView exact(canvas);
    SheetView view(canvas);
    // Larger than the 60 by 40 canvas, so nothing scrolls.
    view.resize(300, 300);
    view.setZoom(Zoom::Actual);
    EXPECT_EQ(pageOf(view).grab().toImage(), exact.grab().toImage());
}

TEST(SheetView, FollowsItsSizeAndTheCanvasSize) {
    Canvas canvas = halvesCanvas({400, 100});
    SheetView view(canvas);
    view.resize(200, 200);
    view.show();
    // Without setZoom the view starts at Whole: a canvas 400 wide in a view 200 wide gives 0.5.
    EXPECT_DOUBLE_EQ(view.displayScale(), 0.5);
    view.resize(800, 200);
    // 800 wide for a 400 canvas would be 2, capped at 1.
    EXPECT_DOUBLE_EQ(view.displayScale(), 1) << "a larger view shows it at 100 %, no more";
    canvas.setWidth(1600);
    // The view learns of the wider canvas through refresh: 800 / 1600 = 0.5 across and 200 / 100 =
    // 2 down give 0.5, so the page is 800 by 50.
    view.refresh();
    EXPECT_DOUBLE_EQ(view.displayScale(), 0.5);
    EXPECT_EQ(pageOf(view).size(), QSize(800, 50));
}

TEST(SheetView, ZoomKeysAndButtonSwitchAndTellTheCaption) {
    const Canvas canvas = halvesCanvas({400, 100});
    QWidget window;
    // Parented to the window, which owns and deletes it.
    auto* view = new SheetView(canvas, &window);
    view->resize(200, 200);
    QPushButton button(&window);
    // The button's caption names the zoom a click switches to: 100% while the view is at Whole,
    // ぜんたい once it is at Actual.
    connectZoomButton(button, *view, {QStringLiteral("100%"), QStringLiteral("ぜんたい")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the zoom keys go to the active window";
    // Spying only from here, so the set-up does not count.
    QSignalSpy changed(view, &SheetView::zoomChanged);
    EXPECT_EQ(button.text(), QStringLiteral("100%"));

    button.click();
    EXPECT_EQ(view->zoom(), Zoom::Actual);
    EXPECT_EQ(button.text(), QStringLiteral("ぜんたい"));
    QTest::keySequence(&window, QKeySequence::ZoomOut);
    EXPECT_EQ(view->zoom(), Zoom::Whole);
    QTest::keySequence(&window, QKeySequence::ZoomIn);
    EXPECT_EQ(view->zoom(), Zoom::Actual);
    // Already at Actual, so this sends no signal; the three counted are the click and the two
    // keys.
    view->setZoom(Zoom::Actual);
    EXPECT_EQ(changed.count(), 3) << "only real changes are told";
}

}  // namespace
