// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StoredPicture.h"

#include <QResource>
#include <QtEndian>

namespace rubai {

// Checks a resource's 12-byte header and wraps the pixels behind it in an image. The header holds
// width, height and an alpha flag, each a little-endian 32-bit number.
QImage storedPicture(const QString& resourcePath)
{
    constexpr qint64 kHeader = 12;
    const QResource stored(resourcePath);
    const uchar* bytes = stored.data();
    if (!bytes || stored.size() < kHeader || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const auto width = qFromLittleEndian<quint32>(bytes);
    const auto height = qFromLittleEndian<quint32>(bytes + 4);
    const bool alpha = qFromLittleEndian<quint32>(bytes + 8) != 0;
    // The limits keep the casts to int in range, and the exact size keeps the image inside the
    // resource: 10 by 20 pixels need 12 + 800 = 812 bytes.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        stored.size() != kHeader + qint64(width) * height * 4)
        return {};
    return QImage(bytes + kHeader, static_cast<int>(width), static_cast<int>(height),
                  static_cast<qsizetype>(width) * 4, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace rubai
