// Brenvik's production code takes the CAD application's active document (the application's
// activeDocument() or the state's ActiveSEDocument) only to read it: a write into it (a save,
// a close, its property sets) goes through the active-document guard
// (brenvik/workbench/ActiveDocumentGuard.h), which hands out the document only when it is the
// one the workbench shows. The code is read as the compiler reads it
// (testing/sourceguard/CppTokens.h); a document taken into a variable is followed through the
// variable's uses in its block, and one handed to other code counts as written.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// A use of the active document outside the guard that is no plain read (the member called
// on it, "properties" or "handed on") in the one function named, with its reason.
const sourceguard::AllowedForm kAllowed[] = {
    {"brenvik/mainwindow/MDIBrenvikEvents.cpp", "save in MDIBrenvik::objSEAppEvents_AfterActiveDocumentChange",
     "the change of the active document saves the document the workbench loaded from the CAD application, so "
     "that its before-save handler stores the workbench's values; that handler writes into the document it shows only"},
    {"brenvik/mainwindow/NewDocPageSwitch.cpp", "save in mainwindow::pages::handOverActiveDocument",
     "the new-document page hands the active saved document over by its save; the before-save handler writes "
     "the workbench's values only into the document it shows"},
    {"brenvik/newdocument/FormNeuSECreate.cpp", "handed on in FormNeuSE::unsavedActiveDocument",
     "\"Erstellen\" names and saves the CAD application's own new document, judged never saved at the click"},
    {"brenvik/newdocument/FormNeuSECreate.cpp", "properties in FormNeuSE::readNewProperties",
     "the new document just saved under its name is read onto the workbench, a drawing with its creator stamp"},
    {"brenvik/loadsave/LoadExistingDocument.cpp", "properties in loadsave::loadexistingdocument::loadSteps",
     "the loader reads the property sets of the active document it loads onto the workbench"},
    {"brenvik/loadsave/LoadExistingDocument.cpp", "handed on in loadsave::loadexistingdocument::loadSteps",
     "the loader judges the write protection of the document it loads by its read-only mark and status"},
    {"brenvik/loadsave/OpenInSolidEdge.cpp", "handed on in loadsave::openinsolidedge::openSteps",
     "the document just opened here is closed again when the user declines it at the questions of its write "
     "protection"},
    {"brenvik/mail/SendExport.cpp", "handed on in maildispatch::MailTask::exportStage",
     "the mail export saves and exports the active document after the mail command's guard found it to be the "
     "shown one"},
    {"brenvik/orderfiles/DispatchStamps.cpp", "handed on in orderfiles::StampDispatchProperties",
     "a dispatch stamp goes into a file's open document only when the active document is that very file"},
    {"brenvik/orderfiles/DispatchStamps.cpp", "save in orderfiles::StampDispatchProperties",
     "the open document that took a dispatch stamp (the active document, being that very file) is saved"},
    {"brenvik/bom/BomFromOpenAssembly.cpp", "handed on in bom::BomFromOpenAssembly",
     "the bill of materials walks the occurrences of the open assembly, judged the shown one; the walk reads only"},
    {"brenvik/fileprops/DraftLinks.cpp", "handed on in fileprops::modelLinksOfOpen",
     "the open documents, the active one among them, are searched for the drawing whose model links are read"},
    {"brenvik/output/DirectPlot.cpp", "handed on in output::direct_plot::plotSteps",
     "the plot reads the active drawing's sheet size; the plot command's guard found it to be the shown one"},
    {"brenvik/revisions/frmExchangeLoad.cpp", "handed on in frmexchangeload::openDocumentOf",
     "the part replacement reads the property sets of the open document of a path"},
    {"brenvik/startup/AttachSolidEdge.cpp", "handed on in startup::noteActiveDocument",
     "the attachment reads the active drawing's sheet size for the frame captions"},
    {"brenvik/workbench/FormDozezazAZShowTaskFrame.cpp", "handed on in formdozezazazshowtaskframe::activeDrawing",
     "the active drawing is handed to the readers of its sheet size"},
    {"brenvik/workbench/FormDozezazAZTaskMenu.cpp", "handed on in FormDozezazAZ::titleBlockTask",
     "the title-block set-up reads the active drawing's sheet format after the guard found it to be the shown one"},
};

