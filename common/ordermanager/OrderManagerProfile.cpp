/*
 * Supplies the order manager with what differs between the two programs as data: message texts,
 * icons, file-name prefixes and the ordered steps of deleting and archiving. Each profile starts
 * from the shared texts, adds its own values and takes the shared archive part before completing
 * it. Texts that depend on an order are functions of a BoxInput, evaluated when a box is shown, so
 * one profile serves all orders. profileFor builds both profiles once and hands out constant
 * references; the two lookups then classify an order by the start of its file name.
 */
#include "common/ordermanager/OrderManagerProfile.h"

#include "common/startup/MissingFileText.h"
#include "common/startup/NoApplicationText.h"

namespace ordermanager {

namespace order_manager_profile {

    using Input = BoxInput;

    // An empty string in the list becomes a blank line, since the separator is still put on both
    // sides of it: {"a", "", "b"} gives "a", an empty line and "b". No line break follows the last
    // line.
    QString joined(const QStringList& lines)
    {
        return lines.join(QStringLiteral("\r\n"));
    }

    // The lambda keeps its own copy of text, so callers may pass a temporary. It ignores the
    // input, which suits titles and messages that name no order.
    std::function<QString(const Input&)> fixed(const QString& text)
    {
        return [text](const Input&) { return text; };
    }

    // The trailing blanks belong to the text: callers append the explanation of the button
    // directly, without a separator of their own. The same goes for kFileName, which is followed
    // by the order's name.
    const QString kOk = QStringLiteral("OK =                ");
    const QString kCancelLegend = QStringLiteral("Abbrechen =    Vorgang abbrechen");
    const QString kFileName = QStringLiteral("Dateiname:          ");
    const QString kFileOpen = QStringLiteral("- Datei ist geöffnet.");
    const QString kWrongPath = QStringLiteral("- Falscher Pfad- und Dateiname");
    const QString kCause = QStringLiteral("Mögliche Ursache:");
    const QString kInArchive = QStringLiteral("- Datei ist im Archiv bereits vorhanden.");
    const QString kArchiveStops = QStringLiteral("Die Archievierung wird abgebrochen.");
    const QString kGoOnDeleting = QStringLiteral("Soll der Löschvorgang fortgesetzt werden?");
    const QString kDeletedWithFolder = QStringLiteral("Ein Autrag wird immer zusammen mit seinem Verzeichnis gelöscht.");
    const QString kArchivedWithFolder =
        QStringLiteral("Bei der Archivierung eines Auftrages wird sein Verzeichnis gelöscht.");

    // Returned as separate lines and not yet joined, so that a caller can place them between its
    // own lines and join the whole once. The list brings no blank line at its start or end;
    // callers add those they need.
    QStringList mailHeld(const QString& mail)
    {
        return {QStringLiteral("- Verzeichnis wird noch vom ") + mail + QStringLiteral(" referenziert."),
                kWrongPath + QLatin1Char('.'), QString(), QStringLiteral("Empfehlung:"),
                QStringLiteral("- Beenden Sie Brenvik."), QStringLiteral("- Starten Sie die Archivierung erneut.")};
    }

