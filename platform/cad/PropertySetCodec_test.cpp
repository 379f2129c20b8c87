/*
 * Checks that property streams keep their values and their bytes through encoding and decoding.
 * The round-trip tests build a PropertyStream in memory, encode it, decode the result and compare.
 * Stored forms the encoder would not choose are put in by hand through the encoded field. Refusals
 * are checked by error number: InvalidCall for a name that neither the section's code page nor a
 * conversion can hold, FileAccess for damaged bytes.
 */
#include "platform/cad/PropertySetCodec.h"

#include "platform/cad/CadError.h"
#include "platform/cad/PropertySet.h"
#include "testing/cadfiles/FinerValues.h"

#include <QDateTime>
#include <QtEndian>

#include <gtest/gtest.h>

namespace cad {
namespace {

const QUuid SomeFormat(0x11223344, 0x5566, 0x7788, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00);

// Leaves encoded empty, so the encoder has to build the stored form from value; tests that need a
// particular form set encoded afterwards.
StoredProperty property(quint32 id, const QVariant& value, const QString& name = {})
{
    StoredProperty stored;
    stored.id = id;
    stored.name = name;
    stored.value = value;
    return stored;
}

TEST(PropertySetCodec, EveryKindAndNameSurvivesARoundTrip)
{
    const QDateTime when(QDate(2004, 3, 15), QTime(9, 30, 12, 345));
    PropertyStream stream;
    stream.classId = SomeFormat;
    PropertySection standard;
    standard.formatId = SomeFormat;
    // An empty QVariant and an empty QString are different kinds and must stay so. 1 << 40 needs
    // more than 32 bits, while 1031 would fit an int but has to come back as a 64-bit value. The
    // identifier 0x80000000 would turn negative in a signed 32-bit integer.
    standard.properties = {property(2, QStringLiteral("Getriebegehäuse")),
                           property(3, 42),
                           property(4, -2.75),
                           property(5, true),
                           property(6, false),
                           property(7, when),
                           property(8, QVariant()),
                           property(9, QString()),
                           property(10, qlonglong(1) << 40),
                           property(0x80000000u, qlonglong(1031))};
    PropertySection named;
    named.formatId = SomeFormat;
    // The identifiers run 2, 7, 5 and the comparison below goes by position, so a codec that
    // sorted the properties would fail. The third has a name but no value.
    named.properties = {property(2, QStringLiteral("verzinkt"), QStringLiteral("Oberfläche")),
                        property(7, 12.5, QStringLiteral("Hauptwert a")),
                        property(5, QVariant(), QStringLiteral("Leer"))};
    stream.sections = {standard, named};

    const QByteArray bytes = encodePropertyStream(stream);
    const PropertyStream back = decodePropertyStream(bytes);

    EXPECT_EQ(back.classId, SomeFormat);
    // The loops index both lists side by side, so a wrong size must end the test here and not read
    // past the shorter list.
    ASSERT_EQ(back.sections.size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) {
        const auto& expected = stream.sections[s].properties;
        const auto& got = back.sections[s].properties;
        ASSERT_EQ(got.size(), expected.size()) << "section " << s;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].id, expected[i].id);
            EXPECT_EQ(got[i].name, expected[i].name);
            EXPECT_EQ(got[i].value, expected[i].value) << "property " << got[i].id;
            // QVariant calls an int and a qlonglong with the same number equal, so the value check
            // alone would let 1031 come back as an int.
            EXPECT_EQ(got[i].value.metaType(), expected[i].value.metaType()) << "property " << got[i].id;
        }
    }
    // What was read goes back byte for byte.
    EXPECT_EQ(encodePropertyStream(back), bytes);
}

// Texts read again share what was read before: texts alike in their length and their first
// and last characters are still told apart, and a reader's change to a text read before
// does not reach a text read later.
TEST(PropertySetCodec, TextsReadOneAfterAnotherKeepTheirOwnCharacters)
{
    const QString longText = QString(70, u'x') + u'1';
    // The first two texts differ only in their four middle characters, the two long ones only in
    // the last of 71. Both ABCD texts come a second time, after copies of them were changed.
    const QString cases[] = {QStringLiteral("ABCD1111WXYZ"), QStringLiteral("ABCD2222WXYZ"), QStringLiteral("ABCD1111WXYZ"),
                             QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Aü"), longText,
                             QString(70, u'x') + u'2', QStringLiteral("ABCD2222WXYZ")};
    for (const QString& text : cases) {
        SCOPED_TRACE(qPrintable(text));
        PropertyStream stream;
        PropertySection section;
        section.formatId = SomeFormat;
        section.properties = {property(2, text, text + QStringLiteral(" Name")), property(3, text)};
        stream.sections = {section};
        const PropertyStream back = decodePropertyStream(encodePropertyStream(stream));
        ASSERT_EQ(back.sections.size(), 1u);
        ASSERT_EQ(back.sections[0].properties.size(), 2u);
        for (const StoredProperty& read : back.sections[0].properties) {
            EXPECT_EQ(read.value.toString(), text);
            QString changed = read.value.toString();
            // Writing through the index detaches the copy from QString's shared buffer. Were the
            // '#' to reach the shared text, the third case would read back as #BCD1111WXYZ.
            changed[0] = u'#';
        }
        EXPECT_EQ(back.sections[0].properties[0].name, text + QStringLiteral(" Name"));
    }
}

