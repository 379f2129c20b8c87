// The user's choice in a combo box is heard through one watch (platform/ui/ComboChoice.h),
// which lets neither a press on a box, the focus leaving a box the user did not edit, nor the
// program setting the box pass for a choice. Outside it no production code connects to or
// emits a combo box's activated or textActivated, nor connects to the edit-finished signals
// of a box's edit field (editingFinished, returnPressed), on which Qt activates the entry the
// field shows, nor tells a click of the watch's own (an emitted clicked or chosen of another
// object, or an emission that names a part of a box). The code is read as the compiler reads
// it (testing/sourceguard/CppTokens.h): the combo box classes are Qt's and those that the
// headers a file includes, or the file itself, derive from them; an edit field is a box's
// when it is taken from lineEdit() or given by setLineEdit.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FileForms.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QSet>

namespace {

using sourceguard::Token;

const char kActivated[] = "combo activated";
const char kEditFinished[] = "combo edit finished";
const char kClickTold[] = "combo click told";

// The one watch of the user's choices.
const sourceguard::AllowedForm kAllowed[] = {
    {"platform/ui/ComboChoice.cpp", kActivated,
     "the watch hears Qt's activation and passes on only a pick from the list and a closed list's own"},
    {"platform/ui/ComboChoice.cpp", kEditFinished,
     "the watch takes Enter on an entry's text, or on a text the user made, as given"},
    {"platform/ui/ComboChoice.cpp", kClickTold, "the watch tells the user's clicks and choices"},
};

const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

class ChoiceFinder {
public:
    ChoiceFinder(const QString& code, const QStringList& headers) : tokens_(sourceguard::cppTokens(code))
    {
        findComboClasses(headers);
        findComboEdits();
    }

    // "line: form" for each road around the watch, in the order of the code.
    QStringList find() const
    {
        QStringList lines;
        for (qsizetype i = 0; i < tokens_.size(); ++i) {
            if (activation(i))
                lines << QStringLiteral("%1: %2").arg(tokens_[i].line).arg(QLatin1String(kActivated));
            else if (editFinishedConnection(i))
                lines << QStringLiteral("%1: %2").arg(tokens_[i].line).arg(QLatin1String(kEditFinished));
            else if (clickTold(i))
                lines << QStringLiteral("%1: %2").arg(tokens_[i].line).arg(QLatin1String(kClickTold));
        }
        return lines;
    }

private:
    bool punct(qsizetype i, const char* text) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Punct
               && tokens_[i].text == QLatin1String(text);
    }
    bool identifier(qsizetype i) const
    {
        return i >= 0 && i < tokens_.size() && tokens_[i].kind == Token::Kind::Identifier;
    }
    bool name(qsizetype i, const char* text) const { return identifier(i) && tokens_[i].text == QLatin1String(text); }
    bool activationName(qsizetype i) const { return name(i, "activated") || name(i, "textActivated"); }