    // The texts both programs share.
    void commonTexts(OrderManagerProfile& p)
    {
        // Expects a fresh profile, because the prefixes are appended to kinds while doneKinds is
        // assigned as a whole. It must therefore run before a program adds its own entries; run
        // later, it would discard an entry such as the finder's STCKLST.
        p.openMissing = {fixed(QStringLiteral("Kein Eintrag im Verzeichnis")),
                         [](const Input& in) { return startup::missingFileText(in.path); }};
        // Needs both path and computer in the input: the path heads the message and the computer
        // is named as the one working on the order.
        p.claimHeld = {fixed(QStringLiteral("Offline-Auftrag in Bearbeitung")), [](const Input& in) -> QString {
                           return joined({in.path, QString(),
                                          QStringLiteral("Der Offline-Auftrag wird zur Zeit vom Rechner ") + in.computer
                                              + QStringLiteral(" bearbeitet und kann nicht gelöscht werden!"),
                                          QString(), QStringLiteral("Empfehlung:"),
                                          QStringLiteral("- Löschen Sie den Auftrag, wenn er bearbeitet ist.")});
                       }};
        // Spelled as in the file names, because groupOfName compares with case. They go into group
        // 0 for both programs; a program's remaining prefixes follow with groups of its own.
        const QStringList offline{QStringLiteral("PlotSEP"), QStringLiteral("PlotKVP"), QStringLiteral("PlSeKVP"),
                                  QStringLiteral("PDF_KVP"), QStringLiteral("PDF1KVP"), QStringLiteral("PDF2KVP"),
                                  QStringLiteral("PDF3KVP"), QStringLiteral("TIF_KVT"), QStringLiteral("ExpoKVT")};
        for (const QString& prefix : offline)
            p.kinds.append({prefix, 0});
        // The prefixes stand in capitals because doneExtension converts the start of the name
        // before comparing. An entry in mixed case would never match. Each prefix of the offline
        // list above has its counterpart here.
        p.doneKinds = {{QStringLiteral("PLOTSEP"), QStringLiteral("sep")}, {QStringLiteral("PLOTKVP"), QStringLiteral("kvp")},
                       {QStringLiteral("PLSEKVP"), QStringLiteral("kvp")}, {QStringLiteral("PDF_KVP"), QStringLiteral("kvp")},
                       {QStringLiteral("PDF1KVP"), QStringLiteral("kvp")}, {QStringLiteral("PDF2KVP"), QStringLiteral("kvp")},
                       {QStringLiteral("PDF3KVP"), QStringLiteral("kvp")}, {QStringLiteral("TIF_KVT"), QStringLiteral("kvt")},
                       {QStringLiteral("EXPOKVT"), QStringLiteral("kvt")}};
    }

    // The programs differ only in the first line, which the caller passes in; the path and the
    // list of possible causes are the same for both.
    QString doneQuestionText(const QString& first, const Input& in)
    {
        return joined({first, in.path, QStringLiteral("ist nicht mehr im Verzeichnis enthalten!"), QString(), kCause,
                       QStringLiteral("- Auftrag wurde bearbeitet."), QStringLiteral("- Auftrag ist zur Zeit in Bearbeitung."),
                       QStringLiteral("- Auftrag wurde im Verzeichnis gelöscht."), QString(),
                       QStringLiteral("Möchten Sie den Status auf 'Erledigt' setzen?")});
    }

    // The confirmations of deleting all orders of the view named by word ("offenen", "erledigten").
    QString deleteAllText(const QString& word, const Input& in)
    {
        // word is inserted twice, in the question and in the legend of the OK button, and must
        // carry the German ending that fits before "Aufträge". With "offenen" the legend ends in
        // "ALLE offenen Aufträge löschen".
        return joined({QStringLiteral("Sind Sie sicher, daß ALLE ") + word
                           + QStringLiteral(" Aufträge einschliesslich der Zip-Dateien von:"),
                       QString(), in.who, QString(), QStringLiteral("im Verzeichnis gelöscht werden sollen?"), QString(),
                       kOk + QStringLiteral("ALLE ") + word + QStringLiteral(" Aufträge löschen"), kCancelLegend});
    }

    // The second confirmation, about the folders that belong to the orders. It needs count in the
    // input, where deleteAllText needs who.
    QString deleteAllFoldersText(const QString& word, const Input& in)
    {
        return joined({QStringLiteral("Zu den Aufträgen sind ") + in.count + QStringLiteral(" Verzeichnisse angelegt!"),
                       QString(), kDeletedWithFolder, QString(),
                       QStringLiteral("Sind Sie sicher, dass ALLE ") + word
                           + QStringLiteral(" Aufträge und Verzeichnisse gelöscht werden sollen?"),
                       QString(), kOk + QStringLiteral("ALLE ") + word + QStringLiteral(" Aufträge und Verzeichnisse löschen"),
                       kCancelLegend});
    }

    // A failed deletion during "delete all", with the question whether to go on.
    ActionBox fileNotDeletedGoOn(const std::function<QString(const Input&)>& title)
    {
        // title may be an empty function, which is what the finder passes. Whoever shows such a
        // box has to test the title before calling it, because calling an empty std::function
        // throws.
        return {title, [](const Input& in) -> QString {
                    return joined({in.path, QStringLiteral("Datei konnte nicht gelöscht werden!"), QString(), kCause, kFileOpen,
                                   kWrongPath, QString(), kGoOnDeleting});
                }};
    }

    ActionBox folderNotDeletedGoOn(const std::function<QString(const Input&)>& title)
    {
        // Lists no possible causes, unlike the message for a file. The title may be empty here as
        // well.
        return {title, [](const Input& in) -> QString {
                    return joined({in.path, QStringLiteral("Verzeichnis konnte nicht gelöscht werden!"), QString(), kGoOnDeleting});
                }};
    }