// A stored form: type word (with its padding word), then data, padded to four bytes.
QByteArray storedForm(quint16 type, quint16 padding, const QByteArray& data)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint16>(type, out.data());
    qToLittleEndian<quint16>(padding, out.data() + 2);
    out += data;
    while (out.size() % 4 != 0)
        out += '\0';
    return out;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

// Texts and numbers in forms this codec would not write itself go back byte for byte.
TEST(PropertySetCodec, ForeignFormsOfKnownKindsGoBackByteForByte)
{
    // The length is given because a plain C string would end at the first NUL. The bytes are a and
    // b in UTF-16, so the counts 4, 3 and 2 below mean two, one and no NUL after them.
    const QByteArray ab("a\0b\0", 4);
    const QByteArray forms[] = {
        storedForm(3, 0x1234, littleEndian32(7)),                              // VT_I4, padding word set
        storedForm(11, 0, QByteArray("\x01\x00", 2)),                          // VT_BOOL true as 1
        storedForm(11, 7, QByteArray("\xff\xff", 2)),                          // VT_BOOL, padding word set
        storedForm(31, 0, littleEndian32(4) + ab + QByteArray(4, '\0')),       // VT_LPWSTR, two NULs
        storedForm(31, 0, littleEndian32(2) + ab),                             // VT_LPWSTR without NUL
        storedForm(31, 0, littleEndian32(0)),                                  // VT_LPWSTR, no characters
        storedForm(31, 1, littleEndian32(3) + ab + QByteArray(2, '\0')),       // VT_LPWSTR, padding word set
        storedForm(5, 9, QByteArray(8, '\x11')),                               // VT_R8, padding word set
        storedForm(20, 2, QByteArray(8, '\x22')),                              // VT_I8, padding word set
        storedForm(21, 0, QByteArray(8, '\x33')),                              // VT_UI8
        storedForm(64, 0, QByteArray("\x01\x00\x00\x00\x00\x00\x00\x01", 8)),  // VT_FILETIME, below a millisecond
    };
    PropertyStream stream;
    PropertySection section;
    section.formatId = SomeFormat;
    quint32 id = 2;
    for (const QByteArray& form : forms) {
        StoredProperty stored = property(id++, QVariant());
        stored.encoded = form;
        section.properties.push_back(stored);
    }
    stream.sections = {section};
    const QByteArray bytes = encodePropertyStream(stream);

    // The second encoding is the real check: the decoder must have kept each form that writing the
    // value anew would change. The first form, for instance, would lose its padding word 0x1234.
    EXPECT_EQ(encodePropertyStream(decodePropertyStream(bytes)), bytes);
}

TEST(PropertySetCodec, ReadsEightBitTextsAndNamesInTheSectionsCodePage)
{
    PropertyStream stream;
    PropertySection section;
    section.formatId = SomeFormat;
    section.codePage = 1252;
    StoredProperty text = property(2, QVariant(), QStringLiteral("Größe"));
    // Code page 1252 has ß at 0xDF and € at 0x80, where Latin-1 has a control character, so
    // decoding as Latin-1 would fail. The space after each escape also ends its run of hex digits.
    text.encoded = cadfiles::eightBitTextForm(QByteArray("Ma\xdf \x80 5", 7));
    section.properties = {text};
    stream.sections = {section};

    const PropertyStream back = decodePropertyStream(encodePropertyStream(stream));

    ASSERT_EQ(back.sections.front().properties.size(), 1u);
    EXPECT_EQ(back.sections.front().codePage, 1252);
    EXPECT_EQ(back.sections.front().properties.front().name, QStringLiteral("Größe"));
    EXPECT_EQ(back.sections.front().properties.front().value, QVariant(QStringLiteral("Maß € 5")));
}

