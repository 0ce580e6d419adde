// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/DivinationDialog.h"

#include "book/PageEntry.h"
#include "book/Reader.h"
#include "book/RubaiStore.h"
#include "book/SpreadNavigation.h"
#include "book/TranslatorTable.h"
#include "lang/AppContext.h"
#include "lang/FormRegistry.h"
#include "lang/TextPlaces.h"
#include "platform/Platform.h"
#include "speech/DivinationRules.h"
#include "speech/SpeechService.h"
#include "widgets/CaptionFit.h"
#include "widgets/TextFace.h"
#include "widgets/Twips.h"
#include "widgets/WidgetLook.h"
#include "widgets/WindowSystem.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace rubai {
namespace {

BarState barState(const QScrollBar* bar) { return {bar->minimum(), bar->maximum(), bar->value()}; }

void setBarState(QScrollBar* bar, const BarState& state)
{
    bar->setRange(std::min(state.minimum, state.maximum), std::max(state.minimum, state.maximum));
    bar->setValue(state.position);
    bar->setPageStep(barPageStep(state));
}

// The line under the verse that says which rubai was drawn, and whose translation it is:
// everything under it moves down by this much, in twips.
constexpr int kDrawnLine = 300;

QString notWrittenMessage(const AppContext& context, const QString& file, const QString& why)
{
    const QString reason = why.isEmpty() ? uiText(context, UiText::RecordTooLong) : why;
    return uiText(context, UiText::RecordFailed).arg(QDir::toNativeSeparators(file), reason);
}

} // namespace

