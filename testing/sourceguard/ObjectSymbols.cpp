/*
 * Two steps meet here: a build's list file is turned into objects with their sources, and objects
 * are turned into the outside symbols they reference. For the second, nm first tells which objects
 * take a wanted symbol at all, and objdump then reads only those, its symbol table giving the
 * address ranges against which its relocations are resolved to a function or data. Failures are
 * told through error beside whatever result was reached, so a caller has to look at error as well
 * as the list. It should be empty on entry, since some messages are set only while it is.
 */
#include "testing/sourceguard/ObjectSymbols.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <optional>

namespace sourceguard {

namespace {

// What program printed when run with arguments, or nothing with error told.
std::optional<QByteArray> output(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(program, arguments);
    // With its input closed, a program that reads standard input sees the end at once instead of
    // waiting, which matters because the wait below has no time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program + QStringLiteral(" failed: ") + process.errorString() + u' '
                + QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The sources a unity batch file includes, those below source.
QStringList batchSources(const QString& batch, const QDir& source, QString& error)
{
    QFile file(batch);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read ") + batch;
        return {};
    }
    static const QRegularExpression include(QStringLiteral(R"include(^#include "(.+)"\s*$)include"), QRegularExpression::MultilineOption);
    QStringList sources;
    // The trailing slash keeps a sibling folder out: with source "/w/src", "/w/src/common/a.cpp"
    // becomes "common/a.cpp", while "/w/src2/a.cpp" is passed over.
    const QString root = source.absolutePath() + u'/';
    for (const QRegularExpressionMatch& m : include.globalMatch(QString::fromUtf8(file.readAll())))
        if (m.captured(1).startsWith(root))
            sources << m.captured(1).mid(root.size());
    return sources;
}

// A symbol defined in an object: where its code or data lies in its section.
struct Defined {
    quint64 value;
    quint64 size;
    QString name;
};

// The symbols of one object's table ("objdump -t") that a use can lie in, by section, and
// its functions.
void addDefined(const QString& line, QHash<QString, QList<Defined>>& bySection, QStringList& functions)
{
    // "0000000000000040 l     F .text\t0000000000000039 name"
    if (line.size() < 26 || line[16] != u' ')
        return;
    // The seven flag columns are fixed in width; the last tells the kind, F for a function and O
    // for data. Section, file and undefined symbols have neither and are dropped.
    const QString flags = line.mid(17, 7);
    if (flags[6] != u'F' && flags[6] != u'O')
        return;
    const QString rest = line.mid(25);
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0)
        return;
    const QString section = rest.left(tab);
    // Past the tab stand 16 digits of size and a space, so the name begins 18 characters after the
    // tab's own position.
    QString name = rest.mid(tab + 18);
    for (const char* visibility : {".hidden ", ".protected ", ".internal "})
        if (name.startsWith(QLatin1String(visibility)))
            name = name.mid(qstrlen(visibility));
    if (flags[6] == u'F')
        functions << name;
    bySection[section].append({line.first(16).toULongLong(nullptr, 16), rest.mid(tab + 1, 16).toULongLong(nullptr, 16), name});
}

// The symbol whose code or data holds offset of section, or nothing.
QString userAt(const QHash<QString, QList<Defined>>& bySection, const QString& section, quint64 offset)
{
    const QList<Defined> symbols = bySection.value(section);
    const Defined* best = nullptr;
    // A range is half open: a symbol at 0x40 of size 0x39 holds 0x40 to 0x78. One of size 0 still
    // holds its first byte. Where ranges overlap, the highest start wins, and between equal starts
    // the later in the table.
    for (const Defined& d : symbols)
        if (d.value <= offset && offset < d.value + std::max<quint64>(d.size, 1) && (!best || d.value >= best->value))
            best = &d;
    return best ? best->name : QString();
}

}  // namespace

QList<BuiltObject> builtObjects(const QString& listFile, const QDir& build, const QDir& source, QString& error)
{
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the list of objects ") + listFile;
        return {};
    }
    static const QRegularExpression batch(QStringLiteral(R"(^unity_\d+_(cxx|c)\.(cxx|c)\.o$)"));
    QList<BuiltObject> objects;
    for (const QByteArray& raw : list.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        BuiltObject object{QDir::cleanPath(build.absoluteFilePath(line)), {}};
        const QFileInfo info(object.path);
        if (batch.match(info.fileName()).hasMatch()) {
            // The batch file's path is the object's without ".o". An unreadable batch leaves its
            // object without sources and sets error, and the loop goes on.
            object.sources = batchSources(object.path.chopped(2), source, error);
        } else if (const qsizetype at = object.path.indexOf(QLatin1String("/CMakeFiles/")); at > 0) {
            // build/<folder>/CMakeFiles/<target>.dir/<source>.o
            const QString target = object.path.mid(at + 12);
            // With build "/b", the object "/b/common/CMakeFiles/x.dir/orders/A.cpp.o" gives
            // compiled "orders/A.cpp" and folder "common", so the file is "common/orders/A.cpp".
            const QString compiled = target.section(u'/', 1).chopped(2);
            const QString folder = build.relativeFilePath(object.path.left(at));
            const QString file = QDir::cleanPath(folder + u'/' + compiled);
            // A source not found below the source folder, such as one generated in the build, is
            // left out; its object is still listed, with no sources.
            if (QFileInfo::exists(source.filePath(file)))
                object.sources << file;
        }
        objects.append(object);
    }
    if (objects.isEmpty() && error.isEmpty())
        error = QStringLiteral("no objects listed in ") + listFile;
    return objects;
}

