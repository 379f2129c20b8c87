#pragma once
// Brings this computer's work rows in line with the documents open in the running CAD
// application: rows of files no longer open go (only this user's), and at the start
// ("IN") open, writable documents without a row are registered.

#include "common/workflow/Context.h"

#include <QString>

namespace cad { class Application; }

namespace workflow {

// Reconciles for the mode: exactly "IN" at the start, anything else on leaving. The
// creator compares full names mapped to local paths without "!Master"; the finder as
// the application reports them. No application counts as no open document. Reports
// nothing of its own; the first failure reading the documents or the rows ends it.
void ReconcileCheckOuts(const Context& context, cad::Application* application, const QString& mode);

}  // namespace workflow
