// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: draws each toolbar picture at the pre-drawn sides and writes its pixels
// beside the others, so the program starts without drawing them.
//
// usage: huebix_drawtoolbarpictures OUTPUT_FOLDER PICTURE.svg...
#include "platform/drawnpictures.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: huebix_drawtoolbarpictures OUTPUT_FOLDER PICTURE.svg...\n", stderr);
        return 2;
    }
    const QDir output(args.at(1));
    for (qsizetype i = 2; i < args.size(); ++i) {
        QSvgRenderer renderer(args.at(i));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(i)));
            return 1;
        }
        for (const int side : huebix::PreDrawnSides) {
            const QImage image = huebix::drawPicture(renderer, side);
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