// The members of a CAD document that only read it.
const QStringList kReadMembers{
    QStringLiteral("fullName"),   QStringLiteral("path"),      QStringLiteral("name"),
    QStringLiteral("type"),       QStringLiteral("readOnly"),  QStringLiteral("status"),
    QStringLiteral("occurrences"), QStringLiteral("occurrenceDocument"), QStringLiteral("modelLinks"),
    QStringLiteral("sheets"),     QStringLiteral("variables"), QStringLiteral("print"),
    QStringLiteral("saveAsImage")};
// The calls of a chain on a document's property sets that take a value out of them.
const QStringList kPropertyReads{QStringLiteral("value"), QStringLiteral("find"), QStringLiteral("takesName"),
                                 QStringLiteral("count"), QStringLiteral("name"), QStringLiteral("firstIndex")};

using sourceguard::Token;

// The uses of the active document in tokens that are no plain read, as "line: use".
class UseFinder {
public:
    explicit UseFinder(const QString& text) : tokens_(sourceguard::cppTokens(text)) {}

    // The uses, as "line: use", or "line: use in function" with the function each stands in.
    QStringList find(bool inFunction)
    {
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            const qsizetype end = takeEnd(i);
            if (end >= 0)
                judgeUse(i, end, 0);
        }
        std::sort(found_.begin(), found_.end());
        const QList<sourceguard::FunctionBody> bodies = inFunction ? sourceguard::functionBodies(tokens_)
                                                                   : QList<sourceguard::FunctionBody>();
        QStringList lines;
        for (const auto& [at, use] : found_) {
            QString line = QStringLiteral("%1: %2").arg(tokens_[at].line).arg(use);
            if (inFunction)
                line += QStringLiteral(" in ") + sourceguard::functionAt(bodies, at);
            lines << line;
        }
        lines.removeDuplicates();
        return lines;
    }

