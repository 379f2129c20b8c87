#pragma once
// The values of the session's calls as message arguments, both ways.

#include "platform/cad/Application.h"
#include "platform/cad/Document.h"

#include <QVariant>

#include <vector>

namespace cad {

// Window geometry.
QVariant toVariant(const WindowGeometry& geometry);
WindowGeometry geometryFrom(const QVariant& value);
// Occurrences of an assembly.
QVariant toVariant(const std::vector<Occurrence>& occurrences);
std::vector<Occurrence> occurrencesFrom(const QVariant& value);
// One occurrence.
QVariant toVariant(const Occurrence& occurrence);
Occurrence occurrenceFrom(const QVariant& value);
// A text box (carried as the drawing-sheets stream of one sheet holding it).
QVariant toVariant(const TextBox& box);
TextBox textBoxFrom(const QVariant& value);
// A print job.
QVariant toVariant(const PrintJob& job);
PrintJob printJobFrom(const QVariant& value);
// An image request.
QVariant toVariant(const ImageRequest& request);
ImageRequest imageRequestFrom(const QVariant& value);

}  // namespace cad
