/*
 * Both creators test their own switch on each call and either hand the caller a fresh object or
 * throw CannotCreateObject with that object's source, so flipping a switch affects later calls
 * only, not objects already handed out.
 */
#include "platform/cad/AutomationFactory.h"

#include "platform/cad/CadError.h"

namespace cad {

namespace {

runtime::Error cannotCreate(const QString& source)
{
    return runtime::Error(errors::CannotCreateObject, source,
                          QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
}

}  // namespace

std::unique_ptr<FileProperties> AutomationFactory::createFileProperties() const
{
    if (!filePropertiesAvailable_)
        throw cannotCreate(FilePropertiesSource);
    return std::make_unique<FileProperties>();
}

std::unique_ptr<RevisionManager> AutomationFactory::createRevisionManager() const
{
    if (!revisionManagerAvailable_)
        throw cannotCreate(RevisionManagerSource);
    return std::make_unique<RevisionManager>();
}

}  // namespace cad