private:
    bool punct(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Punct && tokens_[i].text == QLatin1String(text);
    }
    bool name(qsizetype i, const char* text) const
    {
        return identifier(i) && tokens_[i].text == QLatin1String(text);
    }
    bool identifier(qsizetype i) const { return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Identifier; }
    QString text(qsizetype i) const { return i >= 0 && i < tokens_.size() ? tokens_[i].text : QString(); }
    bool member(qsizetype i) const { return punct(i - 1, ".") || punct(i - 1, "->"); }

    // Where the take of the active document at i ends ("app->activeDocument()",
    // "state.ActiveSEDocument"), or -1 when none begins there.
    qsizetype takeEnd(qsizetype i) const
    {
        if (name(i, "activeDocument") && member(i) && punct(i + 1, "(") && punct(i + 2, ")"))
            return i + 3;
        if (name(i, "ActiveSEDocument") && member(i) && !assigned(i + 1) && !(punct(i + 1, ".") && name(i + 2, "reset")))
            return i + 1;
        return -1;
    }
    // Whether the token at i assigns to what stands before it.
    bool assigned(qsizetype i) const { return punct(i, "="); }

    void add(qsizetype at, const QString& use) { found_.append({at, use}); }

    // Judges what is done with the document whose expression spans [begin, end) (a
    // reference to it when byReference): a read member called on it, a test, a variable
    // that holds it (whose uses are judged in turn), or anything else.
    void judgeUse(qsizetype begin, qsizetype end, int depth, bool byReference = false)
    {
        // The object expression the take belongs to: "state.SEApplication->activeDocument()".
        qsizetype start = begin;
        while (start > 0 && (punct(start - 1, ".") || punct(start - 1, "->") || punct(start - 1, "::"))
               && identifier(start - 2))
            start -= 2;
        const bool dereferenced = punct(start - 1, "*") && !identifier(start - 2) && !punct(start - 2, ")");
        if (dereferenced)
            --start;
        const bool reference = byReference || dereferenced;
        // A member called on it.
        if ((punct(end, "->") || (reference && punct(end, "."))) && identifier(end + 1) && punct(end + 2, "(")) {
            judgeMember(end + 1);
            return;
        }
        if (!reference && punct(end, ".") && identifier(end + 1)) {
            // The smart pointer's own members.
            if (name(end + 1, "reset") || name(end + 1, "use_count"))
                return;
            add(begin, QStringLiteral("handed on"));
            return;
        }
        // A test: "if (document)", "!document", "document && …", "a == document", "cond ? … : document".
        if (!reference && tested(start, end))
            return;
        // Held by a variable: "auto x = take;", "x = take;", "T x(take);", "T x{take};"; the
        // state's record of the attachment is itself a take wherever it is used.
        const auto [held, declared] = holder(start, end);
        if (held == u"ActiveSEDocument")
            return;
        if (!held.isEmpty()) {
            if (depth < 4)
                followVariable(held, declared, end, depth, reference);
            return;
        }
        add(begin, QStringLiteral("handed on"));
    }

    // Judges the member called at i on the document.
    void judgeMember(qsizetype i)
    {
        const QString called = text(i);
        if (kReadMembers.contains(called))
            return;
        if (called == u"properties" && propertiesOnlyRead(i + 1))
            return;
        add(i, called);
    }

    // Whether the property sets taken by the call that opens at open are only read: a chain of
    // calls that ends in one that reads.
    bool propertiesOnlyRead(qsizetype open) const
    {
        for (qsizetype k = sourceguard::closingBracket(tokens_, open) + 1;
             punct(k, ".") && identifier(k + 1) && punct(k + 2, "(");
             k = sourceguard::closingBracket(tokens_, k + 2) + 1) {
            if (kPropertyReads.contains(text(k + 1)))
                return true;
        }
        return false;
    }

    // Whether the expression [start, end) stands as a test of the pointer.
    bool tested(qsizetype start, qsizetype end) const
    {
        if (punct(start - 1, "!") || punct(end, "==") || punct(end, "!=") || punct(start - 1, "==")
            || punct(start - 1, "!=") || punct(end, "&&") || punct(end, "||") || punct(start - 1, "&&")
            || punct(start - 1, "||") || punct(end, "?"))
            return true;
        // "if (take)" and "while (take)".
        return punct(start - 1, "(") && (name(start - 2, "if") || name(start - 2, "while")) && punct(end, ")");
    }

    // The variable that the expression [start, end) initialises or is assigned to, with the
    // place of its declaration (whose block its uses lie in); an empty name for none.
    std::pair<QString, qsizetype> holder(qsizetype start, qsizetype end) const
    {
        // "cond ? take : other" and "cond ? other : take": the assignment stands before the condition.
        qsizetype at = start;
        if (punct(at - 1, "?") || punct(at - 1, ":")) {
            for (qsizetype b = at - 1; b > 0; --b) {
                if (punct(b, ";") || punct(b, "{") || punct(b, "}"))
                    return {};
                if (punct(b, "=") && identifier(b - 1)) {
                    at = b + 1;
                    break;
                }
            }
        } else if (!(punct(end, ";") || punct(end, ")") || punct(end, "}")
                     || (punct(end, ":") && punct(start - 1, "?")))) {
            return {};
        }
        if (punct(at - 1, "=") && identifier(at - 2) && (!member(at - 2) || name(at - 2, "ActiveSEDocument"))) {
            if (name(at - 2, "ActiveSEDocument") || declares(at - 2))
                return {text(at - 2), at - 2};
            // A variable assigned to that its function does not declare (a parameter, a
            // member) takes the document out of the function.
            const qsizetype declared = declarationInFunction(text(at - 2), at - 2);
            return declared < 0 ? std::pair<QString, qsizetype>{} : std::pair{text(at - 2), declared};
        }
        // "T x(take)" and "T x{take}" declare x; "return f(take)", "else f(take)" and
        // "new T(take)" call or make something with it.
        if ((punct(at - 1, "(") || punct(at - 1, "{")) && declares(at - 2, false))
            return {text(at - 2), at - 2};
        return {};
    }

    // Whether the token at i is a type's name: an identifier that is no keyword before an expression.
    bool typeName(qsizetype i) const
    {
        static const QStringList keywords{"return", "throw",    "case",   "else",    "delete",   "new",
                                          "co_return", "co_await", "co_yield", "goto", "do",     "sizeof",
                                          "typeid", "alignof",  "decltype", "not",   "and",     "or", "default"};
        return identifier(i) && !keywords.contains(text(i));
    }

    // Whether the identifier at i is declared there: "T x", "T* x", "T& x", "ns::T<U> x", and
    // "T&& x" when rvalue (not before a bracket, where "a && f(take)" is no declaration).
    bool declares(qsizetype i, bool rvalue = true) const
    {
        if (!identifier(i) || member(i) || punct(i - 1, "::"))
            return false;
        if (identifier(i - 1))
            return typeName(i - 1);
        return punct(i - 1, ">") || ((punct(i - 1, "&") || punct(i - 1, "*") || (rvalue && punct(i - 1, "&&")))
                                     && (typeName(i - 2) || punct(i - 2, ">")));
    }

    // Whether the token at open ("{") opens the body of a function; a lambda's body sees the
    // variables of the function around it.
    bool opensFunctionBody(qsizetype open) const
    {
        static const QStringList specifiers{"const", "override", "noexcept", "mutable", "final"};
        qsizetype k = open - 1;
        while (identifier(k) && specifiers.contains(text(k)))
            --k;
        if (!punct(k, ")"))
            return false;
        for (int level = 0; k >= 0; --k) {
            if (punct(k, ")"))
                ++level;
            else if (punct(k, "(") && --level == 0)
                break;
        }
        static const QStringList controls{"if", "for", "while", "switch", "catch"};
        return !punct(k - 1, "]") && !(identifier(k - 1) && controls.contains(text(k - 1)));
    }

    // Where variable is declared before at inside the body of the function (or lambda) at;
    // -1 when it is not.
    qsizetype declarationInFunction(const QString& variable, qsizetype at) const
    {
        int depth = 0;
        for (qsizetype k = at - 1; k >= 0; --k) {
            if (punct(k, "}")) {
                ++depth;
            } else if (punct(k, "{")) {
                if (depth > 0)
                    --depth;
                else if (opensFunctionBody(k))
                    return -1;
            } else if (depth == 0 && text(k) == variable && declares(k)) {
                return k;
            }
        }
        return -1;
    }

    // Judges the uses of the variable held from after, up to the end of the block of its
    // declaration at declared.
    void followVariable(const QString& variable, qsizetype declared, qsizetype after, int depth, bool reference)
    {
        qsizetype open = declared;
        for (int level = 0; open > 0; --open) {
            if (punct(open, "}"))
                ++level;
            else if (punct(open, "{") && level-- == 0)
                break;
        }
        const qsizetype close = open > 0 ? sourceguard::closingBracket(tokens_, open) : tokens_.size();
        for (qsizetype k = after; k < close && k < tokens_.size(); ++k) {
            if (!identifier(k) || text(k) != variable || member(k) || punct(k - 1, "::"))
                continue;
            if (assigned(k + 1))
                continue;  // given another value
            judgeUse(k, k + 1, depth + 1, reference);
        }
    }

    QList<Token> tokens_;
    QList<std::pair<qsizetype, QString>> found_;
};

