// The output pages' file-name controls: rebuild buttons, name options, colour and
// quality options and the resolution lists; each change rebuilds the proposed name.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/output/OutputFileName.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/ui/ChoiceList.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace formdozezazazoutputnames {

// The resolution of a list text: 1 to 4 times the screen's for "1xBS-Auflösung" to
// "4xBS-Auflösung", else the dots per inch it reads as.
int32_t resolutionOf(const QString& text)
{
    if (text.endsWith(QStringLiteral("xBS-Auflösung")))
        return text.left(1).toInt();
    return text.toInt();
}

}  // namespace formdozezazazoutputnames

void FormDozezazAZ::connectOutputNames()
{
    for (size_t i = 0; i < CmPictureName.size(); ++i)
        connect(CmPictureName[i], &QPushButton::clicked, this, [this, i] { CmPictureName_Click(static_cast<int>(i)); });
    connect(ChDateinameImage, &QCheckBox::toggled, this, [this] { ChDateinameImage_Click(); });
    for (size_t i = 0; i < OpFormatName.size(); ++i)
        connect(OpFormatName[i], &QRadioButton::toggled, this, [this, i](bool selected) {
            if (selected)
                OpFormatName_Click(static_cast<int>(i));
        });
    for (QRadioButton* option : optSaveImgColor)
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                optSaveImgColor_Click();
        });
    for (QRadioButton* option : optSaveImgJPEG)
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                optSaveImgJPEG_Click();
        });
    for (int index : {0, 1})
        connect(cbImageRes[static_cast<size_t>(index)], &QComboBox::currentTextChanged, this,
                [this, index] { cbImageRes_Change(index); });
}

void FormDozezazAZ::CmPictureName_Click(int index)
{
    const size_t page = static_cast<size_t>(index);
    if (index > 0 && ChSavePDF_TIFF[index == 1 ? 2 : 6]->isChecked())
        TxtSaveImg[page]->setText(OpFormatName[index == 1 ? 0 : 2]->isChecked() ? QStringLiteral("(1)")
                                                                                 : QStringLiteral("(2)"));
    else
        TxtSaveImg[page]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    CmOKImgRes_Click();
}

void FormDozezazAZ::showOverwriteWarning(const QString& name)
{
    const QString folder = records::PathOfFile(Txtfilename->text());
    LabelDoku[33]->setVisible(!name.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name)));
}

void FormDozezazAZ::ChDateinameImage_Click()
{
    try {
        const bool numbered = ChDateinameImage->isChecked();
        OpFormatName[numbered ? 1 : 0]->setChecked(true);
        TxtImageTrenn[0]->setVisible(numbered);
        LabelDoku[26]->setVisible(numbered);
        TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
        if (numbered)
            showOverwriteWarning(TxtSaveImg[0]->text());
        else
            LabelDoku[33]->hide();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Wechsel der Option für Dateiname"),
                               QStringLiteral("Fehler beim Wechsel der Option für Dateiname!"), caught);
    }
}

void FormDozezazAZ::OpFormatName_Click(int index)
{
    try {
        const size_t page = index < 2 ? 1 : 2;
        const bool numbered = index % 2 == 1;
        TxtImageTrenn[page]->setVisible(numbered);
        LabelDoku[page == 1 ? 37 : 88]->setVisible(numbered);
        if (ChSavePDF_TIFF[page == 1 ? 2 : 6]->isChecked()) {
            TxtSaveImg[page]->setText(numbered ? QStringLiteral("(2)") : QStringLiteral("(1)"));
            return;
        }
        ChDateinameImage->setChecked(numbered);
        TxtSaveImg[page]->setText(output::BuildOutputFileName(state_, outputNameControls()));
        if (numbered)
            showOverwriteWarning(TxtSaveImg[page]->text());
        else
            LabelDoku[33]->show();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Wechsel der Option für Dateiname"),
                               QStringLiteral("Fehler beim Wechsel der Option für Dateiname!"), caught);
    }
}

void FormDozezazAZ::optSaveImgColor_Click()
{
    TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    CmOKImgRes_Click();
}

void FormDozezazAZ::optSaveImgJPEG_Click()
{
    TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
}

void FormDozezazAZ::cbImageRes_Change(int index)
{
    const QString text = cbImageRes[static_cast<size_t>(index)]->text();
    if (text.isEmpty())
        return;
    if (index == 0) {
        state_.ImageResolutionFactor = formdozezazazoutputnames::resolutionOf(text);
        TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    } else {
        TxtSaveImg[1]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    }
    CmOKImgRes_Click();
}
