/*
 * Checks how dropped drag-and-drop data is read into a DroppedPictures value and how a widget
 * becomes a target for such drops. A table of cases builds fresh QMimeData through a factory,
 * reads it with readDroppedPictures for the accepted DropKinds, and compares three things: the
 * local file list, whether a picture came through, and whether carriesPictures agrees. A fixture
 * registers a plain QWidget with acceptPictureDrops and keeps whatever its callback hands over. It
 * then sends drag-enter and drop events to check which data is accepted and that the handover
 * waits for the event loop.
 */
#include <functional>
#include <memory>
#include <optional>

#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include "testsupport/casename.h"
#include "testsupport/dragdrop.h"
#include "widgets/droppedpictures.h"

using namespace picturecraft;
using namespace picturecraft::testing;

namespace {

// A solid picture of the given size; the default RGB32 format has no alpha channel, so only an
// ARGB32 picture can hold the transparent fill used further down.
QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(size, format);
    picture.fill(colour);
    return picture;
}

// One row of the table: its name becomes the test's name, data builds the dropped data, kinds is
// what the reader accepts, files the local paths expected in order, and picture whether a non-null
// picture is expected.
struct ReadCase {
    const char* name;
    // A factory rather than an object, so each run gets its own QMimeData, which the test then
    // owns.
    std::function<QMimeData*()> data;
    DropKinds kinds;
    QStringList files;
    bool picture;
};

}  // namespace

class ReadingDroppedPictures : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingDroppedPictures, TakesLocalFilesFirstThenThePicture) {
    const ReadCase& row = GetParam();
    const std::unique_ptr<QMimeData> data(row.data());
    const DroppedPictures dropped = readDroppedPictures(*data, row.kinds);
    EXPECT_EQ(dropped.files, row.files);
    EXPECT_EQ(!dropped.picture.isNull(), row.picture);
    // carriesPictures and readDroppedPictures must agree on every row: data is carried exactly
    // when the read finds files or a picture.
    EXPECT_EQ(carriesPictures(*data, row.kinds), !dropped.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ReadingDroppedPictures,
    ::testing::Values(ReadCase{"files_in_the_order_given",
                               [] {
                                   // The paths come back in the order given, b before a, not
                                   // sorted.
                                   return filesData({"/tmp/b.bmp", "/tmp/a.jpg"});
                               },
                               DropKinds::Files,
                               {"/tmp/b.bmp", "/tmp/a.jpg"},
                               false},
                      ReadCase{"remote_addresses_left_out",
                               [] {
                                   auto* data = new QMimeData;
                                   // Only the local file is listed; the https address is left out.
                                   data->setUrls({QUrl("https://example.org/x.jpg"),
                                                  QUrl::fromLocalFile("/tmp/x.gif")});
                                   return data;
                               },
                               DropKinds::FilesAndPictures,
                               {"/tmp/x.gif"},
                               false},
                      ReadCase{"picture_where_pictures_are_taken",
                               [] {
                                   return pictureData(filled({4, 3}, Qt::red));
                               },
                               DropKinds::FilesAndPictures,
                               {},
                               true},
                      ReadCase{"picture_refused_where_only_files_are_taken",
                               [] {
                                   // The same red picture, but with DropKinds::Files the reader
                                   // takes no picture.
                                   return pictureData(filled({4, 3}, Qt::red));
                               },
                               DropKinds::Files,
                               {},
                               false},
                      ReadCase{"files_win_over_the_picture_beside_them",
                               [] {
                                   // Files beside a picture: the file is listed and the picture is
                                   // not taken, so files win.
                                   QMimeData* data = filesData({"/tmp/a.bmp"});
                                   data->setImageData(filled({4, 3}, Qt::red));
                                   return data;
                               },
                               DropKinds::FilesAndPictures,
                               {"/tmp/a.bmp"},
                               false},
                      ReadCase{"picture_beside_a_remote_address",
                               [] {
                                   // A remote address is no local file, so here the picture is
                                   // still taken.
                                   QMimeData* data = pictureData(filled({4, 3}, Qt::red));
                                   data->setUrls({QUrl("https://example.org/x.jpg")});
                                   return data;
                               },
                               DropKinds::FilesAndPictures,
                               {},
                               true},
                      ReadCase{"text_is_nothing",
                               [] { return textData("/tmp/a.bmp"); },
                               DropKinds::FilesAndPictures,
                               {},
                               false},
                      ReadCase{"remote_address_alone_is_nothing",
                               [] {
                                   // A remote address alone gives neither files nor a picture, so
                                   // carriesPictures is false too.
                                   auto* data = new QMimeData;
                                   data->setUrls({QUrl("https://example.org/x.jpg")});
                                   return data;
                               },
                               DropKinds::FilesAndPictures,
                               {},
                               false}),
    ByCaseName());

TEST(DroppedPictures, APictureIsLaidOnWhitePaperAsAPastedOneIs) {
    const std::unique_ptr<QMimeData> data(
        pictureData(filled({2, 2}, Qt::transparent, QImage::Format_ARGB32)));
    const DroppedPictures dropped = readDroppedPictures(*data, DropKinds::FilesAndPictures);
    ASSERT_FALSE(dropped.picture.isNull());
    // The fully transparent 2 by 2 picture comes back with pixel (1, 1) pure white, so the reader
    // lays it on white rather than keeping its alpha.
    EXPECT_EQ(dropped.picture.pixel(1, 1), qRgb(255, 255, 255));
}

class PictureDropTarget : public ::testing::Test {
  protected:
    // Registers the target with every kind accepted; the callback copies each handed-over value
    // into received_, which stays empty until a drop is handed over.
    void SetUp() override {
        acceptPictureDrops(target_, DropKinds::FilesAndPictures,
                           [this](const DroppedPictures& dropped) { received_ = dropped; });
    }

    QWidget target_;
    std::optional<DroppedPictures> received_;
};

TEST_F(PictureDropTarget, AcceptsFilesAndPicturesAndRefusesText) {
    EXPECT_TRUE(target_.acceptDrops());
    const std::unique_ptr<QMimeData> files(filesData({"/tmp/a.bmp"}));
    const std::unique_ptr<QMimeData> picture(pictureData(filled({4, 3}, Qt::red)));
    const std::unique_ptr<QMimeData> text(textData("hello"));
    EXPECT_TRUE(dragEnters(target_, *files));
    EXPECT_TRUE(dragEnters(target_, *picture));
    EXPECT_FALSE(dragEnters(target_, *text));
}

// Qt delivers a drop to the widget that accepted the drag's entry, so each drop enters first.
TEST_F(PictureDropTarget, HandsTheDropOverFromTheEventLoop) {
    const std::unique_ptr<QMimeData> data(filesData({"/tmp/a.bmp", "/tmp/b.bmp"}));
    ASSERT_TRUE(dragEnters(target_, *data));
    // data stays owned by the unique_ptr and outlives the event.
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target_, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The callback has not run, although sendEvent has returned with the drop accepted.
    EXPECT_FALSE(received_) << "not while the drop is still going on";
    // Running the event loop lets the deferred handover reach the callback, with both files in
    // their order.
    QCoreApplication::processEvents();
    ASSERT_TRUE(received_);
    EXPECT_EQ(received_->files, (QStringList{"/tmp/a.bmp", "/tmp/b.bmp"}));
}

TEST_F(PictureDropTarget, ARefusedDragHandsNothingOver) {
    // Text is refused when the drag enters, so the drop hands nothing over and received_ stays
    // empty.
    EXPECT_FALSE(dropOnto(target_, textData("hello")));
    EXPECT_FALSE(received_);
}
