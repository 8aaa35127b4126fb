/*
 * Chooses and remembers where a program's open and save dialogs start. dialogFolder reads the
 * remembered folder from QSettings, keyed by the organisation name and the program's name, and
 * falls back to standardDialogFolder. rememberDialogFolder stores the folder of a chosen file.
 * askPictureToOpen ties these together: it builds its setup from dialogFolder, asks through the
 * given function, and stores the folder of any chosen file for the next open dialog.
 */
#include "sheetout/dialogfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "sheetout/sheetout.h"

namespace picturecraft::sheetout {

namespace {

// The settings are the program's own, named alike however the program was started.
constexpr char kOrganisation[] = "picturecraft";

// Open and save each keep their own key, so choosing a file in one kind of dialog never moves
// where the other kind starts.
QString settingsKey(DialogUse use) {
    return use == DialogUse::Open ? QStringLiteral("dialogs/openFolder")
                                  : QStringLiteral("dialogs/saveFolder");
}

}  // namespace

QString standardDialogFolder(DialogUse use) {
    const QString standard = QStandardPaths::writableLocation(
        use == DialogUse::Open ? QStandardPaths::PicturesLocation
                               : QStandardPaths::DocumentsLocation);
    // The desktop may report no pictures or documents folder, or one that does not exist; either
    // way home is used instead.
    if (!standard.isEmpty() && QFileInfo(standard).isDir()) return folderWithSeparator(standard);
    return folderWithSeparator(QDir::homePath());
}

QString dialogFolder(const QString& programName, DialogUse use) {
    const QSettings settings(QString::fromLatin1(kOrganisation), programName);
    const QString remembered = settings.value(settingsKey(use)).toString();
    // A remembered folder that has since been removed is skipped in favour of the standard one.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return folderWithSeparator(remembered);
    return standardDialogFolder(use);
}

void rememberDialogFolder(const QString& programName, DialogUse use, const QString& chosenPath) {
    // An empty name, such as a cancelled save that reports Cancel as an empty name, leaves the
    // stored folder as it was.
    if (chosenPath.isEmpty()) return;
    QSettings settings(QString::fromLatin1(kOrganisation), programName);
    // Only the folder is stored: choosing "/tmp/a.bmp" remembers "/tmp".
    settings.setValue(settingsKey(use), QFileInfo(chosenPath).absolutePath());
}

FileDialogSetup pictureOpenSetup(const QString& programName, const QString& filter,
                                 QWidget* owner) {
    FileDialogSetup setup;
    setup.filter = filter;
    setup.filterIndex = 0;
    setup.initialFolder = dialogFolder(programName, DialogUse::Open);
    setup.fileName = QString();
    setup.cancelIsFailure = true;
    setup.owner = owner;
    return setup;
}

std::optional<QString> askPictureToOpen(const QString& programName, const QString& filter,
                                        QWidget* owner, const OpenFileQuestion& ask) {
    const std::optional<QString> chosen = ask(pictureOpenSetup(programName, filter, owner));
    // A cancelled dialog answers nullopt and leaves the remembered folder unchanged.
    if (chosen) rememberDialogFolder(programName, DialogUse::Open, *chosen);
    return chosen;
}

}  // namespace picturecraft::sheetout
