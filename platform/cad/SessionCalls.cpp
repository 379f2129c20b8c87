/*
 * Turns a call that arrives as a name and a list of values into a call on the session or on one of
 * its documents. Names starting with "doc." go to serveDocument, whose first argument is the
 * document's number, the others to serveApplication. Documents go back as numbers from the
 * registry, structures as packed by the SessionCodec functions, and calls without a result answer
 * with an invalid QVariant. What a member throws passes through serve to its caller.
 */
#include "platform/cad/SessionCalls.h"

#include "platform/cad/CadError.h"
#include "platform/cad/DocumentRegistry.h"
#include "platform/cad/PropertyTransfer.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionCodec.h"
#include "platform/cad/SessionDocument.h"

namespace cad {

namespace {

// Declared noreturn so that both serve functions can end in it without returning a value.
[[noreturn]] void unknownCall(const QString& name)
{
    throw runtime::Error(errors::InvalidCall, ApplicationSource, QStringLiteral("Unbekannter Aufruf %1.").arg(name));
}

// Guards each access to the list, so a call with too few arguments fails with InvalidCall instead
// of reading past the end. Surplus arguments are ignored and types are not checked: a text that is
// no number becomes 0 in toInt. The reference points into args and holds only as long as that
// list.
const QVariant& argument(const QVariantList& args, qsizetype index)
{
    if (index >= args.size())
        throw runtime::Error(errors::InvalidCall, ApplicationSource, QStringLiteral("Es fehlt ein Argument."));
    return args[index];
}

}  // namespace

QVariant SessionCalls::serve(const QString& name, const QVariantList& args)
{
    // "doc.save" becomes "save". The prefix keeps equal names apart: "activate" is the
    // application's member, "doc.activate" the document's.
    if (name.startsWith(QLatin1String("doc.")))
        return serveDocument(name.mid(4), args);
    return serveApplication(name, args);
}

QVariant SessionCalls::serveApplication(const QString& name, const QVariantList& args)
{
    Session& s = session_;
    if (name == QLatin1String("displayAlerts"))
        return s.displayAlerts();
    // The comma runs the setter and then yields an empty QVariant, so that a member returning void
    // still fits a single return statement. The other calls without a result do the same.
    if (name == QLatin1String("setDisplayAlerts"))
        return s.setDisplayAlerts(argument(args, 0).toBool()), QVariant();
    if (name == QLatin1String("visible"))
        return s.visible();
    if (name == QLatin1String("setVisible"))
        return s.setVisible(argument(args, 0).toBool()), QVariant();
    if (name == QLatin1String("windowState"))
        return s.windowState();
    if (name == QLatin1String("setWindowState"))
        return s.setWindowState(argument(args, 0).toInt()), QVariant();
    if (name == QLatin1String("geometry"))
        return toVariant(s.geometry());
    if (name == QLatin1String("setGeometry"))
        return s.setGeometry(geometryFrom(argument(args, 0))), QVariant();
    if (name == QLatin1String("activate"))
        return s.activate(), QVariant();
    if (name == QLatin1String("idle"))
        return s.idle(), QVariant();
    if (name == QLatin1String("defaultFilePath"))
        return s.defaultFilePath();
    if (name == QLatin1String("setDefaultFilePath"))
        return s.setDefaultFilePath(argument(args, 0).toString()), QVariant();
    // The type travels as its number; "add" turns such a number back into a DocumentType.
    if (name == QLatin1String("activeDocumentType"))
        return int(s.activeDocumentType());
    if (name == QLatin1String("activeDocument"))
        return documents_.idOf(s.activeDocument());
    if (name == QLatin1String("activeEnvironment"))
        return s.activeEnvironment();
    if (name == QLatin1String("activeWindowCaption"))
        return s.activeWindowCaption();
    if (name == QLatin1String("activeWindowState"))
        return s.activeWindowState();
    if (name == QLatin1String("activeWindowHeight"))
        return s.activeWindowHeight();
    if (name == QLatin1String("activeWindowWidth"))
        return s.activeWindowWidth();
    if (name == QLatin1String("setActiveWindowState"))
        return s.setActiveWindowState(argument(args, 0).toInt()), QVariant();
    if (name == QLatin1String("fitActiveWindow"))
        return s.fitActiveWindow(), QVariant();
    if (name == QLatin1String("fitActiveWindowEx"))
        return s.fitActiveWindowEx(argument(args, 0).toInt()), QVariant();
    if (name == QLatin1String("interactive"))
        return s.interactive();
    if (name == QLatin1String("setInteractive"))
        return s.setInteractive(argument(args, 0).toBool()), QVariant();
    if (name == QLatin1String("documentCount"))
        return s.documentCount();
    if (name == QLatin1String("document"))
        return documents_.idOf(s.document(argument(args, 0).toInt()));
    // Both arguments have to be sent: the defaults that open and add have in Session do not apply
    // here, and a missing one fails with InvalidCall.
    if (name == QLatin1String("open"))
        return documents_.idOf(s.open(argument(args, 0).toString(), argument(args, 1).toBool()));
    // The number is cast unchecked; one that matches no known type falls through the switch in
    // newDocumentName and ends in InvalidCall.
    if (name == QLatin1String("add"))
        return documents_.idOf(s.add(DocumentType(argument(args, 0).toInt()), argument(args, 1).toString()));
    // Neither this nor the next count passes checkCall, so an attached program can still ask for
    // them after the session has quit.
    if (name == QLatin1String("changeCount"))
        return s.changeCount();
    if (name == QLatin1String("liveDocumentCount"))
        return documents_.liveCount();
    if (name == QLatin1String("quit"))
        return s.quit(), QVariant();
    unknownCall(name);
}

QVariant SessionCalls::serveDocument(const QString& name, const QVariantList& args)
{
    // Argument 0 is the document's number, so the member's own arguments start at 1. The shared
    // pointer keeps the document alive until the call is done, even when "close" makes the session
    // drop it.
    const std::shared_ptr<Document> document = documents_.find(argument(args, 0).toInt());
    Document& d = *document;
    if (name == QLatin1String("fullName"))
        return d.fullName();
    if (name == QLatin1String("path"))
        return d.path();
    if (name == QLatin1String("name"))
        return d.name();
    if (name == QLatin1String("type"))
        return int(d.type());
    if (name == QLatin1String("readOnly"))
        return d.readOnly();
    if (name == QLatin1String("status"))
        return d.status();
    if (name == QLatin1String("setStatus"))
        return d.setStatus(argument(args, 1).toInt()), QVariant();
    if (name == QLatin1String("activate"))
        return d.activate(), QVariant();
    if (name == QLatin1String("save"))
        return d.save(), QVariant();
    if (name == QLatin1String("saveAs"))
        return d.saveAs(argument(args, 1).toString()), QVariant();
    if (name == QLatin1String("saveAsNew"))
        return d.saveAsNew(argument(args, 1).toString()), QVariant();
    if (name == QLatin1String("close"))
        return d.close(argument(args, 1).toBool()), QVariant();
    if (name == QLatin1String("content")) {
        // Only a SessionDocument has a file whose bytes can be handed out; for another kind of
        // document the call counts as unknown.
        auto* own = dynamic_cast<SessionDocument*>(&d);
        if (own == nullptr)
            unknownCall(name);
        d.properties();  // fails as the members do for a closed document
        return own->file().toBytes();
    }
    // Argument 1 lists the changes and argument 2 tells whether to save them at once. Without
    // saving, the change is counted here, so that other programs see that their copies are old.
    if (name == QLatin1String("applyProperties")) {
        // Answers the change counts before and after, so the program knows whether its
        // copy now holds the session's state.
        const quint64 before = session_.changeCount();
        applyItemChanges(d.properties(), argument(args, 1).toList());
        if (argument(args, 2).toBool())
            d.saveProperties();
        else
            session_.notifyChanged();
        // With the answer 7 and 8, a program whose copy stood at 7 has missed nothing and may take
        // its copy as state 8. One whose copy stood at 6 has missed a change and must refresh.
        return QVariantList{before, session_.changeCount()};
    }
    if (name == QLatin1String("occurrences"))
        return toVariant(d.occurrences());
    if (name == QLatin1String("occurrenceDocument")) {
        const std::shared_ptr<Document> child = d.occurrenceDocument(occurrenceFrom(argument(args, 1)));
        // An occurrence without a document answers with an invalid QVariant, so the registry is
        // not asked to number a null pointer.
        return child ? QVariant(documents_.idOf(child)) : QVariant();
    }
    if (name == QLatin1String("modelLinks"))
        return d.modelLinks();
    if (name == QLatin1String("addModelLink"))
        return d.addModelLink(argument(args, 1).toString()), QVariant();
    // Sheets, like the variables below, travel in their own encoded form and not as a list of
    // fields.
    if (name == QLatin1String("sheets"))
        return d.sheets().encode();
    if (name == QLatin1String("addTextBox"))
        return d.addTextBox(textBoxFrom(argument(args, 1))), QVariant();
    if (name == QLatin1String("variables"))
        return d.variables().encode();
    if (name == QLatin1String("print"))
        return d.print(printJobFrom(argument(args, 1))), QVariant();
    if (name == QLatin1String("saveAsImage"))
        return d.saveAsImage(imageRequestFrom(argument(args, 1))), QVariant();
    unknownCall(name);
}

}  // namespace cad
