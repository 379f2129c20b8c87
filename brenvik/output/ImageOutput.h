#pragma once
// The arithmetic and names of "Als Bild speichern": the points of the image, its data
// volume, the name typed for it and the sizes shown after saving.

#include <QString>

#include <cstdint>

namespace output {

// The size of an image in points.
struct ImagePoints {
    int32_t height = 0;
    int32_t width = 0;
};

// factor × the active window's height and width when fromWindow (a section, a bmp drawing,
// any model), else factor × the sheet's height and width in inches; rounded half to even.
ImagePoints PointsOfImage(int32_t factor, bool fromWindow, int windowHeight, int windowWidth,
                          double sheetHeightInches, double sheetWidthInches);
// Megabytes an image takes: a drawing (height/1000 × width/1000) / 8 whatever its depth,
// a model colorDepth / 8 × height/1000 × width/1000.
double ImageDataVolume(bool drawing, int colorDepth, int32_t height, int32_t width);
// True when a volume of that many megabytes, rounded half to even, is above 65.
bool ImageVolumeAsks(double megabytes);
// True when name names one file in a folder: not empty, without "..", and without a path
// separator, forward or backward.
bool IsOneFileName(const QString& name);
// The typed name with "." + type appended unless it ends in ".bmp", ".jpg" or ".tif"
// (any case); empty for a name that is no IsOneFileName.
QString ImageFileName(const QString& typed, const QString& type);
// A file size in kilobytes of 1000 bytes: below 10000 "#,##0.00", below 100000
// "##,##0.0", else "###,##0", with German separators.
QString KiloByteText(qint64 bytes);

}  // namespace output