// A section of an 8-bit code page with a name it cannot hold is written in UTF-16: every
// name and text keeps its characters and its kind; a section whose names fit keeps its
// bytes; a section holding bytes of a kind whose form depends on the code page refuses.
TEST(PropertySetCodec, NamesOutsideAnEightBitCodePageConvertTheSectionOrAreRefused)
{
    PropertySection western;
    western.formatId = SomeFormat;
    western.codePage = 1252;
    StoredProperty text = property(2, QVariant(), QStringLiteral("Größe"));
    text.encoded = cadfiles::eightBitTextForm(QByteArray("Ma\xdf \x80 5", 7));
    western.properties = {text, property(3, 12.5, QStringLiteral("Prüfmaß"))};
    const auto decoded = [](const PropertySection& section) {
        PropertyStream stream;
        stream.sections = {section};
        return decodePropertyStream(encodePropertyStream(stream)).sections.front();
    };

    PropertySection fitting = decoded(western);
    fitting.properties.push_back(property(4, QStringLiteral("Huber"), QStringLiteral("Prüfer")));
    EXPECT_EQ(decoded(fitting).codePage, 1252);
    EXPECT_EQ(decoded(fitting).properties.front().encoded, text.encoded);

    // One character outside the page is enough: 1252 has the ó of the first name but neither Ł nor
    // ź.
    for (const QString& name : {QStringLiteral("Łódź"), QStringLiteral("Ω"), QStringLiteral("检验员")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(codePageHolds(1252, name));
        PropertySection section = decoded(western);
        section.properties.push_back(property(4, QStringLiteral("Huber"), name));
        const PropertySection back = decoded(section);
        EXPECT_EQ(back.codePage, 1200);
        ASSERT_EQ(back.properties.size(), 3u);
        EXPECT_EQ(back.properties[0].name, QStringLiteral("Größe"));
        EXPECT_EQ(back.properties[0].value, QVariant(QStringLiteral("Maß € 5")));
        // 30 is VT_LPSTR. A VT_LPWSTR (31) would decode to the same QString, so only the type word
        // shows that the kind was kept.
        EXPECT_EQ(qFromLittleEndian<quint16>(back.properties[0].encoded.constData()), 30) << "still an 8-bit text";
        EXPECT_EQ(back.properties[1].name, QStringLiteral("Prüfmaß"));
        EXPECT_EQ(back.properties[1].value, QVariant(12.5));
        EXPECT_EQ(back.properties[2].name, name);
    }

    PropertySection vector = western;
    StoredProperty headings = property(5, QVariant(), QStringLiteral("Liste"));
    // 0x101E is a vector (0x1000) of VT_LPSTR (0x1E), here one text of two bytes, a and its NUL.
    // Its bytes follow the code page, so the section has to stay in 1252.
    headings.encoded = storedForm(0x101E, 0, littleEndian32(1) + littleEndian32(2) + QByteArray("a\0", 2));
    vector.properties.push_back(headings);
    EXPECT_FALSE(storableAsUtf16(vector));
    // The set refuses such a name before anything changes.
    PropertySet set(QStringLiteral("Custom"), nullptr, vector, 0);
    EXPECT_TRUE(set.takesName(QStringLiteral("Prüfer")));
    EXPECT_FALSE(set.takesName(QStringLiteral("Łódź")));
    EXPECT_THROW(set.add(QStringLiteral("Łódź"), QStringLiteral("Huber")), runtime::Error);
    // Größe, Prüfmaß and Liste: the refused add left nothing behind.
    EXPECT_EQ(set.count(), 3);
    EXPECT_FALSE(set.isChanged());
    // Put straight into the section, past the check in PropertySet, so that the encoder itself has
    // to refuse the name.
    vector.properties.push_back(property(6, QStringLiteral("Huber"), QStringLiteral("Łódź")));
    PropertyStream stream;
    stream.sections = {vector};
    try {
        encodePropertyStream(stream);
        ADD_FAILURE() << "encoded a name the section cannot hold";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::InvalidCall);
        EXPECT_TRUE(error.description().contains(QStringLiteral("Łódź")));
    }
}

TEST(PropertySetCodec, DamagedStreamsFailAsFileAccessErrors)
{
    PropertyStream stream;
    PropertySection section;
    section.formatId = SomeFormat;
    section.properties = {property(2, QStringLiteral("Titel"))};
    stream.sections = {section};
    const QByteArray good = encodePropertyStream(stream);

    QByteArray wrongOrder = good;
    wrongOrder[0] = 'X';
    // Titel and its NUL are 6 characters of 2 bytes, 12 in all, and the count before them takes 4:
    // hence 16 bytes from the end. Doubled to bytes, 0x7fffffff becomes 0xFFFFFFFE, which is -2 in
    // signed 32-bit arithmetic and could slip past a length check done there.
    QByteArray hugeText = good;
    // The text's character count (after the section header, table, code page and type word).
    qToLittleEndian<quint32>(0x7fffffff, hugeText.data() + good.size() - 16);

    // Cutting six bytes leaves three of the six characters the count promises.
    for (const QByteArray& bytes : {QByteArray(), wrongOrder, good.left(good.size() - 6), hugeText}) {
        try {
            decodePropertyStream(bytes);
            ADD_FAILURE() << "decoded " << bytes.toHex().constData();
        } catch (const runtime::Error& error) {
            // PropertyStorage catches runtime::Error around the decoder to list a stream as
            // unreadable; another type of exception would leave its constructor.
            EXPECT_EQ(error.number(), errors::FileAccess);
        }
    }
}

}  // namespace
}  // namespace cad
