#pragma once

// Reading a picture file with another program's reader: Debian's Pillow (python3-pil), run as
// a child process, so that a file the programs write is checked by a decoder that shares none
// of their code. Tests skip what needs it when it is not installed (tools/setup.sh installs it).

#include <optional>
#include <vector>

#include <QPoint>
#include <QProcess>
#include <QRgb>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace picturecraft::testing {

struct PillowFrame {
    QSize size;
    int duration = 0;           // milliseconds, as the file says (0 when it says nothing)
    std::vector<QRgb> samples;  // the frame's colour at each point asked for
};

// A multi-picture file's index entry as Pillow reads it.
struct PillowEntry {
    QString type;  // "Multi-Frame Image: (Disparity)", ...
    bool representative = false;
};

struct PillowRead {
    QString format;  // "MPO", "GIF", ...
    int loop = -1;   // a GIF's loop count (0: for ever); -1 when it has none
    std::vector<PillowFrame> frames;
    std::vector<PillowEntry> entries;
};

// A python3 that has Pillow: the first on the PATH, else the system's own (Debian's
// python3-pil goes with it); empty when there is none.
inline QString pillowPython() {
    static const QString kFound = [] {
        for (const QString& python : {QStandardPaths::findExecutable(QStringLiteral("python3")),
                                      QStringLiteral("/usr/bin/python3")}) {
            if (python.isEmpty()) continue;
            QProcess check;
            check.setStandardOutputFile(QProcess::nullDevice());
            check.setStandardErrorFile(QProcess::nullDevice());
            check.start(python, {QStringLiteral("-c"), QStringLiteral("import PIL")});
            if (check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit &&
                check.exitCode() == 0)
                return python;
        }
        return QString();
    }();
    return kFound;
}

inline bool pillowPresent() {
    return !pillowPython().isEmpty();
}

// Every frame of the file with its size, delay and the colours at `points`; nullopt when
// Pillow refuses the file (or cannot be run).
inline std::optional<PillowRead> readWithPillow(const QString& path,
                                                const std::vector<QPoint>& points = {}) {
    static const char* const kScript = R"(
import sys
from PIL import Image
picture = Image.open(sys.argv[1])
points = [tuple(int(v) for v in p.split(',')) for p in sys.argv[2:]]
print('format', picture.format, picture.info.get('loop', -1))
for entry in getattr(picture, 'mpinfo', {}).get(0xB002, []):
    attribute = entry['Attribute']
    print('entry', int(attribute['RepresentativeImageFlag']), attribute['MPType'])
for number in range(getattr(picture, 'n_frames', 1)):
    picture.seek(number)
    frame = picture.convert('RGB')
    colours = ' '.join('%d,%d,%d' % frame.getpixel(p) for p in points)
    print('frame', frame.size[0], frame.size[1], picture.info.get('duration', 0), colours)
)";
    QStringList args{QStringLiteral("-c"), QString::fromUtf8(kScript), path};
    for (const QPoint& point : points)
        args << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    QProcess python;
    python.start(pillowPython(), args);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        return std::nullopt;
    PillowRead read;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 3 && words[0] == u"format") {
            read.format = words[1];
            read.loop = words[2].toInt();
        } else if (words.size() >= 3 && words[0] == u"entry") {
            read.entries.push_back({words.mid(2).join(u' '), words[1] == u"1"});
        } else if (words.size() >= 4 && words[0] == u"frame") {
            PillowFrame frame{QSize(words[1].toInt(), words[2].toInt()), words[3].toInt(), {}};
            for (const QString& colour : words.mid(4)) {
                const QStringList rgb = colour.split(u',');
                if (rgb.size() == 3)
                    frame.samples.push_back(qRgb(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()));
            }
            read.frames.push_back(frame);
        }
    }
    return read;
}

}  // namespace picturecraft::testing
