#pragma once
// Temporary files in another folder while the object lives: sets TMPDIR (which the private
// folders of outputs and spreadsheets are made in), then restores the previous value.

#include <QByteArray>
#include <QString>

class ScopedTemporaryFolder {
public:
    // Makes folder when missing and points TMPDIR at it.
    explicit ScopedTemporaryFolder(const QString& folder);
    // Restores TMPDIR as it was.
    ~ScopedTemporaryFolder();

    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};