    // The failures of "archive all" that ask whether to go on with the next order.
    ActionBox folderNotArchivedGoOn(const std::function<QString(const Input&)>& title, const QString& mail)
    {
        // mail is captured by value because the box outlives this call. The two outer lists are
        // spelled out as QStringList since a bare brace list cannot be an operand of +.
        return {title, [mail](const Input& in) -> QString {
                    return joined(QStringList{in.path, QStringLiteral("Verzeichnis konnte nicht gelöscht werden!"), QString(), kCause}
                                  + mailHeld(mail)
                                  + QStringList{QString(), QStringLiteral("Dieses Dokument wurde nicht archiviert."), QString(),
                                                QStringLiteral("Soll der Archivierungsvorgang  mit dem nächsten"),
                                                QStringLiteral("Dokument fortgesetzt werden?")});
                }};
    }

    // Reads protocol and target instead of path, so the input for a move must carry both ends of
    // it.
    ActionBox notMovedGoOn(const std::function<QString(const Input&)>& title)
    {
        return {title, [](const Input& in) -> QString {
                    return joined({QStringLiteral("Von:   ") + in.protocol, QStringLiteral("Nach: ") + in.target,
                                   QStringLiteral("Datei konnte nicht archiviert werden!"), QString(), kCause, kFileOpen, kInArchive,
                                   kWrongPath, QString(), QStringLiteral("Soll der Archivierungsvorgang mit dem nächsten"),
                                   QStringLiteral("Dokument fortgesetzt werden?")});
                }};
    }

    const QString kArchiveTitle = QStringLiteral("Archivieren eines erledigten Auftrags");

    // Ends with the notice that archiving stops, so it belongs to steps marked OnFailure::End.
    // Steps that ask about the next order need a different text, as the creator's archiveAll has.
    ActionBox zipNotArchived()
    {
        return {fixed(kArchiveTitle), [](const Input& in) -> QString {
                    return joined({in.path, QString(), QStringLiteral("Zip-Datei konnte nicht gelöscht werden!"), QString(), kCause,
                                   kFileOpen, kWrongPath, QString(), kArchiveStops});
                }};
    }

    // The archive texts and steps both programs share: mark ends the titles of the
    // confirmations ("?" in the creator), mail names the mail program that may hold a folder.
    void archiveTexts(OrderManagerProfile& p, const QString& mark, const QString& mail)
    {
        // Fills only part of the two archive plans: both confirmations of archiveAll without its
        // steps, and the folder confirmation and steps of archiveRow without its first
        // confirmation. The calling program has to supply the rest, in whichever order, since
        // nothing set here is read back.
        p.archiveAll.confirm = {fixed(QStringLiteral("Alle erledigten Aufträge archivieren u. Zip-Datei löschen") + mark),
                                [](const Input& in) -> QString {
                                    return joined({QStringLiteral("Sind Sie sicher, daß ALLE erledigten Aufträge von:"), QString(),
                                                   in.who, QString(),
                                                   QStringLiteral("archiviert und die zugehörigen Zip-Dateien gelöscht werden sollen?"),
                                                   QString(), kOk + QStringLiteral("ALLE erledigten Aufträge archivieren u. Zip-Dateien löschen"),
                                                   kCancelLegend, QString(), QStringLiteral("Achtung:"),
                                                   QStringLiteral("Plotaufträge müssen einzeln gelöscht werden.")});
                                }};
        // Both mark and the title are joined here, once, when the profile is built; the text below
        // waits for the box, because the number of folders is known only then.
        p.archiveAll.confirmFolders = {
            fixed(QStringLiteral("Alle erledigten Aufträge archivieren und Verzeichnisse löschen") + mark), [](const Input& in) -> QString {
                return joined({QStringLiteral("Zu den erledigten Aufträgen sind ") + in.count
                                   + QStringLiteral(" Verzeichnisse angelegt!"),
                               QString(), kArchivedWithFolder, QString(),
                               QStringLiteral("Sind Sie sicher, dass ALLE Aufträge archiviert und Verzeichnisse gelöscht werden sollen?"),
                               QString(), kOk + QStringLiteral("ALLE Aufträge archivieren und Verzeichnisse löschen"), kCancelLegend});
            }};
        p.archiveRow.confirmFolders = {
            fixed(QStringLiteral("Erledigten Auftrag archivieren und Verzeichnis löschen") + mark), [](const Input& in) -> QString {
                return joined({QStringLiteral("Zu dem Auftrag ") + in.folderName + QStringLiteral(" ist ein Verzeichnis angelegt!"),
                               QString(), kArchivedWithFolder, QString(),
                               QStringLiteral("Sind Sie sicher, dass der erledigte Auftrag archiviert und sein Verzeichnis gelöscht werden sollen?"),
                               QString(), kOk + QStringLiteral("erledigten Auftrag archivieren und Verzeichnis löschen"),
                               kCancelLegend});
            }};
        // The protocol is moved last, and each step before it is marked to end the action on
        // failure. If the Zip file or the folder cannot be deleted, the protocol is still in its
        // place and the order can be archived again later. Moving it first would leave remains
        // that no listed order points to.
        p.archiveRow.steps = {
            {StepItem::ArchiveZip, StepKinds::All, OnFailure::End, zipNotArchived()},
            {StepItem::Folder, StepKinds::All, OnFailure::End,
             {fixed(kArchiveTitle), [mail](const Input& in) -> QString {
                  return joined(QStringList{in.path, QStringLiteral("Auftragsverzeichnis konnte nicht gelöscht werden!"), QString(),
                                            kCause}
                                + mailHeld(mail) + QStringList{QString(), kArchiveStops});
              }}},
            {StepItem::Move, StepKinds::All, OnFailure::End,
             {fixed(kArchiveTitle), [](const Input& in) -> QString {
                  return joined({in.protocol, QString(), QStringLiteral("Auftragsdatei konnte nicht archiviert werden!"), QString(),
                                 kCause, kFileOpen, kInArchive, kWrongPath, QString(), kArchiveStops});
              }}}};
    }

