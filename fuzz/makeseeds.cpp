// fuzz-seeds TESTDATA OUTPUT: writes each fuzz target's seed corpus as OUTPUT/TARGET/NAME.

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "fuzz/fuzzentries.h"
#include "fuzz/fuzzseeds.h"

int main(int argc, char** argv) {
    // The application object comes before anything else, as in fuzzmain.cpp, for the picture
    // plugins that the samples may use.
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds TESTDATA OUTPUT\n");
        return 2;
    }
    const QString testData = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (const picturecraft::fuzz::FuzzTarget& target : picturecraft::fuzz::fuzzTargets()) {
        const QString folder = output.filePath(QString::fromLatin1(target.name));
        // mkpath also makes OUTPUT when it does not exist yet.
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "fuzz-seeds: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        // A target with no seeds still gets its empty folder.
        for (const picturecraft::fuzz::Seed& seed :
             picturecraft::fuzz::seedsFor(target.name, testData)) {
            QFile file(QDir(folder).filePath(QString::fromStdString(seed.name)));
            // A short write counts as a failure, just as a file that cannot be opened does. Either
            // one stops the program with status 1.
            if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) != seed.bytes.size()) {
                std::fprintf(stderr, "fuzz-seeds: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