// The uses in text that are no plain read, as "line: use".
QStringList writingUses(const QString& text)
{
    return UseFinder(text).find(false);
}

// The guard over Brenvik: its uses in each file as "line: use in function", measured against
// allowed; placed are probes scanned as if they stood in the tree.
sourceguard::ScanResult scanBrenvik(std::span<const sourceguard::AllowedForm> allowed,
                                    const QHash<QString, QString>& placed = {})
{
    // The guard itself, the tests and their support are not scanned.
    return sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), {QStringLiteral("brenvik")},
        [](const QString& code, const sourceguard::HeaderSource&) { return UseFinder(code).find(true); },
        [](const QString& file) {
            return sourceguard::isTestSupport(file) || file == u"brenvik/workbench/ActiveDocumentGuard.cpp";
        },
        allowed, placed);
}

TEST(ActiveDocumentWriteGuard, FindsEveryUseThatIsNoPlainRead)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
    };
    const Case cases[] = {
        // Writes called on the document taken.
        {"state.SEApplication->activeDocument()->save();", "1: save"},
        {"app.activeDocument()->close();", "1: close"},
        {"state.ActiveSEDocument->saveAs(path);", "1: saveAs"},
        {"state.ActiveSEDocument->setStatus(0);", "1: setStatus"},
        {"app->activeDocument()->properties().item(s).item(n).setValue(v);", "1: properties"},
        {"fileprops::documentTarget(state.SEApplication->activeDocument()->properties());", "1: properties"},
        // Through a variable, a reference or a ternary.
        {"const auto document = state.SEApplication->activeDocument();\nif (!document->readOnly())\n    document->save();",
         "3: save"},
        {"std::shared_ptr<cad::Document> d = app ? app->activeDocument() : nullptr;\nd->close();", "2: close"},
        {"cad::Document& active = *state.ActiveSEDocument;\nactive.saveProperties();", "2: saveProperties"},
        {"std::shared_ptr<cad::Document> held(state.ActiveSEDocument);\nheld->activate();", "2: activate"},
        {"auto d = app->activeDocument();\nauto e = d;\ne->save();", "3: save"},
        // Handed to other code.
        {"write(*state.SEApplication->activeDocument());", "1: handed on"},
        {"const auto d = app->activeDocument();\nSaveFileProperties(state, fileprops::documentTarget(*d));",
         "2: handed on"},
        {"return state.SEApplication->activeDocument();", "1: handed on"},
        {"list.push_back(application.activeDocument());", "1: handed on"},
        {"auto d = app->activeDocument();\nrun([d] { d->save(); });", "2: handed on|2: save"},
        {"doc = state.ActiveSEDocument.get();", "1: handed on"},
        {"QString f(std::shared_ptr<cad::Document>& active)\n{\n    active = app->activeDocument();\n    return active->path();\n}",
         "3: handed on"},
        {"void f()\n{\n    std::shared_ptr<cad::Document> d;\n    if (x) {\n        d = app->activeDocument();\n    }\n    d->save();\n}",
         "7: save"},
        {"run.workDocument = run.application->activeDocument();", "1: handed on"},
        {"void f()\n{\n    std::shared_ptr<cad::Document> d;\n    pass([&] { d = app->activeDocument(); });\n    d->close();\n}",
         "5: close"},
        // Plain reads pass.
        {"const QString p = state.SEApplication->activeDocument()->fullName();", ""},
        {"if (state.ActiveSEDocument && state.ActiveSEDocument->readOnly()) return;", ""},
        {"const auto d = app->activeDocument();\nif (!d) return;\nname = d->name() + d->path();", ""},
        {"n = app->activeDocument()->properties().item(s).item(2).value().toString();", ""},
        {"ok = app->activeDocument()->properties().item(kCustomSet).takesName(n);", ""},
        {"links = state_.SEApplication->activeDocument()->modelLinks();", ""},
        {"cad::Document& d = *state.ActiveSEDocument;\nconst int s = d.status();", ""},
        {"std::shared_ptr<cad::Document> active;\nactive = app->activeDocument();\nif (active != document) return;", ""},
        {"state.ActiveSEDocument = application.activeDocument();", ""},
        {"state.ActiveSEDocument.reset();", ""},
        {"state.ActiveSEDocument = nullptr;", ""},
        {"app->activeDocumentType();", ""},
        {"// app->activeDocument()->save();\nint x;", ""},
        {"text = \"state.ActiveSEDocument->save()\";", ""},
        {"const auto document = workbench::ShownActiveDocument(state, workbench);\ndocument->save();", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writingUses(QString::fromUtf8(c.code)).join(u'|').toStdString(), c.expected) << c.code;
}

