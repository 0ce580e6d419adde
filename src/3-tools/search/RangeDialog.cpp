// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RangeDialog.h"

#include "lang/FormRegistry.h"
#include "output/TextSave.h"
#include "lang/AppContext.h"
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

RangeDialog::RangeDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_context(context)
{
    setObjectName(QStringLiteral("Dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    useDialogFont(this);
    setFixedSize(twipsToPixels(4740), twipsToPixels(615));
    createControls();
    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this, {
                                                place::caption(this, "L1"),
                                                place::caption(Label1, "L46"),
                                                place::caption(Label2, "L47"),
                                                place::namedBy(n, Label1),
                                                place::namedBy(p, Label2),
                                            });
    Form_Load();
}

void RangeDialog::createControls()
{
    QFont fieldFont(textFaceName());
    fieldFont.setPointSizeF(14.25);
    fieldFont.setBold(true);
    OKButton = placed(new QPushButton(QStringLiteral("OK"), this), "OKButton", 3480, 120, 1215, 375);
    OKButton->setDefault(true); // Enter in either field saves
    Label1 = placed(new QLabel(this), "Label1", 120, 120, 615, 375);
    n = placed(new QLineEdit(this), "n", 720, 120, 975, 420);
    Label2 = placed(new QLabel(this), "Label2", 1800, 120, 615, 375);
    p = placed(new QLineEdit(this), "p", 2400, 120, 975, 420);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, n, Label2, p})
        control->setFont(fieldFont);
    lblStat = placed(new QLabel(QStringLiteral("0"), this), "lblStat", 4920, 960, 765, 180);

    setTabOrder(OKButton, n);
    setTabOrder(n, p);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &RangeDialog::OKButton_Click);
}

void RangeDialog::Form_Load() { m_context.language.ApplyLanguage(); }

void RangeDialog::OKButton_Click()
{
    // The fields follow the reader's own number rules, unlike the go-to prompt.
    const QLocale locale = QLocale::system();
    const std::optional<double> first = rangeFieldNumber(n->text(), locale);
    const std::optional<double> last = rangeFieldNumber(p->text(), locale);
    if (first && last) {
        m_transcript.clear();
        lblStat->setText(QStringLiteral("0"));
        if (std::optional<RangeTranscript> gathered =
                gatherRange(m_context.store, clampedRangeEnd(*first), clampedRangeEnd(*last))) {
            m_transcript = std::move(gathered->text);
            lblStat->setText(QString::number(gathered->count));
            // A file that cannot be written is reported there; the window closes either way.
            SaveRangeText(m_context, this, m_transcript);
        }
    }
    close();
}

} // namespace rubai
