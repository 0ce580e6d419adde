// SPDX-License-Identifier: GPL-3.0-or-later
// picture-to-raw IN.png OUT.raw: the build keeps the pictures the main window shows at once
// inside the program as plain pixels, so they come straight from the program's own memory
// with no decoding at start-up. Layout: width, height and alpha (0 or 1) as 32-bit
// little-endian numbers, then the rows of 32-bit pixels as QImage holds them in
// Format_RGB32 (no alpha) or Format_ARGB32 (alpha).
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-to-raw IN.png OUT.raw\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    const bool alpha = source.hasAlphaChannel();
    const QImage picture = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "picture-to-raw: cannot convert %s\n", argv[1]);
        return 1;
    }
    const quint32 size[3] = {qToLittleEndian(static_cast<quint32>(picture.width())),
                             qToLittleEndian(static_cast<quint32>(picture.height())),
                             qToLittleEndian(static_cast<quint32>(alpha ? 1 : 0))};
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < picture.height(); ++y)
        out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    return out.error() == QFile::NoError ? 0 : 1;
}
