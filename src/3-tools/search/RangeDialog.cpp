// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RangeDialog.h"

#include "book/Reader.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "output/TextSave.h"
#include "search/RangeRules.h"
#include "widgets/CaptionFit.h"
#include "widgets/TextFace.h"
#include "widgets/Twips.h"
#include "widgets/WidgetLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace rubai {

// Turns two typed rubai numbers into one text to save. The constructor builds the controls first,
// because the language places registered after them hold their pointers, and applies the language
// last. Showing the window fills both fields from the reader's spread. OK parses the fields,
// clamps them, gathers the texts from the store and hands the result to the save step, then
// closes. Closing also deletes the window, so a caller must not keep using its pointer.
RangeDialog::RangeDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("Dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    useDialogFont(this);
    // Wider than the fields and OK alone: Cancel stands beside OK.
    setFixedSize(twipsToPixels(6060), twipsToPixels(615));
    createControls();
    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(this, "L1"),
                                          place::caption(Label1, "L46"),
                                          place::caption(Label2, "L47"),
                                          place::caption(CancelButton, UiText::CancelButton),
                                          place::namedBy(n, Label1),
                                          place::namedBy(p, Label2),
                                      });
    Form_Load();
}

void RangeDialog::createControls()
{
    QFont fieldFont(textFaceName());
    // The fractional size needs setPointSizeF, since setPointSize takes whole points only.
    fieldFont.setPointSizeF(14.25);
    fieldFont.setBold(true);
    OKButton = placed(new QPushButton(QStringLiteral("OK"), this), "OKButton", 3480, 120, 1215, 375);
    OKButton->setDefault(true); // Enter in either field saves
    Label1 = placed(new QLabel(this), "Label1", 120, 120, 615, 375);
    n = placed(new QLineEdit(this), "n", 720, 120, 975, 420);
    Label2 = placed(new QLabel(this), "Label2", 1800, 120, 615, 375);
    p = placed(new QLineEdit(this), "p", 2400, 120, 975, 420);
    // The element type is spelled out because labels and line edits are different pointer types,
    // from which none could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, n, Label2, p})
        control->setFont(fieldFont);
    CancelButton =
        placed(new QPushButton(uiText(m_context, UiText::CancelButton), this), "CancelButton", 4785, 120, 1215, 375);
    // Cancel ends at 4785 + 1215 = 6000 of 6060 twips, so a longer caption has room only on its
    // left.
    setCaptionFit(CancelButton, CaptionFit::GrowLeft);
    lblStat = placed(new QLabel(QStringLiteral("0"), this), "lblStat", 4920, 960, 765, 180);

    setTabOrder(OKButton, n);
    setTabOrder(n, p);
    setTabOrder(p, CancelButton);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &RangeDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void RangeDialog::Form_Load() { m_context.language.ApplyLanguage(); }

// Runs at every show, so whatever the fields held is replaced: left page 7 gives 7 and 8. Without
// a reader they stay as they were.
void RangeDialog::showEvent(QShowEvent* event)
{
    // The spread on screen is the range a reader most often wants: OK alone saves it.
    if (m_context.reader) {
        const PageNumber left = m_context.reader->shownLeftPage();
        n->setText(QString::number(left));
        p->setText(QString::number(left + 1));
    }
    QDialog::showEvent(event);
}

void RangeDialog::OKButton_Click()
{
    // The fields follow the reader's own number rules, unlike the go-to prompt.
    const QLocale locale = QLocale::system();
    const std::optional<double> first = rangeFieldNumber(n->text(), locale);
    const std::optional<double> last = rangeFieldNumber(p->text(), locale);
    // If either field holds no number, the previous transcript and count stay and the window just
    // closes.
    if (first && last) {
        m_transcript.clear();
        lblStat->setText(QStringLiteral("0"));
        // The ends are clamped but not swapped: 0 and 9999 become 1 and 2632, while 5 and 3 gather
        // nothing and no save is attempted.
        if (std::optional<RangeTranscript> gathered = gatherRange(m_context.store,
                                                                  clampedRangeEnd(*first),
                                                                  clampedRangeEnd(*last),
                                                                  uiText(m_context, UiText::RangeSummary))) {
            // Only the text is moved out, so the count can still be read below.
            m_transcript = std::move(gathered->text);
            lblStat->setText(QString::number(gathered->count));
            // A file that cannot be written is reported there; the window closes either way.
            SaveRangeText(m_context, this, m_transcript);
        }
    }
    close();
}

} // namespace rubai