    // Builds the profile of Program::Brenvik, which profileFor also returns for every value other
    // than Program::Tormida.
    OrderManagerProfile creator()
    {
        OrderManagerProfile p;
        p.program = orders::Program::Brenvik;
        commonTexts(p);
        // StckLst and E-MailE are in group 0 here but in group 1 in the finder. For
        // "E-MailE071206100000.txt" groupOfName therefore returns 0 with this profile and 1 with
        // the other, so the group must be read from the profile in use.
        p.kinds += {{QStringLiteral("StckLst"), 0}, {QStringLiteral("E-MailE"), 0}, {QStringLiteral("E-MailM"), 1},
                    {QStringLiteral("Versand"), 1}, {QStringLiteral("KopieS"), 1}};
        p.unknownRecipient = QStringLiteral("Keine Adressangabe");
        p.confirmIcon = ui::Icon::Question;
        p.continueIcon = ui::Icon::Question;
        // The title is a function of the input too, because it carries the order's name; the text
        // gets the path from the same input.
        p.doneQuestion = {[](const Input& in) -> QString { return QStringLiteral("Den Auftrag: ") + in.name + QStringLiteral(" auf 'Erledigt' setzen?"); },
                          [](const Input& in) -> QString { return doneQuestionText(QStringLiteral("Auftrag"), in); }};
        p.doneFailure = {fixed(QStringLiteral("Änderung des Auftragsstatus")),
                         fixed(QStringLiteral("Fehler bei der Änderung des Auftragsstatus auf  'Erledigt'!"))};
        p.openFailure = {fixed(QStringLiteral("Starten der zugehörigen Anwendung")), [](const Input& in) -> QString {
                             return joined({startup::kApplicationOfFileText, in.path,
                                            QStringLiteral("konnte nicht gestartet werden."), QString(), kCause,
                                            QStringLiteral("- Datei ist unter diesem Pfadnamen nicht vorhanden."),
                                            QStringLiteral("- Es gibt keine zugehöriges Programm zu diesem Datei-Typ.")});
                         }};
        // The image numbers differ from the finder's for all four states, so they have to come
        // from the profile and cannot be shared constants.
        p.openAllImage = 2;
        p.openRowImage = 1;
        p.doneAllImage = 6;
        p.doneRowImage = 7;

        // Chooses the remark in brackets by the sending type. "KVP" gives "(und der
        // Offline-Auftrag '.kvp')"; a type outside the three kinds gives other. The comparison is
        // exact, so "kvp" would count as no offline kind.
        const auto offlineNote = [](const Input& in, const QString& other) -> QString {
            for (const QString& kind : {QStringLiteral("SEP"), QStringLiteral("KVP"), QStringLiteral("KVT")}) {
                if (in.sendTypeOn == kind)
                    return QStringLiteral("(und der Offline-Auftrag '.") + kind.toLower() + QStringLiteral("')");
            }
            return other;
        };
        // One box serves the protocol step and the Zip step; the path in the input tells the user
        // which file is meant.
        const ActionBox c1 = fileNotDeletedGoOn(fixed(QStringLiteral("Löschvorgang fortsetzen?")));
        const ActionBox c2 = folderNotDeletedGoOn(fixed(QStringLiteral("Löschvorgang fortsetzen?")));
        const ActionBox w1{fixed(QStringLiteral("Löschen offenen Offline-Auftrag im Verzeichnis")), [](const Input& in) -> QString {
                               return joined({in.path, QString(),
                                              QStringLiteral("Der interne Offline-Auftrag konnte nicht gelöscht werden!"),
                                              QString(), kCause, kFileOpen, kWrongPath});
                           }};
        // The word is fixed to "offenen" here, whereas the finder takes it from statusWord in the
        // input.
        p.deleteAll.confirm = {fixed(QStringLiteral("Alle offenen Aufträge löschen?")),
                               [](const Input& in) { return deleteAllText(QStringLiteral("offenen"), in); }};
        p.deleteAll.confirmFolders = {fixed(QStringLiteral("Alle offenen Aufträge und Verzeichnisse löschen?")),
                                      [](const Input& in) { return deleteAllFoldersText(QStringLiteral("offenen"), in); }};
        // The offline copy comes first and its failure ends the whole run, so an order's protocol
        // is not removed while its offline copy could not be deleted. The later steps ask instead:
        // after a protocol or Zip failure about the next step, after a folder failure about the
        // next order. Zip and folder are left out for the offline kinds.
        p.deleteAll.steps = {{StepItem::OfflineCopy, StepKinds::Offline, OnFailure::End, w1},
                             {StepItem::Protocol, StepKinds::All, OnFailure::AskNextStep, c1},
                             {StepItem::Zip, StepKinds::NotOffline, OnFailure::AskNextStep, c1},
                             {StepItem::Folder, StepKinds::NotOffline, OnFailure::AskNextOrder, c2}};

        // For an offline order the question names the offline copy, otherwise the Zip file, which
        // matches the steps below: OfflineCopy is for the offline kinds and Zip for the others.
        p.deleteRow.confirm = {fixed(QStringLiteral("Offenen Auftrag löschen?")), [offlineNote](const Input& in) -> QString {
                                   return joined({QStringLiteral("Sind Sie sicher, daß die Datei ")
                                                      + offlineNote(in, QStringLiteral("(und die Zip-Datei)")) + QLatin1Char(':'),
                                                  QString(), kFileName + in.name, in.protocol, QString(),
                                                  QStringLiteral("im Verzeichnis gelöscht werden soll?"), QString(),
                                                  kOk + QStringLiteral("Datei löschen"), kCancelLegend});
                               }};
        p.deleteRow.confirmFolders = {fixed(QStringLiteral("Offenen Auftrag und Verzeichnis löschen?")), [](const Input& in) -> QString {
                                          return joined({QStringLiteral("Zu dem Auftrag ") + in.folderName
                                                             + QStringLiteral(" ist ein Verzeichnis angelegt!"),
                                                         QString(), kDeletedWithFolder, QString(),
                                                         QStringLiteral("Sind Sie sicher, dass der offene Auftrag und sein Verzeichnis gelöscht werden sollen?"),
                                                         QString(), kOk + QStringLiteral("offenen Auftrag und Verzeichnis löschen"),
                                                         kCancelLegend});
                                      }};
        const QString rowDeleteTitle = QStringLiteral("Löschen offenen Auftrag im Verzeichnis");
        // Unlike in deleteAll, the protocol goes last and no step asks whether to go on. A Zip
        // file or folder that cannot be deleted ends the action with the protocol still there, so
        // the row keeps a file behind it and the user can try again. The folder step covers the
        // offline kinds as well, which deleteAll leaves out.
        p.deleteRow.steps = {
            {StepItem::OfflineCopy, StepKinds::Offline, OnFailure::End, w1},
            {StepItem::Zip, StepKinds::NotOffline, OnFailure::End,
             {fixed(QStringLiteral("Löschen Auftrag im Verzeichnis")), [](const Input& in) -> QString {
                  return joined({in.path, QString(), QStringLiteral("Zip-Datei konnte nicht gelöscht werden!"), QString(),
                                 kCause, kFileOpen, kWrongPath});
              }}},
            {StepItem::Folder, StepKinds::All, OnFailure::End,
             {fixed(rowDeleteTitle), [](const Input&) -> QString {
                  // Leaves the input unnamed because the message shows no path; the mail lines are
                  // fixed to the creator's spelling of the mail program.
                  return joined(QStringList{QStringLiteral("Auftragsverzeichnis konnte nicht gelöscht werden!"), QString(), kCause}
                                + mailHeld(QStringLiteral("E-Mail")));
              }}},
            {StepItem::Protocol, StepKinds::All, OnFailure::End,
             {fixed(rowDeleteTitle), [](const Input& in) -> QString {
                  return joined({in.path, QString(), QStringLiteral("Auftragsdatei konnte nicht gelöscht werden!"), QString(),
                                 kCause, kFileOpen, kWrongPath});
              }}}};

        // The question mark completes the shared titles in the form of this program's other
        // confirmations, for example "Offenen Auftrag löschen?".
        archiveTexts(p, QStringLiteral("?"), QStringLiteral("E-Mail"));
        const QString goOnArchiving = QStringLiteral("Archivierungsvorgang fortsetzen?");
        // Every step offers to continue with the next order, so one blocked file does not stop the
        // rest. The move stays last for the same reason as in archiveRow. The folder step is
        // restricted to NotMail here, while the finder runs it for all kinds.
        p.archiveAll.steps = {
            {StepItem::ArchiveZip, StepKinds::All, OnFailure::AskNextOrder,
             {fixed(goOnArchiving), [](const Input& in) -> QString {
                  return joined({in.path, QStringLiteral("Datei konnte nicht gelöscht werden!"), QString(), kCause, kFileOpen,
                                 kWrongPath + QLatin1Char('.'), QString(), QStringLiteral("Das Dokument wird nicht archiviert."),
                                 QString(), QStringLiteral("Soll der Archivierungsvorgang mit dem nächsten"),
                                 QStringLiteral("Dokument fortgesetzt werden?")});
              }}},
            {StepItem::Folder, StepKinds::NotMail, OnFailure::AskNextOrder,
             folderNotArchivedGoOn(fixed(goOnArchiving), QStringLiteral("E-Mail"))},
            {StepItem::Move, StepKinds::All, OnFailure::AskNextOrder, notMovedGoOn(fixed(goOnArchiving))}};

        p.archiveRow.confirm = {fixed(QStringLiteral("Erledigten Auftrag archivieren?")), [offlineNote](const Input& in) -> QString {
                                    // offlineNote serves as a test here: with an empty fallback
                                    // its result is empty exactly when the sending type is none of
                                    // SEP, KVP and KVT. For those three the remark about the Zip
                                    // file is dropped.
                                    const bool offline = !offlineNote(in, QString()).isEmpty();
                                    return joined({QStringLiteral("Sind Sie sicher, daß die Datei:"), QString(), kFileName + in.name,
                                                   in.protocol, QString(),
                                                   QStringLiteral("archiviert ")
                                                       + (offline ? QString() : QStringLiteral("(und die Zip-Datei gelöscht)"))
                                                       + QStringLiteral(" werden soll?"),
                                                   QString(), kOk + QStringLiteral("Archivieren"), kCancelLegend});
                                }};
        return p;
    }

