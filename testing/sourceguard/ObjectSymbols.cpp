#include "testing/sourceguard/ObjectSymbols.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace sourceguard {

namespace {

// What program printed when run with arguments, or nothing with error told.
std::optional<QByteArray> output(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(program, arguments);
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
    const QString flags = line.mid(17, 7);
    if (flags[6] != u'F' && flags[6] != u'O')
        return;
    const QString rest = line.mid(25);
    const qsizetype tab = rest.indexOf(u'\t');
    if (tab < 0)
        return;
    const QString section = rest.left(tab);
    QString name = rest.mid(tab + 18);
    for (const char* visibility : {".hidden ", ".protected ", ".internal "})
        if (name.startsWith(QLatin1String(visibility)))
            name = name.mid(qstrlen(visibility));
    if (flags[6] == u'F')
        functions << name;
    bySection[section].append({line.left(16).toULongLong(nullptr, 16), rest.mid(tab + 1, 16).toULongLong(nullptr, 16), name});
}

// The symbol whose code or data holds offset of section, or the section's name.
QString userAt(const QHash<QString, QList<Defined>>& bySection, const QString& section, quint64 offset)
{
    const QList<Defined> symbols = bySection.value(section);
    const Defined* best = nullptr;
    for (const Defined& d : symbols)
        if (d.value <= offset && offset < d.value + std::max<quint64>(d.size, 1) && (!best || d.value >= best->value))
            best = &d;
    return best ? best->name : section;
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
            object.sources = batchSources(object.path.chopped(2), source, error);
        } else if (const qsizetype at = object.path.indexOf(QLatin1String("/CMakeFiles/")); at > 0) {
            // build/<folder>/CMakeFiles/<target>.dir/<source>.o
            const QString target = object.path.mid(at + 12);
            const QString compiled = target.section(u'/', 1).chopped(2);
            const QString folder = build.relativeFilePath(object.path.left(at));
            const QString file = QDir::cleanPath(folder + u'/' + compiled);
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
    QList<ObjectReferences> uses(objects.size());
    if (objects.isEmpty())
        return uses;
    // The symbols each object takes from outside, the wanted ones kept.
    const std::optional<QByteArray> undefined =
        output(QStringLiteral("nm"), QStringList{QStringLiteral("-A"), QStringLiteral("-u"), QStringLiteral("-C")} + objects, error);
    if (!undefined)
        return uses;
    QHash<QString, QSet<QString>> picked;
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
    static const QRegularExpression addend(QStringLiteral("[+-]0x[0-9a-f]+$"));
    static const QRegularExpression relocation(QStringLiteral(R"(^([0-9a-f]+)\s+(\S+)\s+(.+)$)"));
    qsizetype current = -1;
    QHash<QString, QList<Defined>> bySection;
    enum class Part { None, Symbols, Relocations } part = Part::None;
    QString section;
    for (const QByteArray& raw : table->split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.contains(QLatin1String(":     file format "))) {
            current = objects.indexOf(line.section(QStringLiteral(":     file format "), 0, 0));
            bySection.clear();
            part = Part::None;
        } else if (line == u"SYMBOL TABLE:") {
            part = Part::Symbols;
        } else if (line.startsWith(QLatin1String("RELOCATION RECORDS FOR ["))) {
            part = Part::Relocations;
            section = line.mid(24).chopped(2);
        } else if (line.isEmpty() || line.startsWith(QLatin1String("OFFSET "))) {
            continue;
        } else if (part == Part::Symbols) {
            if (current >= 0)
                addDefined(line, bySection, uses[current].functions);
        } else if (part == Part::Relocations && current >= 0 && !section.startsWith(QLatin1String(".debug"))) {
            const QRegularExpressionMatch m = relocation.match(line);
            if (!m.hasMatch())
                continue;
            QString symbol = m.captured(3);
            symbol.remove(addend);
            if (!picked.value(objects[current]).contains(symbol))
                continue;
            const SymbolUse use{symbol, userAt(bySection, section, m.captured(1).toULongLong(nullptr, 16))};
            QList<SymbolUse>& found = uses[current].uses;
            if (!std::any_of(found.begin(), found.end(),
                             [&](const SymbolUse& u) { return u.symbol == use.symbol && u.user == use.user; }))
                found.append(use);
        }
    }
    for (const QString& object : users)
        if (uses[objects.indexOf(object)].uses.isEmpty() && error.isEmpty())
            error = QStringLiteral("no reference found in ") + object + QStringLiteral(" to what nm lists");
    return uses;
}

}  // namespace sourceguard
