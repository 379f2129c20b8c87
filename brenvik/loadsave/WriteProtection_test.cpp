/*
 * Tests the write protection and the check that the active document is the shown one. The first
 * part condenses the controls into a string of letters and compares it before and after switching.
 * The second varies the shown file name, the document source and the open document, and announces
 * each expected message box before the call that raises it.
 */
#include "brenvik/loadsave/WriteProtection.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Adds a readable lock state and a revision list of chosen length to the shared fixture.
class WriteProtectionTest : public LoadSaveTest {
protected:
    // The lock state of the workbench's data controls, one letter each.
    QString lockState() const
    {
        QString s;
        // Each box gives a letter, and six more follow for the other controls. The 13 letters
        // expected below therefore mean seven boxes here.
        for (QLineEdit* box : workbench->TxtEigenSE)
            s += box->isReadOnly() ? u'L' : u'-';
        // Gives L only when the box is both read-only and without a frame, so losing either half
        // of the lock shows as a dash.
        s += workbench->TxtHW[0]->isReadOnly() && !workbench->TxtHW[0]->hasFrame() ? u'L' : u'-';
        s += workbench->TxtDimName[0]->isEnabled() ? u'-' : u'D';
        s += workbench->DataComboEigen[0]->isEnabled() ? u'-' : u'D';
        s += workbench->OpStatusBestand[5]->isEnabled() ? u'-' : u'D';
        s += workbench->ChAlleDaten->isEnabled() ? u'-' : u'D';
        s += workbench->CmEditChange->isEnabled() ? u'-' : u'D';
        return s;
    }
    // Replaces the recordset with a new one on every call; revisions(0) leaves it open but empty,
    // which is not the same as having none.
    void revisions(int rows)
    {
        state.RevisionRecordset = std::make_shared<db::Recordset>();
        state.RevisionRecordset->appendField(QStringLiteral("Nr"), db::FieldType::Text);
        state.RevisionRecordset->open();
        for (int i = 0; i < rows; ++i) {
            state.RevisionRecordset->addNew();
            state.RevisionRecordset->field(QStringLiteral("Nr")).setValue(QStringLiteral("A"));
            state.RevisionRecordset->update();
        }
    }
    bool matches() { return workbench::CheckActiveDocumentMatches(state, *workbench); }
};

// Protecting a second time must change nothing. Releasing is tried with an empty list first, where
// only the last letter stays D, and then with one row, where that goes too.
TEST_F(WriteProtectionTest, ProtectingTwiceEqualsOnceAndReleasingNeedsARevisionForTheChangeText)
{
    revisions(0);
    loadsave::ApplyWriteProtection(state, *workbench, true);
    const QString once = lockState();
    loadsave::ApplyWriteProtection(state, *workbench, true);
    EXPECT_EQ(lockState(), once);
    EXPECT_EQ(once, QStringLiteral("LLLLLLLLDDDDD"));

    loadsave::ApplyWriteProtection(state, *workbench, false);
    EXPECT_EQ(lockState(), QStringLiteral("------------D"));
    revisions(1);
    loadsave::ApplyWriteProtection(state, *workbench, false);
    EXPECT_EQ(lockState(), QStringLiteral("-------------"));
    // Releasing enables this box but must not make it visible.
    EXPECT_TRUE(workbench->ChAlleDaten->isHidden());
}

// Two boxes are expected in this order: the warning with the function's own text, then the one
// with the error message.
TEST_F(WriteProtectionTest, ReleasingWithoutARevisionListIsReportedAsAFailure)
{
    state.RevisionRecordset.reset();
    ui.expectBox(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Fehler beim bearbeiten 'Schreibschutz'"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QString());
    loadsave::ApplyWriteProtection(state, *workbench, false);
}

// Each case opens the same part as the active document and varies what the workbench claims to
// show. With a document open, the sources 0 and 1 do not excuse a different or empty name.
TEST_F(WriteProtectionTest, TheActiveDocumentMustBeTheShownOne)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    struct Case {
        const char* name;
        QString shown;
        int source;
        bool expected;
        const char* title;  // the box, when one is shown
    };
    const Case cases[] = {
        {"same path", part, 2, true, nullptr},
        {"another file in other case", part.toUpper(), 2, false, "Keine Übereinstimmung der Dokumente"},
        {"another document", sample(QStringLiteral("Welle.par")), 1, false, "Keine Übereinstimmung der Dokumente"},
        {"nothing shown", QString(), 0, false, "Keine Übereinstimmung der Dokumente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session().open(part);
        workbench->Txtfilename->setText(c.shown);
        state.EditedDocument.DocumentSource = c.source;
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QStringLiteral("Aktives Dokument:"));
        EXPECT_EQ(matches(), c.expected);
        // Closed at the end of each case, so that the next one starts without an active document.
        session().activeDocument()->close();
    }
}

// With no document open, the sources 0 and 1 match without a box, while 2 is refused with one.
TEST_F(WriteProtectionTest, WithoutAnActiveDocumentOnlyDataFromOneAreRefused)
{
    workbench->Txtfilename->setText(sample(QStringLiteral("Passfeder.par")));
    for (int source : {0, 1}) {
        state.EditedDocument.DocumentSource = source;
        EXPECT_TRUE(matches());
    }
    state.EditedDocument.DocumentSource = 2;
    ui.expectBoxContaining(QStringLiteral("Keine Übereinstimmung der vorhandenen Daten"),
                           QStringLiteral("bereits geschlossen"));
    EXPECT_FALSE(matches());
    // Calls for the session but opens no document in it, and the answer must stay the same. The
    // box is announced again for the second refusal.
    session();
    ui.expectBoxContaining(QStringLiteral("Keine Übereinstimmung der vorhandenen Daten"),
                           QStringLiteral("bereits geschlossen"));
    EXPECT_FALSE(matches());
}

}  // namespace