QList<ObjectReferences> referencedSymbols(const QStringList& objects, const std::function<bool(const QString&)>& wanted,
                                          QString& error)
{
    // Entry i belongs to objects[i] on every return, the early ones included. An empty list must
    // not reach nm, which would then read a.out.
    QList<ObjectReferences> uses(objects.size());
    if (objects.isEmpty())
        return uses;
    // The symbols each object takes from outside, the wanted ones kept.
    const std::optional<QByteArray> undefined =
        output(QStringLiteral("nm"), QStringList{QStringLiteral("-A"), QStringLiteral("-u"), QStringLiteral("-C")} + objects, error);
    if (!undefined)
        return uses;
    QHash<QString, QSet<QString>> picked;
    // The path is matched lazily up to the first colon that blanks and "U" follow, so the colons
    // of a demangled name stay in the second capture.
    static const QRegularExpression entry(QStringLiteral(R"(^(.+?):\s+U (.+)$)"));
    for (const QByteArray& raw : undefined->split('\n')) {
        const QRegularExpressionMatch m = entry.match(QString::fromUtf8(raw));
        if (m.hasMatch() && wanted(m.captured(2)))
            picked[m.captured(1)].insert(m.captured(2));
    }
    QStringList users;
    for (const QString& object : objects)
        if (picked.contains(object))
            users << object;
    if (users.isEmpty())
        return uses;
    // Where in each object those symbols are referenced: its relocations, told by the symbol
    // whose code or data holds them.
    const std::optional<QByteArray> table =
        output(QStringLiteral("objdump"), QStringList{QStringLiteral("-rt"), QStringLiteral("-C"), QStringLiteral("-w")} + users, error);
    if (!table)
        return uses;
    // What follows is a reader whose state is the current object, part and section. It relies on
    // an object's symbol table being printed before its relocations, as bySection must be full
    // when userAt is asked.
    qsizetype current = -1;
    QHash<QString, QList<Defined>> bySection;
    QSet<QByteArray> wantedHere;  // the symbols picked in the object read, as objdump prints them
    enum class Part { None, Symbols, Relocations, Skipped } part = Part::None;
    QString section;
    const QByteArray& text = *table;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = text.indexOf('\n', at) < 0 ? text.size() : text.indexOf('\n', at);
        const QByteArrayView line(text.constData() + at, end - at);
        at = end + 1;
        // A symbol's or a relocation's line begins with its value or offset.
        const bool record = line.size() > 17 && line[16] == ' '
                            && std::all_of(line.begin(), line.begin() + 16, [](char c) { return std::isxdigit(uchar(c)); });
        if (!record) {
            if (line.contains(QByteArrayView(":     file format "))) {
                // A header naming a path not in objects gives -1, and the records below it are
                // skipped until the next header.
                current = objects.indexOf(QString::fromUtf8(line.first(line.indexOf(QByteArrayView(":     file format ")))));
                bySection.clear();
                wantedHere.clear();
                if (current >= 0)
                    for (const QString& symbol : picked.value(objects[current]))
                        wantedHere.insert(symbol.toUtf8());
                part = Part::None;
            } else if (line == QByteArrayView("SYMBOL TABLE:")) {
                part = Part::Symbols;
            } else if (line.startsWith(QByteArrayView("RELOCATION RECORDS FOR ["))) {
                // The heading's fixed start is 24 characters long and its end is "]:", which
                // leaves ".text" or the like.
                section = QString::fromUtf8(line.sliced(24).chopped(2));
                // The debugging information's references tell no call.
                part = section.startsWith(QLatin1String(".debug")) ? Part::Skipped : Part::Relocations;
            }
            continue;
        }
        if (current < 0)
            continue;
        if (part == Part::Symbols) {
            addDefined(QString::fromUtf8(line), bySection, uses[current].functions);
            continue;
        }
        if (part != Part::Relocations)
            continue;
        // "0000000000000011 R_X86_64_PLT32    QFile::remove(QString const&)-0x0000000000000004"
        qsizetype k = 17;
        // The relocation type varies in length, so it and the padding are stepped over. The rest
        // of the line is the value, spaces included, since demangled names contain them.
        while (k < line.size() && line[k] != ' ')
            ++k;
        while (k < line.size() && line[k] == ' ')
            ++k;
        QByteArrayView value = line.sliced(k);
        // The addend is cut at the last sign followed by "0x", leaving "QFile::remove(QString
        // const&)" to be compared with nm's spelling. A value without an addend stays whole.
        const qsizetype sign = std::max(value.lastIndexOf(QByteArrayView("+0x")), value.lastIndexOf(QByteArrayView("-0x")));
        if (sign > 0)
            value = value.first(sign);
        if (!wantedHere.contains(value.toByteArray()))
            continue;
        // A reference that no symbol's code or data holds is the sanitizers' bookkeeping.
        const QString user = userAt(bySection, section, line.first(16).toULongLong(nullptr, 16));
        if (user.isEmpty())
            continue;
        const SymbolUse use{QString::fromUtf8(value), user};
        // A function that references the same symbol several times is recorded once for it.
        QList<SymbolUse>& found = uses[current].uses;
        if (!std::any_of(found.begin(), found.end(),
                         [&](const SymbolUse& u) { return u.symbol == use.symbol && u.user == use.user; }))
            found.append(use);
    }
    // nm listed a wanted symbol for each of these objects, so finding no use means the two outputs
    // could not be matched. Told as an error, it cannot pass for an object that uses nothing.
    for (const QString& object : users)
        if (uses[objects.indexOf(object)].uses.isEmpty() && error.isEmpty())
            error = QStringLiteral("no reference found in ") + object + QStringLiteral(" to what nm lists");
    return uses;
}

}  // namespace sourceguard