DivinationDialog::DivinationDialog(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_context(context)
{
    setObjectName(QStringLiteral("Dialog1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Гадание на Рубаи"));
    useDialogFont(this);
    setFixedSize(twipsToPixels(6120), twipsToPixels(6930 + kDrawnLine));
    // Centred on the screen where the program places its windows; a Wayland compositor places
    // this transient child of the book itself.
    if (const QScreen* shownOn = screen(); shownOn && !onWayland())
        move(shownOn->availableGeometry().center() - rect().center());
    createControls();
    DirectSS =
        new SpeechService(m_context.speech ? *m_context.speech : SpeechEngine::shared(), m_context.workingFolder, this);
    DirectSS->setObjectName(QStringLiteral("DirectSS"));
    connect(DirectSS, &SpeechService::readingFinished, this, &DivinationDialog::readingFinished);
    m_context.language.forms().adopt(objectName(), this);
    m_context.language.registerPlaces(this,
                                      {
                                          place::caption(rand, "L55"),
                                          place::caption(ext, "L11"),
                                          place::caption(this, "L54"),
                                          place::caption(sp, "L56"),
                                          place::caption(Command1, "L57"),
                                          place::toolTip(Command1, UiText::CopyTip),
                                          place::caption(Label5, UiText::VoicesHeading),
                                          place::caption(lblActives, UiText::ActionHeading),
                                          place::caption(optVoice, UiText::SpeakAloud),
                                          place::caption(optRecord, UiText::RecordToFile),
                                          place::caption(lblFileName, UiText::FileNameHeading),
                                          place::caption(Label2, UiText::PitchHeading),
                                          place::caption(Label3, UiText::SpeedHeading),
                                          place::namedBy(lstEngine, Label5),
                                          place::namedBy(txtFileName, lblFileName),
                                          place::namedBy(hscPitch, Label2),
                                          place::namedBy(hscSpeed, Label3),
                                          place::filled(lblDrawn, UiText::DrawnRubai),
                                      },
                                      [this] { keepStopWhileReading(); });
    Form_Load();
}

DivinationDialog::~DivinationDialog() = default;

void DivinationDialog::createControls()
{
    const auto label = [this](const char* name, UiText text, int left, int top, int width, int height, bool bold) {
        auto* control = placed(new QLabel(uiText(m_context, text), this), name, left, top + kDrawnLine, width, height);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (bold)
            changeFont(control, [](QFont& f) { f.setBold(true); });
        return control;
    };
    const auto button = [this](const char* name, const char* text, int left) {
        auto* control =
            placed(new QPushButton(QString::fromUtf8(text), this), name, left, 3000 + kDrawnLine, 1095, 375);
        // Enter in the file-name box must not draw again and overwrite the name.
        control->setAutoDefault(false);
        setCaptionFit(control, CaptionFit::GrowRight);
        return control;
    };

    QFont verseFont(textFaceName());
    verseFont.setPointSizeF(14.25);
    verseFont.setBold(false);
    Label1 = placed(new QLabel(this), "Label1", 120, 120, 5895, 2775);
    Label1->setFont(verseFont);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    lblDrawn = placed(new QLabel(this), "lblDrawn", 120, 2895, 5895, kDrawnLine);
    lblDrawn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    changeFont(lblDrawn, [](QFont& f) { f.setItalic(true); });

    rand = button("rand", "&Еще раз", 240);
    sp = button("sp", "Читать", 1680);
    ext = button("ext", "&Выход", 3120);
    Command1 = button("Command1", "Копировать", 4680);
    Command1->setToolTip(uiText(m_context, UiText::CopyTip));

    Label5 = label("Label5", UiText::VoicesHeading, 120, 3480, 5700, 435, true);
    // Made editable, with its built-in text, at the first showing (see prepareFirstShowing).
    lstEngine = placed(new QComboBox(this), "lstEngine", 240, 3720 + kDrawnLine, 5655, 315);

    lblActives = label("lblActives", UiText::ActionHeading, 120, 4080, 945, 195, true);
    optVoice = placed(
        new QRadioButton(uiText(m_context, UiText::SpeakAloud), this), "optVoice", 120, 4380 + kDrawnLine, 1995, 255);
    optRecord = placed(new QRadioButton(uiText(m_context, UiText::RecordToFile), this),
                       "optRecord",
                       120,
                       4740 + kDrawnLine,
                       1875,
                       255);
    optVoice->setChecked(true);

    lblFileName = label("lblFileName", UiText::FileNameHeading, 120, 5220, 900, 195, false);
    txtFileName = placed(new QLineEdit(this), "txtFileName", 1080, 5160 + kDrawnLine, 4875, 315);

    // The bars hold espeak-ng's own pitch and speed and start at its ordinary voice, so a
    // reader who never touches them hears the voice as espeak-ng speaks by itself.
    Label2 = label("Label2", UiText::PitchHeading, 120, 5640, 585, 195, true);
    hscPitch = placed(new QScrollBar(Qt::Horizontal, this), "hscPitch", 0, 5880 + kDrawnLine, 5955, 255);
    Label3 = label("Label3", UiText::SpeedHeading, 120, 6120, 855, 195, true);
    hscSpeed = placed(new QScrollBar(Qt::Horizontal, this), "hscSpeed", 0, 6360 + kDrawnLine, 5955, 255);
    for (QScrollBar* bar : {hscPitch, hscSpeed}) {
        bar->setSingleStep(1);
        // Tab reaches the bars, and the arrow keys move them the way they point (a scroll
        // bar's own keys run the other way, as for a page scrolled).
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setInvertedControls(false);
        // The value as the engine takes it, a plain number; the start positions below set the
        // first one, since every bar starts at 0.
        connect(bar, &QScrollBar::valueChanged, bar, [bar](int value) { bar->setToolTip(QString::number(value)); });
    }
    setBarState(hscPitch, {SpeechEngine::kLowestPitch, SpeechEngine::kHighestPitch, SpeechEngine::kOrdinaryPitch});
    setBarState(hscSpeed, {SpeechEngine::kLowestRate, SpeechEngine::kHighestRate, SpeechEngine::kOrdinaryRate});

    connect(rand, &QPushButton::clicked, this, &DivinationDialog::draw);
    connect(sp, &QPushButton::clicked, this, &DivinationDialog::sp_Click);
    connect(ext, &QPushButton::clicked, this, &QDialog::close);
    connect(Command1, &QPushButton::clicked, this, &DivinationDialog::Command1_Click);
    connect(lstEngine, &QComboBox::currentIndexChanged, this, &DivinationDialog::lstEngine_Click);
}

void DivinationDialog::Form_Load()
{
    // 1. The engine list is filled when the dialog is first shown, not here: see
    //    prepareFirstShowing().
    // 2.
    m_context.language.ApplyLanguage();
    // 3.
    draw();
}

void DivinationDialog::showEvent(QShowEvent* event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        prepareFirstShowing();
    }
    // The draw made while the window was hidden is seen now, and only now it moves the place.
    if (m_placeWaits) {
        m_placeWaits = false;
        m_context.reader->setCurrentPage(spreadHolding(m_drawn));
    }
    QDialog::showEvent(event);
}