    // The classes derived, directly or not, from Qt's combo boxes in the texts given.
    void findComboClasses(const QStringList& headers)
    {
        combos_ = {QStringLiteral("QComboBox"), QStringLiteral("QFontComboBox")};
        QList<std::pair<QString, QString>> derived;  // class, base
        for (const QString& text : headers + QStringList{QString()}) {
            const QList<Token> tokens = text.isEmpty() ? tokens_ : sourceguard::cppTokens(text);
            for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
                const auto word = [&](qsizetype k) { return k < tokens.size() ? tokens[k].text : QString(); };
                if ((word(i) != u"class" && word(i) != u"struct") || tokens[i + 1].kind != Token::Kind::Identifier)
                    continue;
                qsizetype k = i + 2;
                if (word(k) == u"final")
                    ++k;
                if (word(k) != u":")
                    continue;
                // The bases up to the class body: the last name of each qualified base.
                QString last;
                for (++k; k < tokens.size() && word(k) != u"{" && word(k) != u";"; ++k) {
                    if (word(k) == u",") {
                        derived.append({tokens[i + 1].text, last});
                        last.clear();
                    } else if (tokens[k].kind == Token::Kind::Identifier && word(k) != u"public"
                               && word(k) != u"protected" && word(k) != u"private" && word(k) != u"virtual") {
                        last = word(k);
                    }
                }
                derived.append({tokens[i + 1].text, last});
            }
        }
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto& [type, base] : derived)
                if (combos_.contains(base) && !combos_.contains(type)) {
                    combos_.insert(type);
                    grown = true;
                }
        }
    }

    // The names that hold a box's edit field: assigned from lineEdit() or given to setLineEdit.
    void findComboEdits()
    {
        for (qsizetype i = 0; i + 1 < tokens_.size(); ++i) {
            if (name(i, "setLineEdit") && punct(i + 1, "(") && identifier(i + 2) && punct(i + 3, ")"))
                edits_.insert(tokens_[i + 2].text);
            if (!identifier(i) || !punct(i + 1, "="))
                continue;
            for (qsizetype k = i + 2; k < tokens_.size() && !punct(k, ";") && !punct(k, "{"); ++k)
                if (name(k, "lineEdit") && punct(k + 1, "(") && punct(k + 2, ")")) {
                    edits_.insert(tokens_[i].text);
                    break;
                }
        }
    }

    // A combo box's activation named at i: a member of a combo class ("&QComboBox::activated"),
    // a string-based signal ("SIGNAL(activated(int))") or one emitted.
    bool activation(qsizetype i) const
    {
        if (!activationName(i))
            return false;
        if (punct(i - 1, "::"))
            return identifier(i - 2) && combos_.contains(tokens_[i - 2].text);
        if (punct(i - 1, "(") && (name(i - 2, "SIGNAL") || name(i - 2, "SLOT")))
            return true;
        if ((punct(i - 1, ".") || punct(i - 1, "->")) && punct(i + 1, "(")) {
            for (qsizetype k = i - 1; k >= 0 && !punct(k, ";") && !punct(k, "{") && !punct(k, "}"); --k)
                if (name(k, "Q_EMIT") || name(k, "emit"))
                    return true;
        }
        return false;
    }

    // An emission at i that tells a click as the watch does: a clicked or chosen of another
    // object, or a signal whose statement names a part of a box.
    bool clickTold(qsizetype i) const
    {
        if (!name(i, "Q_EMIT") && !name(i, "emit"))
            return false;
        for (qsizetype k = i + 1; k < tokens_.size() && !punct(k, ";"); ++k) {
            if ((name(k, "clicked") || name(k, "chosen")) && (punct(k - 1, ".") || punct(k - 1, "->")))
                return true;
            if (name(k, "ComboButton") || name(k, "ComboText") || name(k, "ComboList"))
                return true;
        }
        return false;
    }

    // A connection at i ("connect(") of an edit-finished signal of a box's edit field.
    bool editFinishedConnection(qsizetype i) const
    {
        if (!name(i, "connect") || !punct(i + 1, "("))
            return false;
        const auto arguments = sourceguard::bracketArguments(tokens_, i + 1);
        if (arguments.size() < 2)
            return false;
        const auto [senderBegin, senderEnd] = arguments[0];
        const auto [signalBegin, signalEnd] = arguments[1];
        bool finished = false;
        for (qsizetype k = signalBegin; k < signalEnd; ++k)
            finished = finished || name(k, "editingFinished") || name(k, "returnPressed");
        if (!finished)
            return false;
        for (qsizetype k = senderBegin; k < senderEnd; ++k) {
            if (name(k, "lineEdit") && punct(k + 1, "(") && punct(k + 2, ")"))
                return true;
            // The sender is the name itself, not a member reached through it.
            if (identifier(k) && edits_.contains(tokens_[k].text) && !punct(k + 1, "->") && !punct(k + 1, ".")
                && !punct(k - 1, "->") && !punct(k - 1, "."))
                return true;
        }
        return false;
    }

    QList<Token> tokens_;
    QSet<QString> combos_;
    QSet<QString> edits_;
};

