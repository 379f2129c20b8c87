#pragma once
// The new-document page after the workbench stored and closed its document.

class FormNeuSE;

namespace loadsave {

// Unchecks the chosen type option and empties the file names and the document name of
// the page; the handlers of the options do not run.
void ResetNewDocumentChoice(FormNeuSE& page);

}  // namespace loadsave