// A file placed among Brenvik's sources that hands the active document on in each ordinary
// shape of a call, and the uses the guard is to find in it.
const char kProbeFile[] = "brenvik/workbench/ActiveDocumentProbe.cpp";
const char kProbe[] = R"(#include "brenvik/workbench/WorkbenchState.h"

namespace brenvik::workbench {

std::shared_ptr<Keeper> returned(WorkbenchState& state)
{
    return keep(state.SEApplication->activeDocument());
}

void otherwise(WorkbenchState& state, bool shown)
{
    if (shown)
        show(state);
    else
        keep(state.ActiveSEDocument);
}

Keeper* made(WorkbenchState& state)
{
    return new Keeper(state.SEApplication->activeDocument());
}

void thrown(WorkbenchState& state)
{
    const auto document = state.SEApplication->activeDocument();
    throw Refusal(*document);
}

bool joined(WorkbenchState& state, bool ready)
{
    return ready && keep(state.ActiveSEDocument);
}

class Keeper {
public:
    void hold(WorkbenchState& state) { held_ = state.SEApplication->activeDocument(); }
};

}  // namespace brenvik::workbench
)";
const QStringList kProbeFound{
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:7: handed on in brenvik::workbench::returned"),
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:15: handed on in brenvik::workbench::otherwise"),
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:20: handed on in brenvik::workbench::made"),
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:26: handed on in brenvik::workbench::thrown"),
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:31: handed on in brenvik::workbench::joined"),
    QStringLiteral("brenvik/workbench/ActiveDocumentProbe.cpp:36: handed on in brenvik::workbench::Keeper::hold"),
};

