#pragma once
// Steps 20 and 21 of the settings loader: the user's template files per document type
// and the user's zip level and password. Words in the rows compare exactly.

struct BrenvikState;

namespace startup {

// Step 20: TemplatePaths from the user's 'Template'/'Pfadname' rows by type word (file
// name and full path); without rows all are emptied, a type without a row keeps its
// texts. A row of a known type with a Null path throws.
void ReadTemplatePaths(BrenvikState& state);
// Step 21: ZipLevel and ZipPassword from the user's first 'ZipDaten' row; a missing row
// is added with "Normal" and the DefaultZipPassword; an unknown level word is rewritten
// "Normal", an empty password the default; a password longer than 16 characters gives
// the default and stays. The password is stored sealed (a clear one is rewritten
// sealed). A missing key file or default row, or a Null password, throws.
void ReadZipSettings(BrenvikState& state);

}  // namespace startup