void DivinationDialog::keyPressEvent(QKeyEvent* event)
{
    // The buttons are no default ones, so Enter in the file name neither draws again nor
    // speaks; on a focused button it presses that button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DivinationDialog::prepareFirstShowing()
{
    // The dialog is built hidden, its load step run, before it is shown, and until it is shown
    // nobody sees its engine list, its bars or its labels, so what they cost waits
    // until then: starting the speech engine (espeak-ng, its sound libraries, its voice files)
    // takes tens of milliseconds and megabytes, and the editable list and the labels' measures
    // (which load the bold face) would have been most of this dialog's memory at start-up. The
    // draw, the language pass and the buttons touch none of it.
    lstEngine->setEditable(true);
    lstEngine->setInsertPolicy(QComboBox::NoInsert);
    lstEngine->setEditText(uiText(m_context, UiText::NoVoices));
    nameEditableList(lstEngine);
    fillEngineList();

    // Each keeps its designed place and grows to show its whole text in the desktop's font,
    // which may be wider than the one the layout was made for.
    const std::initializer_list<QWidget*> texts{Label5, lblActives, lblFileName, Label2, Label3, optVoice, optRecord};
    for (QWidget* text : texts) {
        const QSize needed = text->sizeHint();
        text->resize(std::max(text->width(), needed.width()), std::max(text->height(), needed.height()));
    }
    // The file-name box keeps its designed gap to its label, giving up width on its left.
    const int overlap = lblFileName->geometry().right() + twipsToPixels(60) - txtFileName->x();
    if (overlap > 0)
        txtFileName->setGeometry(txtFileName->geometry().adjusted(overlap, 0, 0, 0));
}

void DivinationDialog::fillEngineList()
{
    const int count = DirectSS->engineCount();
    if (count > 0) {
        {
            // Inserting into an empty list selects its first entry; the selection below is the
            // one that counts.
            const QSignalBlocker quiet(lstEngine);
            for (int engine = 1; engine <= count; ++engine)
                if (const std::optional<QString> name = DirectSS->engineName(engine))
                    lstEngine->insertItem(engine - 1, *name);
            lstEngine->setCurrentIndex(-1);
        }
        lstEngine->setCurrentIndex(0); // runs the engine selection
    }
    OptUpdate();
}

void DivinationDialog::lstEngine_Click(int index)
{
    DirectSS->select(index + 1);
    OptUpdate();
}

void DivinationDialog::OptUpdate()
{
    BarState pitch = barState(hscPitch);
    BarState speed = barState(hscSpeed);
    takeEngineRanges(
        pitch,
        speed,
        {DirectSS->lowestPitch(), DirectSS->highestPitch(), DirectSS->lowestSpeed(), DirectSS->highestSpeed()});
    setBarState(hscPitch, pitch);
    setBarState(hscSpeed, speed);
}

void DivinationDialog::draw() { showDrawnRubai(drawRubai(kHighestRubai)); }

void DivinationDialog::showDrawnRubai(int rubai)
{
    m_drawn = rubai;
    // The load step draws while the window is still hidden: a draw nobody sees
    // must not move the book's place, or the next Previous or Next jumps to a rubai the reader
    // never saw. Such a draw moves it when the window is shown.
    m_placeWaits = !isVisible();
    if (!m_placeWaits)
        m_context.reader->setCurrentPage(spreadHolding(rubai));
    Label1->setText(m_context.store.StoreText(rubai).value_or(QString()));
    const QStringList drawn{QString::number(rubai),
                            m_context.store.translatorName(translatorOfRubai(rubai)).value_or(QString())};
    lblDrawn->setProperty(kFilledArguments, drawn); // for the next language pass
    lblDrawn->setText(uiText(m_context, UiText::DrawnRubai).arg(drawn[0], drawn[1]));
    txtFileName->setText(waveFileName(rubai));
}

void DivinationDialog::sp_Click()
{
    // While something is being read the button says Stop, and does it.
    if (DirectSS->busy()) {
        DirectSS->stop();
        return;
    }
    // The steps run in turn; one that fails is passed over. The reading itself runs on the
    // speech engine's thread: nothing here waits for it.
    DirectSS->setOutputFile(QString());
    if (optRecord->isChecked())
        DirectSS->setOutputFile(recordingName(txtFileName->text()));
    DirectSS->select(lstEngine->currentIndex() + 1);
    DirectSS->setSpeed(hscSpeed->value());
    DirectSS->setPitch(hscPitch->value());
    if (DirectSS->speak(Label1->text())) {
        m_readCaption = sp->text();
        sp->setText(uiText(m_context, UiText::StopReading));
    }
}

void DivinationDialog::keepStopWhileReading()
{
    // A pass during a reading put the new language's Read caption on the button: it says Stop
    // until the reading ends, and then that caption.
    if (m_readCaption.isEmpty())
        return;
    m_readCaption = sp->text();
    sp->setText(uiText(m_context, UiText::StopReading));
}

void DivinationDialog::Command1_Click() { m_context.platform.setClipboardText(Label1->text()); }

void DivinationDialog::readingFinished(const ReadingOutcome& outcome)
{
    if (!DirectSS->busy() && !m_readCaption.isEmpty())
        sp->setText(std::exchange(m_readCaption, QString()));
    using End = ReadingOutcome::End;
    switch (outcome.end) {
    case End::NotWritten:
        m_context.platform.messageBox(this,
                                      notWrittenMessage(m_context, outcome.reading.file, outcome.error),
                                      QString(),
                                      MessageIcon::Exclamation);
        break;
    case End::Recorded:
        // The reader typed a bare name: the message says which folder it went to.
        m_context.platform.messageBox(
            this,
            uiText(m_context, UiText::RecordedTo).arg(QDir::toNativeSeparators(outcome.reading.file)),
            QString(),
            MessageIcon::Information);
        break;
    case End::NoSound:
        // Said once a run: a reader without speakers learns it, and is not told it again.
        if (SpeechEngine::shared().firstSilence())
            m_context.platform.messageBox(
                this, uiText(m_context, UiText::NoSoundDevice), QString(), MessageIcon::Information);
        break;
    default: break; // no engine or no voice: the list shows none; a reading stopped ends quietly
    }
}

} // namespace rubai
