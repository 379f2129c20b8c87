// The new-document page's set-up controls and status bar, and the user's standard
// templates: the type options' pictures and the settings rows written at the end.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/PanelStatusBar.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <utility>

namespace {

// The type words of the template slots, in slot order.
const char* const kTemplateTypeWords[] = {"Part", "Draft", "Assemb", "SheetM", "Weld"};

// The type word of a template path by its extension; empty for another one.
QString typeWordOfTemplate(const QString& path)
{
    const QString ending = path.right(4).toLower();
    const char* const endings[] = {".par", ".dft", ".asm", ".psm", ".pwd"};
    for (int slot = 0; slot < 5; ++slot)
        if (ending == QLatin1String(endings[slot]))
            return QString::fromLatin1(kTemplateTypeWords[slot]);
    return QString();
}

// Runs a handler whenever the watched widget gets the focus.
class FocusInFilter : public QObject {
public:
    FocusInFilter(std::function<void()> handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            handler_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void FormNeuSE::createSetUpControls()
{
    lblTrenn00 = new QLabel(this);
    TxtRevBez00 = new QLineEdit(this);
    TxtRevBez00->setReadOnly(true);
    lblTrenn00->hide();
    TxtRevBez00->hide();
    CheckDatei_DokuBez = new QCheckBox(QStringLiteral("Dokumentename = Dateiname (ohne Dateiendung)"), this);
    CheckDatei_DokuBez->setChecked(true);
    TxtDokuBezAssis = new QLineEdit(this);
    TxtDateinameAssis = new QLineEdit(this);
    for (QLineEdit* box : {TxtDokuBezAssis, TxtDateinameAssis}) {
        box->setReadOnly(true);
        box->hide();
    }
    FrmZeichnRevNeu = new QGroupBox(this);
    Label6[0] = new QLabel(QStringLiteral("Revision der Zeichnung:"), FrmZeichnRevNeu);
    TxtRevBezAssis = new QLineEdit(FrmZeichnRevNeu);
    TxtRevBez->setParent(FrmZeichnRevNeu);
    auto* drawingRevision = new QGridLayout(FrmZeichnRevNeu);
    drawingRevision->addWidget(Label6[0], 0, 0);
    // The two boxes lie at one place; the one in front is shown.
    for (QLineEdit* box : {TxtRevBezAssis, TxtRevBez}) {
        box->setReadOnly(true);
        drawingRevision->addWidget(box, 0, 1);
    }
    FrmZeichnRevNeu->hide();
    LblSpeicherort = new QLabel(QStringLiteral("Speicherort (Unterstützung durch Assistent):"), this);
    FrameSpeicherortDraw = new QGroupBox(QStringLiteral("Speicherort"), this);
    OpFolderDraw[0] = new QRadioButton(QStringLiteral("Wie Modell"), FrameSpeicherortDraw);
    OpFolderDraw[1] = new QRadioButton(QStringLiteral("Im Arbeitsverzeichnis der Zeichnung"), FrameSpeicherortDraw);
    auto* folders = new QHBoxLayout(FrameSpeicherortDraw);
    for (int i = 0; i < 2; ++i) {
        folders->addWidget(OpFolderDraw[i]);
        OpFolderDraw[i]->setEnabled(false);
        connect(OpFolderDraw[i], &QRadioButton::clicked, this, [this, i] { OpFolderDraw_Click(i); });
    }
    OpFolderDraw[0]->setChecked(true);
    FrameSpeicherortDraw->setEnabled(false);
    const auto templateFrame = [this](QLabel*& word, QLabel*& file) {
        auto* frame = new QGroupBox(QStringLiteral("Standardtemplate"), this);
        word = new QLabel(QStringLiteral("Bauteil:"), frame);
        word->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        file = new QLabel(frame);
        file->setFrameShape(QFrame::Box);
        // A long template path wraps onto further lines instead of widening the page.
        file->setWordWrap(true);
        file->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(word);
        row->addWidget(file);
        return frame;
    };
    FrmTemplate = templateFrame(LblTemp, LblTempWert);
    FrmTemplate->hide();
    FrmTemplateKIZ = templateFrame(LblTempKIZ, LblTempWertKIZ);
    FrmTemplateKIZ->setParent(FrameSENew[1]);
    FrameSENew[1]->layout()->addWidget(FrmTemplateKIZ);
    FrameInfoNew = new QGroupBox(this);
    (new QVBoxLayout(FrameInfoNew))
        ->addWidget(new QLabel(QStringLiteral("*  Standardspeicherort einer Zeichnung ist das Verzeichnis vom Modell."),
                               FrameInfoNew));
    FrameInfoNew->hide();
    FrameSpeichernIn = new QGroupBox(QStringLiteral("Auswahl Speicherort der neuen Solid Edge-Datei:"), this);
    FrameSpeichernIn->hide();
    createStoragePicker();
    createTemplatePicker();
    createPageToolbar();

    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    int at = layout->indexOf(FrameSENew[0]);
    auto* revision = new QHBoxLayout;
    revision->addWidget(lblTrenn00);
    revision->addWidget(TxtRevBez00);
    revision->addWidget(CheckDatei_DokuBez);
    layout->insertLayout(at++, revision);
    for (QWidget* widget : {static_cast<QWidget*>(TxtDokuBezAssis), static_cast<QWidget*>(TxtDateinameAssis),
                            static_cast<QWidget*>(LblSpeicherort)})
        layout->insertWidget(at++, widget);
    at = layout->indexOf(FrameSENew[0]) + 1;
    for (QWidget* widget : {static_cast<QWidget*>(FrameSpeicherortDraw), static_cast<QWidget*>(FrmZeichnRevNeu),
                            static_cast<QWidget*>(FrmTemplate),
                            static_cast<QWidget*>(FrameInfoNew), static_cast<QWidget*>(FrameSpeichernIn),
                            static_cast<QWidget*>(FrameTemplate)})
        layout->insertWidget(at++, widget);

    const std::pair<QRadioButton*, void (FormNeuSE::*)()> options[] = {
        {OptSEPart, &FormNeuSE::OptSEPart_Click},   {OptSESheetM, &FormNeuSE::OptSESheetM_Click},
        {OptSEAssemb, &FormNeuSE::OptSEAssemb_Click}, {OptSEWeld, &FormNeuSE::OptSEWeld_Click},
        {OptSEDraft, &FormNeuSE::OptSEDraft_Click}};
    for (const auto& [option, handler] : options)
        connect(option, &QRadioButton::clicked, this, handler);
    connect(CheckDatei_DokuBez, &QCheckBox::clicked, this, [this] { CheckDatei_DokuBez_Click(); });
    connect(TxtDateiNameNeu, &QLineEdit::textEdited, this, [this] { TxtDateiNameNeu_Change(); });
    connect(CmErstellenNeu, &QToolButton::clicked, this, [this] { CmErstellenNeu_Click(); });
    TxtDokuBez->installEventFilter(new FocusInFilter([this] { TxtDokuBez_GotFocus(); }, this));
}

void FormNeuSE::SetupNewDocStatusBar()
{
    try {
        StatusBarNeuSE->setPanels({{840, ui::Bevel::None, QStringLiteral("Dateiname")},
                                   {2100, ui::Bevel::Inset, QString()},
                                   {870, ui::Bevel::None, QStringLiteral("Pfadname*")},
                                   {5805, ui::Bevel::Inset, QString()}});
        StatusBarNeuSE->fillWithPanel(4);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Einrichten der Statusbar 'Bestand SE'!"), caught);
    }
}

void FormNeuSE::showTemplates()
{
    const struct {
        QRadioButton* option;
        size_t slot;
        int picture;
    } options[] = {{OptSEPart, 0, 2}, {OptSESheetM, 3, 5}, {OptSEAssemb, 2, 4}, {OptSEDraft, 1, 3}, {OptSEWeld, 4, 6}};
    for (const auto& type : options) {
        const QString path = state_.TemplatePaths[type.slot][1];
        const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
        type.option->setIcon(ImageListCm.icon(exists ? type.picture : 7));
    }
}

void FormNeuSE::unload()
{
    if (state_.DbPath.isEmpty())
        return;
    try {
        // Each type's path goes into its first row; further rows of that type are
        // emptied; paths without a row get one. All of it or nothing is written.
        db::Transaction write(state_.DbConnection);
        db::Recordset rows(state_.DbConnection,
                           QStringLiteral("SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 = 'Template' "
                                          "AND Feld3 = 'Pfadname'"),
                           {state_.UserName});
        std::array<bool, 5> written{};
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows["Feld4"].isNull())
                continue;
            const QString word = rows["Feld4"].text();
            for (size_t slot = 0; slot < 5; ++slot)
                if (word == QLatin1String(kTemplateTypeWords[slot])) {
                    rows["Feld5"].setValue(written[slot] ? QString() : state_.TemplatePaths[slot][1]);
                    rows.update();
                    written[slot] = true;
                }
        }
        for (size_t slot = 0; slot < 5; ++slot) {
            const QString path = state_.TemplatePaths[slot][1];
            if (written[slot] || path.isEmpty())
                continue;
            state_.DbConnection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                                       "VALUES (?, 'Template', 'Pfadname', ?, ?)"),
                                        {state_.UserName, typeWordOfTemplate(path), path});
        }
        write.commit();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Neu: Fehler"),
                               QStringLiteral("Fehler beim Speichern der Template in Ini-Tabelle!"), caught);
    }
}
