#include "platform/cad/PropertyStorage.h"

#include "platform/cad/CadError.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySetCodec.h"
#include "platform/runtime/Error.h"

#include <algorithm>
#include <set>

namespace cad {

namespace {

// The stream of that name among streams, or their end.
template <typename Streams>
auto findStream(Streams& streams, const QString& name)
{
    return std::find_if(streams.begin(), streams.end(), [&](const auto& stream) { return stream.first == name; });
}

PropertySection emptySection(const QUuid& formatId)
{
    PropertySection section;
    section.formatId = formatId;
    return section;
}

}  // namespace

PropertyStorage::PropertyStorage(const CompoundFile& file, int firstIndex) : sets_(firstIndex)
{
    const std::vector<SetSchema>& schemas = documentSetsFrom(firstIndex);
    originals_.reserve(schemas.size());
    places_.reserve(schemas.size());
    sets_.reserve(int(schemas.size()));
    QStringList unknown;
    file.visitStreamsStartingWith(u"\x05", [&](QStringView streamName, QByteArrayView bytes) {
        // A stream of a set this suite knows is named by that set's own name of it.
        const SetSchema* known = documentSetInStream(streamName, 0);
        const QString name = known != nullptr ? known->streamName : streamName.toString();
        try {
            // Decoding copies what it keeps, so the stream's bytes need no copy of their own.
            PropertyStream stream = decodePropertyStream(QByteArray::fromRawData(bytes.data(), bytes.size()));
            if (findStream(originals_, name) == originals_.end())
                originals_.emplace_back(name, std::move(stream));
        } catch (const runtime::Error&) {
            if (!unreadable_.contains(name))
                unreadable_.append(name);
            return;
        }
        if (known == nullptr)
            unknown.append(name);
    });

    std::vector<QString> missing;
    for (const SetSchema& schema : schemas) {
        const auto stream = findStream(originals_, schema.streamName);
        const bool stored = stream != originals_.end()
            && std::size_t(schema.section) < stream->second.sections.size();
        // A set missing from a damaged file is told as damaged, not as missing.
        if (!stored && !schema.items.empty()) {
            if (unreadable_.contains(schema.streamName))
                sets_.noteDamaged(schema.name);
            else
                missing.push_back(schema.name);
        }
        // The set takes its section over: saving writes the set's own section in its place.
        if (stored)
            addSet(schema.name, &schema, schema.streamName, schema.section,
                   std::move(stream->second.sections[std::size_t(schema.section)]), true);
        else if (schema.items.empty())
            addSet(schema.name, &schema, schema.streamName, schema.section, emptySection(schema.formatId), false);
    }
    // Whether the structure is whole is asked only when a missing set is asked for: most
    // files lack a set of another document type, and the look at the whole file is slow.
    if (!missing.empty())
        sets_.noteMissing(std::move(missing),
                          [bytes = file.bytes()] { return !CompoundFile(bytes, FilePropertiesSource).isWhole(); });
    for (const QString& name : unknown) {
        const PropertyStream& stream = findStream(originals_, name)->second;
        if (!stream.sections.empty())
            addSet(name.mid(1), nullptr, name, 0, stream.sections.front(), true);
    }
}

PropertyStorage::PropertyStorage(DocumentType type, int firstIndex) : sets_(firstIndex)
{
    for (const SetSchema& schema : documentSetsFrom(firstIndex)) {
        if (schema.name == QString::fromUtf16(sets::MechanicalModeling) && !hasMaterial(type))
            continue;
        addSet(schema.name, &schema, schema.streamName, schema.section, emptySection(schema.formatId), false);
        sets_.item(schema.name).markChanged();
    }
}

void PropertyStorage::addSet(const QString& name, const SetSchema* schema, const QString& stream, int section,
                             PropertySection content, bool stored)
{
    PropertySet& set =
        sets_.append(std::make_unique<PropertySet>(name, schema, std::move(content), sets_.firstIndex()));
    places_.push_back({&set, stream, section, stored});
}

CompoundFile::Changes PropertyStorage::changedStreams() const
{
    std::set<QString> changed;
    for (const Place& place : places_) {
        if (place.set->isChanged())
            changed.insert(place.stream);
    }

    CompoundFile::Changes streams;
    for (const QString& name : changed) {
        if (unreadable_.contains(name))
            throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                                 damagedFileText(QStringLiteral("Die Eigenschaften in \"%1\" sind nicht lesbar und "
                                                                "werden daher nicht überschrieben.")
                                                     .arg(name.mid(1))));
        const auto original = findStream(originals_, name);
        PropertyStream stream = original != originals_.end() ? original->second : PropertyStream();
        for (const Place& place : places_) {
            if (place.stream != name || (!place.stored && !place.set->isChanged() && place.set->count() == 0))
                continue;
            while (stream.sections.size() <= std::size_t(place.section)) {
                const SetSchema* schema = documentSetInStream(name, int(stream.sections.size()));
                stream.sections.push_back(emptySection(schema != nullptr ? schema->formatId : QUuid()));
            }
            stream.sections[std::size_t(place.section)] = place.set->toSection();
        }
        streams.emplace(name, encodePropertyStream(stream));
    }
    return streams;
}

void PropertyStorage::markSaved()
{
    for (Place& place : places_) {
        place.set->markSaved();
        place.stored = true;
    }
}

}  // namespace cad