TEST(ActiveDocumentWriteGuard, FindsEachShapeOfAProbePlacedAmongBrenviksSources)
{
    const sourceguard::ScanResult scan = scanBrenvik(kAllowed, {{QString::fromLatin1(kProbeFile), QString::fromUtf8(kProbe)}});
    EXPECT_EQ(scan.offenders.join(u'\n').toStdString(), kProbeFound.join(u'\n').toStdString());
    EXPECT_TRUE(scan.stale.isEmpty()) << scan.stale.join(u'\n').toStdString();
}

// An entry of the allow list stands for the uses in the one function it names: a use of the
// same kind in another function of its file is found, and an entry whose function does not
// use the document fails.
TEST(ActiveDocumentWriteGuard, AnEntryStandsForItsOwnFunctionOnly)
{
    const char file[] = "brenvik/workbench/SaveProbe.cpp";
    const QString code = QStringLiteral("namespace brenvik {\n"
                                        "void first(State& state) { state.ActiveSEDocument->save(); }\n"
                                        "void second(State& state) { state.ActiveSEDocument->save(); }\n"
                                        "}\n");
    std::vector<sourceguard::AllowedForm> allowed(std::begin(kAllowed), std::end(kAllowed));
    allowed.push_back({file, "save in brenvik::first", "the probe's first save"});
    allowed.push_back({file, "save in brenvik::third", "a function that is not there"});
    const sourceguard::ScanResult scan = scanBrenvik(allowed, {{QString::fromLatin1(file), code}});
    EXPECT_EQ(scan.offenders, QStringList{QStringLiteral("brenvik/workbench/SaveProbe.cpp:3: save in brenvik::second")});
    EXPECT_EQ(scan.stale, QStringList{QStringLiteral("brenvik/workbench/SaveProbe.cpp save in brenvik::third")});
}

TEST(ActiveDocumentWriteGuard, BrenvikTakesTheActiveDocumentOnlyToReadIt)
{
    const sourceguard::ScanResult scan = scanBrenvik(kAllowed);
    const QString faults = scan.faults(QStringLiteral("take the document from workbench::ShownActiveDocument instead"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
