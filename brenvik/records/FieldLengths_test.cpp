/*
 * Tests the length check at its edges: a text of exactly the limit passes, one character more is
 * refused or asked about. The fixture gives a record whose key, file name and path fit, so a test
 * lengthens just the fields it is about. Answers to the questions are queued before the call, and
 * the boxes shown are compared afterwards. The record is changed in place by the check, which is
 * why the tests look at its sizes as well as at the result.
 */
#include "brenvik/records/FieldLengths.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "testing/core/KelvanaTest.h"

namespace {

class FieldLengthsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // The checks reach the test's user interface through the state, so the pointer must be set
        // before CheckFieldLengths runs.
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        record.DokuBez = "Welle";
        record.RevBez = "A";
        record.Dateiname = "Welle-A.par";
        record.filename = "/mnt/cad/Welle-A.par";
    }

    // The question for an over-long text.
    static QString question(int length, const QString& label, int limit, const QString& shown)
    {
        // Built separately from the code under test, with the same 80 underscores above and below
        // the shown text; a change to the message there has to be repeated here.
        const QString rule(80, u'_');
        return QStringLiteral("Mit %1 Zeichen wurde die maximale Satzlänge von '%2' überschritten!\r\n\r\n"
                              "Der Satz wird in der Datenbank auf die zulässige Länge von %3 Zeichen gekürzt.\r\n")
                   .arg(length)
                   .arg(label)
                   .arg(limit)
               + rule + "\r\n" + shown + "\r\n" + rule + "\r\n";
    }

    BrenvikState state;
    records::DocumentRecord record;
};

TEST_F(FieldLengthsTest, KeyFileNameAndPathAreRefusedOneCharacterOverTheirLimit)
{
    // All four texts have exactly their limit, so false here means that nothing was refused.
    EXPECT_FALSE(records::RefuseOverlongKey(ui, QString(255, 'p'), QString(100, 'd'), QString(10, 'r'), QString(100, 'f')));

    struct Case {
        int path, name, revision, file;
        const char* line;
    };
    // In the first three cases a later text is over its limit too, which fixes the order of the
    // tests: with a path of 256 and a name of 101 the path is named, with a name of 101 and a
    // revision of 11 the name.
    const Case cases[] = {
        {256, 101, 10, 100, "Der Pfad- und Dateiname ist länger als die maximale Anzahl von 255 Zeichen!"},
        {255, 101, 11, 100, "Der Dokumentname ist länger als die maximale Anzahl von 100 Zeichen!"},
        {255, 100, 11, 101, "Die Revision ist länger als die maximale Anzahl von 10 Zeichen!"},
        {255, 100, 10, 101, "Der Dateiname ist länger als die maximale Anzahl von 100 Zeichen!"},
    };
    for (const Case& c : cases) {
        record.filename = QString(c.path, 'p');
        record.DokuBez = QString(c.name, 'd');
        record.RevBez = QString(c.revision, 'r');
        record.Dateiname = QString(c.file, 'f');
        record.Kommentar = QString(300, 'k');  // never reached
        // Should the check wrongly go on to the long comment, this OK would let it be cut, and the
        // size test below would notice.
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(records::CheckFieldLengths(state, record, record.filename));
        EXPECT_TRUE(boxShown("Maximale Satzlänge ist überschritten.",
                             QString::fromUtf8(c.line)
                                 + "\r\n\r\nDas Dokument kann nicht in die Datenbank eingetragen werde."));
        EXPECT_EQ(record.Kommentar.size(), 300);
    }
}

TEST_F(FieldLengthsTest, OverLongTextsAreCutWithConsent)
{
    // The two letters show which end is cut: of 300 characters the 255 k stay and the 45 x go. The
    // box shows 255 characters as well, so no x appears there either.
    record.Kommentar = QString(255, 'k') + QString(45, 'x');
    // Exactly at its limit of 100, so the single queued answer is enough.
    record.Aenderung = QString(100, 'a');
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(records::CheckFieldLengths(state, record, record.filename));
    EXPECT_TRUE(boxShown("Auf zulässige Länge kürzen?", question(300, "Kommentar", 255, QString(255, 'k'))));
    EXPECT_EQ(ui.boxes().last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(record.Kommentar, QString(255, 'k'));
    EXPECT_EQ(record.Aenderung.size(), 100);
}

TEST_F(FieldLengthsTest, CancelRefusesAndKeepsTheCutsMadeBefore)
{
    // Three texts are too long, and they are asked about in the order Titel, Kommentar, Aenderung.
    // The OK cuts the first from 60 to 50, the Cancel stops at the second, and the third is left
    // unasked.
    record.Titel = QString(60, 't');
    record.Kommentar = QString(300, 'k');
    record.Aenderung = QString(101, 'a');
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(records::CheckFieldLengths(state, record, record.filename));
    // All 60 characters are shown although 50 will remain, since the box has its own bound of 255.
    EXPECT_TRUE(boxShown("Auf zulässige Länge kürzen?", question(60, "Titel", 50, QString(60, 't'))));
    EXPECT_TRUE(boxShown("Auf zulässige Länge kürzen?", question(300, "Kommentar", 255, QString(255, 'k'))));
    EXPECT_EQ(record.Titel, QString(50, 't'));
    EXPECT_EQ(record.Kommentar.size(), 300);
    EXPECT_EQ(record.Aenderung.size(), 101);  // not asked after the Cancel
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FieldLengthsTest, EveryShortenedFieldHasItsLabelAndLimit)
{
    struct Case {
        QString records::DocumentRecord::*field;
        const char* label;
        int limit;
    };
    // Titel and Kommentar are missing here because the tests above cover them; a field added to
    // the shortened ones needs a row here. The label can differ from the member's name, as
    // "Bearbeiter" for LastAuthor does.
    const Case cases[] = {
        {&records::DocumentRecord::Projekt, "Projekt", 50},
        {&records::DocumentRecord::Material, "Material", 50},
        {&records::DocumentRecord::Thema, "Thema", 50},
        {&records::DocumentRecord::Autor, "Autor", 50},
        {&records::DocumentRecord::Manager, "Manager", 50},
        {&records::DocumentRecord::Firma, "Firma", 50},
        {&records::DocumentRecord::Kategorie, "Kategorie", 50},
        {&records::DocumentRecord::Stichwoerter, "Stichwörter", 255},
        {&records::DocumentRecord::Vorlage, "Vorlage", 50},
        {&records::DocumentRecord::LastAuthor, "Bearbeiter", 50},
        {&records::DocumentRecord::Aenderung, "Änderung", 100},
    };
    // The record is shared by the rounds. Each round ends with its field cut back to the limit, so
    // the next one meets a single over-long text and needs one answer.
    for (const Case& c : cases) {
        record.*c.field = QString(c.limit, 'v');
        EXPECT_TRUE(records::CheckFieldLengths(state, record, record.filename)) << c.label;  // exactly the limit passes
        record.*c.field = QString(c.limit + 1, 'v');
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_TRUE(records::CheckFieldLengths(state, record, record.filename)) << c.label;
        EXPECT_TRUE(boxShownContaining("Auf zulässige Länge kürzen?",
                                       QStringLiteral("Satzlänge von '%1'").arg(QString::fromUtf8(c.label))));
        EXPECT_TRUE(ui.boxes().last().text.contains(QStringLiteral("Länge von %1 Zeichen").arg(c.limit)));
        EXPECT_EQ((record.*c.field).size(), c.limit);
    }
}

}  // namespace
