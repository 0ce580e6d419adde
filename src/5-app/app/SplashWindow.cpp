// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashWindow.h"

#include "app/RegionFromPicture.h"
#include "platform/ProductIdentity.h"
#include "platform/StoredPicture.h"
#include "widgets/Tooltips.h"
#include "widgets/Twips.h"
#include "widgets/WindowSystem.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace rubai {

QString splashTipText(const QString& advice) { return productName() + QStringLiteral("\r\n") + advice; }

namespace {

// The closed book for a screen of this pixel ratio: a finer screen gets the picture drawn at
// twice the resolution, laid out at the size of the ordinary one.
QPixmap splashPicture(qreal devicePixelRatio)
{
    const QString ordinary = QStringLiteral(":/images/splash.png");
    const int density = pictureDensity(devicePixelRatio);
    if (density > 1 && openFinerPictures()) {
        QPixmap twin(pictureAtDensity(ordinary, density), "PNG");
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(density);
            return twin;
        }
    }
    return QPixmap(ordinary, "PNG");
}

} // namespace

SplashWindow::SplashWindow(Tooltips& tooltips, QString tipText, std::function<void()> openMainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_tooltips(tooltips),
      m_tipText(std::move(tipText)),
      m_openMainWindow(std::move(openMainWindow))
{
    setObjectName(QStringLiteral("book"));
    setWindowTitle(QStringLiteral("Tarvil Рубаи 2.3")); // not the program title: a second copy does not find it
    // Its size is fixed, and says so: a tiling desktop floats a window whose least and greatest
    // sizes are one, rather than stretching the closed book across its tile.
    setFixedSize(twipsToPixels(4890), twipsToPixels(7020));
    setFocusPolicy(Qt::StrongFocus);

    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setAutoFillBackground(true);
    QPalette ground = pic->palette();
    ground.setColor(QPalette::Window, Qt::black);
    pic->setPalette(ground);
    pic->setPixmap(splashPicture(devicePixelRatio()));
    pic->resize(pic->pixmap().isNull() ? size() : pic->pixmap().deviceIndependentSize().toSize());
    Form_Load();
}

void SplashWindow::Form_Load()
{
    pic->move(0, 0);
    m_tooltips.InitTooltips(4);
    m_tooltips.CreateTooltipWindow(this, true);
    m_tooltips.AddTooltip(pic, splashTipText(m_tipText), kTipBackground, kTipText, 400, 500, 2000, false);
    // The window holds the focus, so a screen reader reads the tip's advice from it.
    setAccessibleDescription(pic->accessibleDescription());
}

QImage SplashWindow::shownPicture() const
{
    if (pic->pixmap().isNull())
        return {};
    return onBlackGround(pic->pixmap().toImage());
}

bool SplashWindow::cutAlongOutline()
{
    const QImage picture = shownPicture();
    if (picture.isNull())
        return false;
    const QRgb ground = qRgb(0, 0, 0);
    setMask(RegionFromPicture(picture, ground));
    if (onWayland()) {
        setAttribute(Qt::WA_TranslucentBackground);
        pic->setAutoFillBackground(false);
        pic->setPixmap(QPixmap::fromImage(cutAlongShape(picture, ground)));
    }
    return true;
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        closeAndOpenBook();
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: closeAndOpenBook(); break;
    default: break;
    }
}

void SplashWindow::closeAndOpenBook()
{
    if (m_closing)
        return;
    m_closing = true;
    m_tooltips.DestroyTooltips();
    hide(); // the book's load closes the splash before the book appears
    if (m_openMainWindow)
        m_openMainWindow();
    close();
    deleteLater();
}

} // namespace rubai
