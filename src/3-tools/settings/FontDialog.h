// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>

#include <functional>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rubai {

struct AppContext;

// font1: the face, style, size, effects and colour of the book's text, tried on a sample
// first. Apply gives the book its new look and saves face, size and colour.
class FontDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontDialog)

public:
    // Creates the dialog hidden and runs its load step.
    FontDialog(AppContext& context, QWidget* parent);

    // The system colour chooser: the chosen colour as 0x00BBGGRR, or -1 when cancelled.
    qint64 PickColor();

private:
    void createControls();
    void registerTextPlaces();
    void Form_Load();
    void LoadFontDefaults();
    bool SaveFontDefaults();
    void cmbFont_Click(int index);
    void chkUnderline_Click();
    void chkStrikethru_Click();
    void color_Click();
    void cmdFontApply_Click();
    void cmdFontOriginal_Click();
    void setSampleColor(const QColor& color);
    void changeSample(const std::function<void(QFont&)>& change);
    void fitStyleBox();

    AppContext& m_context;

    QString SavedFontName;
    QString SavedFontSize;
    QString PendingFontName;
    QString PendingFontSize;
    QString PendingColor;
    QFont m_sampleFont; // the sample's font, kept here while the load step shapes it
    bool m_loading = false;

    QLabel* lblFont = nullptr;
    QLabel* lblStyle = nullptr;
    QLabel* lblSize = nullptr;
    std::array<QComboBox*, 3> cmbFont{}; // 0 face, 1 style, 2 size
    QLabel* lblEffects = nullptr;
    QCheckBox* chkStrikethru = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QPushButton* color = nullptr;
    QLabel* lblPreview = nullptr;
    QLineEdit* txtPreview = nullptr;
    QPushButton* cmdFontOriginal = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdFontApply = nullptr;
};

} // namespace rubai