    // Builds the profile of Program::Tormida. It follows creator() in outline, but the order of
    // steps and the reaction to a failure differ in several plans, so a change to one program's
    // plan should not be copied to the other unread.
    OrderManagerProfile finder()
    {
        OrderManagerProfile p;
        p.program = orders::Program::Tormida;
        commonTexts(p);
        p.kinds += {{QStringLiteral("E-MailM"), 1}, {QStringLiteral("E-MailE"), 1}, {QStringLiteral("StckLst"), 1},
                    {QStringLiteral("Versand"), 1}, {QStringLiteral("KopieS"), 1}};
        // Only this profile knows a done extension for parts lists: "StckLst071208100000.txt"
        // gives "kvt" here and an empty string in the creator. It has to follow commonTexts, which
        // assigns doneKinds anew.
        p.doneKinds.append({QStringLiteral("STCKLST"), QStringLiteral("kvt")});
        p.unknownRecipient = QStringLiteral("Keine Adresstabelle");
        // creator() does not set this flag or the next one, so there they keep the values the
        // struct gives them.
        p.writesEMailCaption = true;
        p.buildsWithoutList = true;
        p.confirmIcon = ui::Icon::Warning;
        p.continueIcon = ui::Icon::Warning;
        p.doneQuestion = {[](const Input& in) -> QString { return QStringLiteral("Auftrag: ") + in.name; },
                          [](const Input& in) -> QString { return doneQuestionText(QStringLiteral("Der Auftrag"), in); }};
        p.doneFailure = {fixed(QStringLiteral("Änderung Status Plot/TIFF-Auftrag")),
                         fixed(QStringLiteral("Fehler bei der Änderung des Auftragsstatus Plot/TIFF-Auftrag auf  'Erledigt'!"))};
        p.openFailure = {fixed(QStringLiteral("Starten der zugehörigen Anwendung")), [](const Input& in) -> QString {
                             return joined({startup::kApplicationOfFileText + u' ', QString(), in.path,
                                            QStringLiteral(" konnte nicht gestartet werden."), QString(),
                                            QStringLiteral("Es gibt kein zugehöriges Programm zu diesem Datei-Typ.")});
                         }};
        p.openAllImage = 13;
        p.openRowImage = 12;
        p.doneAllImage = 29;
        p.doneRowImage = 30;

        // The empty braces become an empty title function, so these boxes bring no title of their
        // own. The offline, protocol and Zip steps share the box and differ only in the path
        // shown.
        const ActionBox d3 = fileNotDeletedGoOn({});
        // statusWord must be filled before this text is asked for. With "erledigten" the same plan
        // asks about the done orders, so it is not tied to the open view as the creator's wording
        // is.
        p.deleteAll.confirm = {fixed(QStringLiteral("Alle Aufträge löschen")),
                               [](const Input& in) { return deleteAllText(in.statusWord, in); }};
        p.deleteAll.confirmFolders = {fixed(QStringLiteral("Alle Aufträge und Verzeichnisse löschen")),
                                      [](const Input& in) { return deleteAllFoldersText(in.statusWord, in); }};
        // A failed offline copy asks about the next order instead of ending the run, so the
        // remaining orders can still be deleted. Zip and Folder apply to all kinds here, including
        // the offline ones.
        p.deleteAll.steps = {{StepItem::OfflineCopy, StepKinds::Offline, OnFailure::AskNextOrder, d3},
                             {StepItem::Protocol, StepKinds::All, OnFailure::AskNextStep, d3},
                             {StepItem::Zip, StepKinds::All, OnFailure::AskNextStep, d3},
                             {StepItem::Folder, StepKinds::All, OnFailure::AskNextOrder, folderNotDeletedGoOn({})}};

        p.deleteRow.confirm = {fixed(QStringLiteral("Auftrag löschen")), [](const Input& in) -> QString {
                                   return joined({QStringLiteral("Sind Sie sicher, daß der Auftrag (und die Zip-Datei):"), QString(),
                                                  kFileName + in.name, in.protocol, QString(),
                                                  QStringLiteral("im Verzeichnis gelöscht werden soll?"), QString(),
                                                  kOk + QStringLiteral("Datei löschen"), kCancelLegend});
                               }};
        // Unlike the creator's version, this text does not name the folder, so it needs nothing
        // from the input.
        p.deleteRow.confirmFolders = {fixed(QStringLiteral("Alle Auftrag und Verzeichnis löschen")), [](const Input&) -> QString {
                                          return joined({QStringLiteral("Zu dem Auftrag ist ein Verzeichnis angelegt!"), QString(),
                                                         kDeletedWithFolder, QString(),
                                                         QStringLiteral("Sind Sie sicher, dass der Auftrag und sein Verzeichnis gelöscht werden sollen?"),
                                                         QString(), kOk + QStringLiteral("Auftrag und Verzeichnis löschen"),
                                                         kCancelLegend});
                                      }};
        const auto deleteTitle = fixed(QStringLiteral("Löschen Auftrag im Verzeichnis"));
        // The text is joined once while the profile is built, which is possible because it shows
        // no path. The offline copy and the protocol share the box, so the message is the same
        // whichever of the two failed.
        const ActionBox s3{deleteTitle, fixed(joined({QStringLiteral("Auftragsdatei konnte nicht gelöscht werden!"), QString(),
                                                      kCause, kFileOpen, kWrongPath}))};
        // The protocol is deleted before the Zip file and the folder, the reverse of the creator's
        // order. That is why a Zip failure is marked GoOn: the protocol is already gone, and the
        // folder step should still run.
        p.deleteRow.steps = {
            {StepItem::OfflineCopy, StepKinds::Offline, OnFailure::End, s3},
            {StepItem::Protocol, StepKinds::All, OnFailure::End, s3},
            {StepItem::Zip, StepKinds::All, OnFailure::GoOn,
             {deleteTitle, fixed(joined({QStringLiteral("Zip-Datei konnte nicht gelöscht werden!"), QString(), kCause, kFileOpen,
                                         kWrongPath}))}},
            {StepItem::Folder, StepKinds::All, OnFailure::End,
             {deleteTitle, fixed(QStringLiteral("Auftragsverzeichnis konnte nicht gelöscht werden!"))}}};

        // An empty mark leaves the shared titles without a question mark, like the other titles of
        // this program.
        archiveTexts(p, QString(), QStringLiteral("e-Mail"));
        // A Zip file that cannot be deleted ends the whole run here, in keeping with the text of
        // zipNotArchived, while the creator asks about the next order. Failures of the folder or
        // the move do ask.
        p.archiveAll.steps = {{StepItem::ArchiveZip, StepKinds::All, OnFailure::End, zipNotArchived()},
                              {StepItem::Folder, StepKinds::All, OnFailure::AskNextOrder,
                               folderNotArchivedGoOn({}, QStringLiteral("e-Mail"))},
                              {StepItem::Move, StepKinds::All, OnFailure::AskNextOrder, notMovedGoOn({})}};

        p.archiveRow.confirm = {fixed(QStringLiteral("Erledigten Auftrag archivieren")), [](const Input& in) -> QString {
                                    // Names the kind of file that goes with the order: SEP, KVP or
                                    // KVT when the sending type is one of them, else Zip. For
                                    // "SEP" the button legend reads "Archivieren (u. SEP-Datei
                                    // löschen)". At most one kind can match, so the loop needs no
                                    // early exit.
                                    QString word = QStringLiteral("Zip");
                                    for (const QString& kind : {QStringLiteral("SEP"), QStringLiteral("KVP"), QStringLiteral("KVT")}) {
                                        if (in.sendTypeOn == kind)
                                            word = kind;
                                    }
                                    return joined({QStringLiteral("Sind Sie sicher, daß die Datei:"), QString(), kFileName + in.name,
                                                   in.protocol, QString(),
                                                   QStringLiteral("archiviert (u. die ") + word + QStringLiteral("-Datei gelöscht) werden soll?"),
                                                   QString(), kOk + QStringLiteral("Archivieren (u. ") + word + QStringLiteral("-Datei löschen)"),
                                                   kCancelLegend});
                                }};
        return p;
    }

}  // namespace order_manager_profile

// Compares the start of the name with case, in list order, and takes the first hit. No prefix in
// either profile begins with another one, so the order has no effect at present; a shorter,
// overlapping prefix would change that. "PlotKVP071203154512.txt" gives 0, while
// "plotKVP071210100000.txt" and "PlotSendSEP071209100000.txt" give -1. Nothing after the prefix is
// checked.
int OrderManagerProfile::groupOfName(const QString& name) const
{
    for (const KindPrefix& kind : kinds) {
        if (name.startsWith(kind.prefix))
            return kind.group;
    }
    return -1;
}

// Compares exactly seven characters, so each prefix in doneKinds must be seven long. Case is
// ignored, unlike in groupOfName: "plotKVP071210100000.txt" becomes "PLOTKVP" and gives "kvp". A
// shorter name is taken whole and matches nothing. The empty result means that the kind has no
// offline copy to look for; the extension comes without its dot.
QString OrderManagerProfile::doneExtension(const QString& name) const
{
    const QString head = name.left(7).toUpper();
    for (const DoneKind& kind : doneKinds) {
        if (head == kind.prefix)
            return kind.extension;
    }
    return {};
}

// The returned reference stays valid until the program ends, so a manager can hold it as a member.
const OrderManagerProfile& profileFor(orders::Program program)
{
    // Both profiles are built on the first call, whichever program asks, and the language
    // guarantees that this happens once even with several threads. Building them reads the
    // file-level texts above, so the first call must come after those are initialised and not from
    // the static initialisation of another source file.
    static const OrderManagerProfile creatorProfile = order_manager_profile::creator();
    static const OrderManagerProfile finderProfile = order_manager_profile::finder();
    return program == orders::Program::Tormida ? finderProfile : creatorProfile;
}

}  // namespace ordermanager
