// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StoredPicture.h"

#include "platform/ReaderFolders.h"

#include <QCoreApplication>
#include <QResource>
#include <QtEndian>

namespace rubai {

// Loads pictures kept in Qt resources as a 12-byte header followed by raw 32-bit pixels. A request
// with a device ratio first picks a density, then opens the finer set and looks for the twin under
// its @2x name. When the set or the twin cannot be loaded, the ordinary picture is used. Data that
// does not fit the layout gives a null image.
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
    // The size must match exactly: a picture 2 by 3 takes 12 + 24 = 36 bytes.
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        stored.size() != kHeader + qint64(width) * height * 4)
        return {};
    // The image uses the resource's bytes without copying them, so the resource must stay
    // registered while the image shares them.
    return QImage(bytes + kHeader,
                  static_cast<int>(width),
                  static_cast<int>(height),
                  static_cast<qsizetype>(width) * 4,
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

int pictureDensity(qreal devicePixelRatio)
{
    // A ratio between one and two (1.25, 1.5) gets the finer set drawn a little smaller:
    // sharper than the ordinary one drawn larger.
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QString pictureAtDensity(const QString& resourcePath, int density)
{
    if (density <= 1)
        return resourcePath;
    const qsizetype slash = resourcePath.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = resourcePath.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder: at density 2, a.b/pic becomes a.b/pic@2x.
    if (dot <= slash)
        dot = resourcePath.size();
    QString path = resourcePath;
    return path.insert(dot, QStringLiteral("@%1x").arg(density));
}

bool openFinerPictures()
{
    // Beside a portable copy; under <prefix>/share for an installed one.
    static const bool open = [] {
        // This runs once, at the first call; the result is kept, so a failed registration is not
        // tried again.
        const QString program = QCoreApplication::applicationDirPath();
        const QString installed = installedDataFolder(program);
        const QString folder = installed.isEmpty() ? program : installed;
        return QResource::registerResource(folder + QStringLiteral("/pictures@2x.rcc"));
    }();
    return open;
}

QImage storedPicture(const QString& resourcePath, qreal devicePixelRatio)
{
    const int density = pictureDensity(devicePixelRatio);
    if (density > 1 && openFinerPictures()) {
        QImage twin = storedPicture(pictureAtDensity(resourcePath, density));
        if (!twin.isNull()) {
            // The density is set, not the device's ratio: a twin 64 pixels wide counts as 32, even
            // at 1.5.
            twin.setDevicePixelRatio(density);
            return twin;
        }
    }
    return storedPicture(resourcePath);
}

} // namespace rubai
