#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "widgets/colouredbutton.h"
#include "widgets/twips.h"
#include "widgets/windowplacement.h"

using namespace picturecraft;

TEST(Twips, LayoutsRoundDownToWholePixels) {
    EXPECT_EQ(twipsRect(360, 120, 1335, 375), QRect(24, 8, 89, 25));
    EXPECT_EQ(pixelsFromTwips(14), 0);
    EXPECT_EQ(pixelsFromTwips(15), 1);
}

TEST(ColouredButton, IsNamedPlacedAndFilledWithItsColour) {
    QWidget window;
    QPushButton* button = makeColouredButton(&window, QStringLiteral("Command1(0)"),
                                             QStringLiteral("変換"), 0xC0FFFF, QRect(3, 4, 50, 20));
    window.resize(80, 40);
    window.show();
    EXPECT_EQ(button->objectName(), QStringLiteral("Command1(0)"));
    EXPECT_EQ(button->geometry(), QRect(3, 4, 50, 20));
    const QImage face = button->grab().toImage();
    EXPECT_EQ(face.pixel(4, 10) & 0xFFFFFF, 0xC0FFFFu) << "the face, left of the caption";
}

TEST(WindowPlacement, ClientAreaLiesBelowTheMenuBar) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ファイル"));
    window.setCentralWidget(new QWidget);
    resizeClientArea(window, QSize(300, 200));
    window.show();
    EXPECT_EQ(window.centralWidget()->size(), QSize(300, 200));
}

TEST(WindowPlacement, CentredWhenFirstShownAndLeftWhereMovedAfterwards) {
    QWidget window;
    window.resize(200, 100);
    window.move(0, 0);
    centreWhenFirstShown(window);
    window.show();
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    EXPECT_LE((window.frameGeometry().center() - screenCentre).manhattanLength(), 1);

    window.hide();
    window.move(5, 7);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(5, 7));
}
