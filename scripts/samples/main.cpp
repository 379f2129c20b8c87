// kelvana-samples OUTDIR [--count N] [--templates DIR]: writes the sample CAD documents
// into OUTDIR and N generated documents for performance runs into OUTDIR/Generiert; with
// --templates also an empty template of each document type into DIR. Each document is
// named by its number and its revision as the demo office names files (KV-10001-B.par),
// so that a demo database made from them holds rows whose revisions their names carry.

#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"
#include "scripts/dbtool/DemoRevisionSetting.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes sample CAD documents."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("Folder for the documents."));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Generated documents to add."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(count);
    const QCommandLineOption templates(QStringLiteral("templates"), QStringLiteral("Folder for the document templates."),
                                       QStringLiteral("DIR"));
    parser.addOption(templates);
    parser.process(application);

    bool numeric = false;
    const int generated = parser.value(count).toInt(&numeric);
    if (parser.positionalArguments().size() != 1 || !numeric || generated < 0)
        parser.showHelp(2);
    try {
        const cad::SampleSet set = cad::writeSampleDocuments(parser.positionalArguments().front(), generated,
                                                             tools::demoRevisionSeparator());
        std::printf("%lld documents written to %s\n",
                    static_cast<long long>(set.parts.size() + set.assemblies.size() + set.drawings.size() + 1
                                           + set.generated.size()),
                    qPrintable(set.folder));
        if (parser.isSet(templates))
            std::printf("%lld templates written to %s\n",
                        static_cast<long long>(cad::writeSampleTemplates(parser.value(templates)).size()),
                        qPrintable(parser.value(templates)));
    } catch (const runtime::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
