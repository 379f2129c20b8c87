#pragma once
// A journal that could not be written: no file of a run may change without it, so the run
// stops at it. Its text names the journal's folder or file and the system's cause.

#include <QString>

#include <stdexcept>

namespace filejournal {

class JournalNotWritten : public std::runtime_error {
public:
    // The failure with its text (in the locale's encoding, as every failure's what()).
    explicit JournalNotWritten(const QString& text) : std::runtime_error(text.toLocal8Bit().toStdString()) {}
};

}  // namespace filejournal
