// Every document the CAD application saves under a new name for the user to keep is made as
// a new file (cad::Document::saveAsNew), which never replaces a file another user made under
// that name meanwhile. Its replacing save-as (cad::Document::saveAs) stays for the writes
// into a private file of the program's own, which the door then puts in place, and for the
// CAD window's own command; each function that calls it is named below with its reason.
//
// The code is read as the compiler reads it (testing/sourceguard/CppTokens.h): every use of
// the member's name that declares nothing is found, whatever the call's shape (through "->"
// or ".", returned, inside a lambda, its address taken, in a macro's body, whose uses show
// nothing of it), and so is its name as a text, by which the remote document's calls travel
// over the socket.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QHash>

#include <vector>

namespace {

using sourceguard::AllowedForm;
using sourceguard::Token;

// The folders of production code.
const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

// A function that saves a document by the replacing save-as, with its reason.
const AllowedForm kAllowed[] = {
    // Exports into a private file, put in place by the door afterwards.
    {"brenvik/mail/SendExport.cpp", "saveAs in maildispatch::MailTask::exportStage",
     "the mail's export is written into a private file of its own (os::PrivateOutput) and put beside the document "
     "by the door"},
    {"quandor/offline/ExportDocument.cpp", "saveAs in offline::ExportDocument",
     "the offline order's export is written into a private file of its own (os::PrivateOutput) and placed through "
     "the output folder opened before"},
    {"quandor/send/CopyOrTranslate.cpp", "saveAs in send::copy_or_translate::saveTranslation",
     "the translation is written into a private file of its own (os::PrivateOutput) and placed in the order folder "
     "the run opened"},
    // The CAD application itself.
    {"platform/cad/host/CadHostWindow.cpp", "saveAs in cad::CadHostWindow::saveActiveAs",
     "the CAD window's own \"Speichern unter\": the user names the file in the save dialog, which asks before it "
     "replaces one"},
    {"platform/cad/SessionCalls.cpp", "saveAs in cad::SessionCalls::serveDocument",
     "the CAD application serves a remote document's call over the socket; the callers are those named here"},
    {"platform/cad/SessionCalls.cpp", "saveAs by name in cad::SessionCalls::serveDocument",
     "the name of the call as it comes over the socket"},
    {"platform/cad/RemoteDocument.cpp", "saveAs by name in cad::RemoteDocument::saveAs",
     "the remote document carries its own save-as over the socket; the callers are those named here"},
};

// The finds of the replacing save-as in code, as "line: form" or "line: form in function".
class SaveAsFinder {
public:
    explicit SaveAsFinder(const QString& code) : tokens_(sourceguard::cppTokens(code)) {}

    QStringList find(bool inFunction) const
    {
        const QList<sourceguard::FunctionBody> bodies =
            inFunction ? sourceguard::functionBodies(tokens_) : QList<sourceguard::FunctionBody>();
        QStringList found;
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            if (token.text != u"saveAs")
                continue;
            // A macro's body declares nothing: every save-as in it is a use, wherever the
            // macro is expanded.
            QString form;
            if (token.kind == Token::Kind::String)
                form = QStringLiteral("saveAs by name");
            else if (token.kind == Token::Kind::Identifier && (token.directive || !declared(i)))
                form = QStringLiteral("saveAs");
            else
                continue;
            if (token.directive)
                form += QStringLiteral(" in a macro");
            QString line = QStringLiteral("%1: %2").arg(token.line).arg(form);
            if (inFunction)
                line += QStringLiteral(" in ") + sourceguard::functionAt(bodies, i);
            found << line;
        }
        found.removeDuplicates();
        return found;
    }

private:
    bool punct(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Punct && tokens_[i].text == QLatin1String(text);
    }
    bool identifier(qsizetype i) const { return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Identifier; }

    // Whether the name at i is declared or defined there ("void saveAs(…)", "void
    // RemoteDocument::saveAs(…)", "using Document::saveAs;"): a type's name, or "using",
    // stands before it and its qualifiers.
    bool declared(qsizetype i) const
    {
        static const QStringList expressionWords{"return", "co_return", "throw", "else", "do", "case", "new",
                                                 "delete", "co_await", "co_yield", "not", "and", "or", "sizeof"};
        qsizetype start = i;
        while (punct(start - 1, "::") && identifier(start - 2))
            start -= 2;
        return identifier(start - 1) && !expressionWords.contains(tokens_[start - 1].text);
    }

    QList<Token> tokens_;
};

// The scan of the production code against allowed; placed are probes scanned as if they
// stood in the tree.
sourceguard::ScanResult scanProduction(std::span<const AllowedForm> allowed, const QHash<QString, QString>& placed = {})
{
    return sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) {
            // Most files never name the member: they are not read further.
            return code.contains(u"saveAs") ? SaveAsFinder(code).find(true) : QStringList();
        },
        [](const QString& file) { return sourceguard::isTestSupport(file); }, allowed, placed);
}

TEST(SaveAsGuard, FindsEveryUseOfTheReplacingSaveAsButItsDeclarations)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
    };
    const Case cases[] = {
        {"document->saveAs(path);", "1: saveAs"},
        {"document.saveAs(path);", "1: saveAs"},
        {"(*document).saveAs(path);", "1: saveAs"},
        {"state.SEApplication->activeDocument()->saveAs(path);", "1: saveAs"},
        {"return document.saveAs(path);", "1: saveAs"},
        {"if (x)\n    a();\nelse saveAs(path);", "3: saveAs"},
        {"run([&] {\n    d->saveAs(p);\n});", "2: saveAs"},
        {"std::invoke(&cad::Document::saveAs, document, path);", "1: saveAs"},
        {"Document::saveAs(path);", "1: saveAs"},
        {"call(QStringLiteral(\"saveAs\"), {path});", "1: saveAs by name"},
        {"if (name == QLatin1String(\"saveAs\"))\n    d.saveAs(p);", "1: saveAs by name|2: saveAs"},
        // Macros, whose uses show no save-as.
        {"#define SAVE saveAs\nint x;", "1: saveAs in a macro"},
        {"#define SAVE_UNDER(d, p) \\\n    (d)->saveAs(p)\nvoid f() { SAVE_UNDER(doc, path); }", "2: saveAs in a macro"},
        {"#define CALL(n) call(QStringLiteral(n))\n#define SAVE_CALL CALL(\"saveAs\")", "2: saveAs by name in a macro"},
        // Declarations, other members, comments and texts.
        {"virtual void saveAs(const QString& fileName) = 0;", ""},
        {"void saveAs(const QString& fileName) override;", ""},
        {"void RemoteDocument::saveAs(const QString& fileName)\n{\n}", ""},
        {"using Document::saveAs;", ""},
        {"document->saveAsNew(path);\ndocument->saveAsImage(request);", ""},
        {"// document->saveAs(path);\nint x;", ""},
        {"text = \"document->saveAs(path)\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveAsFinder(QString::fromUtf8(c.code)).find(false).join(u'|').toStdString(), c.expected) << c.code;
}

// A file placed among Brenvik's sources that calls the replacing save-as in each ordinary
// shape, and the finds the guard is to report in it.
const char kProbeFile[] = "brenvik/newdocument/SaveAsProbe.cpp";
const char kProbe[] = R"(#include "platform/cad/Document.h"

namespace brenvik::probe {

void throughPointer(const std::shared_ptr<cad::Document>& document, const QString& path)
{
    document->saveAs(path);
}

void throughReference(cad::Document& document, const QString& path)
{
    document.saveAs(path);
}

void returned(cad::Document& document, const QString& path)
{
    return document.saveAs(path);
}

void inLambda(cad::Application& application, const QString& path)
{
    const auto save = [&] { application.activeDocument()->saveAs(path); };
    save();
}

class Saver {
public:
    void save(cad::Document& document) { std::invoke(&cad::Document::saveAs, document, path_); }
    QString path_;
};

QVariant byName(Remote& remote, const QString& path)
{
    return remote.call(QStringLiteral("saveAs"), {path});
}

void asNew(cad::Document& document, const QString& path)
{
    document.saveAsNew(path);
}

#define SAVE_UNDER(document, path) (document).saveAs(path)

void throughMacro(cad::Document& document, const QString& path)
{
    SAVE_UNDER(document, path);
}

}  // namespace brenvik::probe
)";
const QStringList kProbeFound{
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:7: saveAs in brenvik::probe::throughPointer"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:12: saveAs in brenvik::probe::throughReference"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:17: saveAs in brenvik::probe::returned"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:22: saveAs in brenvik::probe::inLambda"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:28: saveAs in brenvik::probe::Saver::save"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:34: saveAs by name in brenvik::probe::byName"),
    QStringLiteral("brenvik/newdocument/SaveAsProbe.cpp:42: saveAs in a macro in (file scope)"),
};

TEST(SaveAsGuard, FindsEachShapeOfAProbePlacedAmongTheProductionSources)
{
    const sourceguard::ScanResult scan = scanProduction(kAllowed, {{QString::fromLatin1(kProbeFile), QString::fromUtf8(kProbe)}});
    EXPECT_EQ(scan.offenders.join(u'\n').toStdString(), kProbeFound.join(u'\n').toStdString());
    EXPECT_TRUE(scan.stale.isEmpty()) << scan.stale.join(u'\n').toStdString();
}

// An entry of the allow list stands for the calls in the one function it names: a call in
// another function of its file is found, and an entry whose function calls nothing fails.
TEST(SaveAsGuard, AnEntryStandsForItsOwnFunctionOnly)
{
    const char file[] = "quandor/send/SaveAsProbe.cpp";
    const QString code = QStringLiteral("namespace send {\n"
                                        "void first(cad::Document& d) { d.saveAs(privatePath()); }\n"
                                        "void second(cad::Document& d) { d.saveAs(userPath()); }\n"
                                        "}\n");
    std::vector<AllowedForm> allowed(std::begin(kAllowed), std::end(kAllowed));
    allowed.push_back({file, "saveAs in send::first", "the probe's private file"});
    allowed.push_back({file, "saveAs in send::third", "a function that is not there"});
    const sourceguard::ScanResult scan = scanProduction(allowed, {{QString::fromLatin1(file), code}});
    EXPECT_EQ(scan.offenders, QStringList{QStringLiteral("quandor/send/SaveAsProbe.cpp:3: saveAs in send::second")});
    EXPECT_EQ(scan.stale, QStringList{QStringLiteral("quandor/send/SaveAsProbe.cpp saveAs in send::third")});
}

TEST(SaveAsGuard, DocumentsSavedUnderANewNameAreMadeAsNewFiles)
{
    const sourceguard::ScanResult scan = scanProduction(kAllowed);
    const QString faults = scan.faults(
        QStringLiteral("save a document under a new name by saveAsNew, or write into a private file and name the "
                       "function here"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