QStringList choiceRoads(const QString& code, const QStringList& headers = {})
{
    return ChoiceFinder(code, headers).find();
}

TEST(ComboChoiceGuard, FindsTheRoadsAroundTheWatchAndNothingElse)
{
    struct Case {
        const char* code;
        const char* expected;  // the forms found, "|"-joined
    };
    const Case cases[] = {
        {"connect(box, &QComboBox::activated, this, [this] { take(); });", "1: combo activated"},
        {"connect(box, &QComboBox::textActivated, this, &W::take);", "1: combo activated"},
        {"QObject::connect(box,\n qOverload<int>(&QComboBox::activated), w, f);", "2: combo activated"},
        {"connect(box, SIGNAL(activated(int)), this, SLOT(take()));", "1: combo activated"},
        {"Q_EMIT recipients->activated(recipients->currentIndex());", "1: combo activated"},
        {"connect(box->lineEdit(), &QLineEdit::editingFinished, this, f);", "1: combo edit finished"},
        {"connect(box->lineEdit(), &QLineEdit::returnPressed, this, f);", "1: combo edit finished"},
        {"QLineEdit* edit = box->lineEdit();\nconnect(edit, &QLineEdit::editingFinished, this, f);",
         "2: combo edit finished"},
        {"auto* edit = new QLineEdit(this);\nbox->setLineEdit(edit);\nconnect(edit, SIGNAL(returnPressed()), this, f);",
         "3: combo edit finished"},
        // Other senders' signals, and what is only written about, are no roads.
        {"connect(notifier, &QSocketNotifier::activated, this, f);", ""},
        {"connect(shortcut, &QShortcut::activated, this, f);", ""},
        {"connect(name, &QLineEdit::editingFinished, this, f);", ""},
        {"QLineEdit* edit = box->lineEdit();\nconnect(other, &QLineEdit::returnPressed, this, f);", ""},
        {"connect(box->lineEdit(), &QLineEdit::textEdited, this, f);", ""},
        {"ui::onComboChoice(box, this, [this] { take(); });", ""},
        {"Q_EMIT ui::ComboChoice::of(*box).clicked(ui::ComboText);", "1: combo click told"},
        {"Q_EMIT list->chosen(2);", "1: combo click told"},
        {"emit clicked(ComboList);", "1: combo click told"},
        {"Q_EMIT clicked();\nQ_EMIT buttonClicked(index);", ""},
        {"// connect(box, &QComboBox::activated, this, f);\ntext = \"QComboBox::activated\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choiceRoads(QString::fromUtf8(c.code)).join(u'|').toStdString(), c.expected) << c.code;

    // A class of the tree derived from a combo box, seen through the headers included.
    const QStringList headers{QStringLiteral("class ElidedComboBox : public QComboBox {};"),
                              QStringLiteral("class DriveListBox final : public ui::ElidedComboBox, Other { };")};
    EXPECT_EQ(choiceRoads(QStringLiteral("connect(d, &ui::DriveListBox::activated, this, f);"), headers),
              QStringList({QStringLiteral("1: combo activated")}));
    EXPECT_TRUE(choiceRoads(QStringLiteral("connect(d, &ui::DriveListBox::activated, this, f);")).isEmpty())
        << "a class the file cannot see is none of its combo boxes";
}

TEST(ComboChoiceGuard, EveryChoiceOfAComboBoxIsHeardThroughTheWatch)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource& headers) {
            return choiceRoads(code, sourceguard::includedHeaders(code, headers));
        },
        sourceguard::isTestSupport, kAllowed);
    const QString faults =
        scan.faults(QStringLiteral("hear the user's choice with ui::onComboChoice or ui::onComboClick "
                                   "(platform/ui/ComboChoice.h)"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace
