// picturecraft-emblems OUTDIR: writes each program's emblem as the PNG files of the desktop's
// icon theme, OUTDIR/hicolor/<size>x<size>/apps/<program>.png, painted by the programs' own
// code so the installed icons are the ones their windows carry.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "cubefold/ui/controls.h"
#include "twinlens/ui/artwork.h"
#include "whirlfold/ui/emblem.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Cubefold's emblem exists at 50 pixels only; every other size is that one scaled smoothly.
QImage cubefoldEmblem(int size) {
    const QImage emblem = picturecraft::cubefold::cubeEmblem().toImage();
    if (emblem.width() == size) return emblem;
    return emblem.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage emblem(const QString& program, int size) {
    if (program == QLatin1String("whirlfold"))
        return picturecraft::whirlfold::whirlfoldEmblemPixmap(size).toImage();
    if (program == QLatin1String("cubefold")) return cubefoldEmblem(size);
    return picturecraft::twinlens::glassesPicture(size);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picturecraft-emblems OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "picturecraft-emblems: cannot make %s\n",
                         qPrintable(out.filePath(folder)));
            return 1;
        }
        for (const QString& program : {QStringLiteral("whirlfold"), QStringLiteral("cubefold"),
                                       QStringLiteral("twinlens")}) {
            const QString file = out.filePath(folder + u'/' + program + QStringLiteral(".png"));
            if (!emblem(program, size).save(file, "PNG")) {
                std::fprintf(stderr, "picturecraft-emblems: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
