// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: draws each picture at the given sides and writes its pixels beside the
// others, so the program shows its toolbar and window icon without drawing them.
//
// usage: huebix_drawpictures OUTPUT_FOLDER SIDE[,SIDE...] PICTURE.svg...
#include "platform/drawnpictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: huebix_drawpictures OUTPUT_FOLDER SIDE[,SIDE...] PICTURE.svg...\n", stderr);
        return 2;
    }
    const QDir output(args.at(1));
    QList<int> sides;
    for (const QString& text : args.at(2).split(QLatin1Char(','))) {
        bool ok = false;
        const int side = text.toInt(&ok);
        if (!ok || side <= 0) {
            std::fprintf(stderr, "not a side: %s\n", qPrintable(text));
            return 2;
        }
        sides.append(side);
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        for (const int side : sides) {
            const QImage image = huebix::drawPicture(args.at(i), side);
            if (image.isNull()) {
                std::fprintf(stderr, "cannot draw %s at %d pixels\n", qPrintable(args.at(i)), side);
                return 1;
            }
            QSaveFile file(output.filePath(huebix::preDrawnResource(QFileInfo(args.at(i)).fileName(), side)));
            const auto bytes = static_cast<qint64>(image.sizeInBytes());
            if (!file.open(QIODevice::WriteOnly)
                || file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes || !file.commit()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
