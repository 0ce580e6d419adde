// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "widgets/BesidePlacement.h"
#include "widgets/TextFace.h"
#include "widgets/WidgetLook.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>

namespace rubai {
namespace {

// The book's face, a little larger the higher the heading.
void setHeadingsInBookFace(QTextDocument* document, const QFont& body)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        QTextCharFormat face;
        face.setFontFamilies({textFaceName()});
        face.setFontWeight(QFont::Normal);
        face.setFontPointSize(body.pointSizeF() * (level == 1 ? 2.0 : 1.6));
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(face);
        cursor.mergeBlockCharFormat(face);
    }
}

// Ctrl+wheel zooms the text as in any text view, but only between sizes still read: Qt's own
// zoom stops short of a size of nothing only for the step that would reach it, and a hard
// spin ends a step before that, at a text too small to see.
class ReadableZoom final : public QObject
{
public:
    static constexpr double kSmallest = 6;
    static constexpr double kLargest = 48;

    explicit ReadableZoom(QTextBrowser* view) : QObject(view), m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            return false;
        QFont font = m_view->font();
        // A point a notch, as the view's own zoom.
        const double wanted = std::clamp(font.pointSizeF() + wheel->angleDelta().y() / 120.0, kSmallest, kLargest);
        if (wanted != font.pointSizeF()) {
            font.setPointSizeF(wanted);
            m_view->setFont(font);
        }
        return true;
    }

private:
    QTextBrowser* m_view;
};

} // namespace

HelpWindow::HelpWindow(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    useDialogFont(this);
    resize(640, 560);
    openBesideOwner(this);

    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setOpenLinks(false);
    new ReadableZoom(txtHelp);
    lblHelpFind = new QLabel(this);
    lblHelpFind->setObjectName(QStringLiteral("lblHelpFind"));
    txtHelpFind = new QLineEdit(this);
    txtHelpFind->setObjectName(QStringLiteral("txtHelpFind"));
    lblHelpFind->setBuddy(txtHelpFind);

    auto* findLine = new QHBoxLayout;
    findLine->addWidget(lblHelpFind);
    findLine->addWidget(txtHelpFind, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtHelp, 1);
    layout->addLayout(findLine);
    lblHelpFind->hide();
    txtHelpFind->hide();
    connect(txtHelpFind, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(txtHelpFind, &QLineEdit::textEdited, this, [this] {
        // Typing looks again from where the last find began, so the match grows in place.
        QTextCursor from = txtHelp->textCursor();
        from.setPosition(from.selectionStart());
        txtHelp->setTextCursor(from);
        findNext();
    });

    context.language.forms().adopt(objectName(), this);
}

void HelpWindow::showHelp(const QString& title, const QString& text, const QString& findLabel)
{
    setWindowTitle(title);
    lblHelpFind->setText(findLabel);
    txtHelp->setMarkdown(text);
    setHeadingsInBookFace(txtHelp->document(), txtHelp->font());
    txtHelp->moveCursor(QTextCursor::Start);
    txtHelp->setAccessibleName(title);
    txtHelpFind->setAccessibleName(findLabel);
}

bool HelpWindow::findNext()
{
    const QString wanted = txtHelpFind->text();
    if (wanted.isEmpty())
        return false;
    if (txtHelp->find(wanted))
        return true;
    txtHelp->moveCursor(QTextCursor::Start);
    return txtHelp->find(wanted);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Find)) {
        lblHelpFind->show();
        txtHelpFind->show();
        txtHelpFind->setFocus();
        txtHelpFind->selectAll();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace rubai
