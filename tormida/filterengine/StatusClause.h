#pragma once
// The status condition that six status boxes give: the ticked states always form one
// range, so two or more ticked boxes stand for every state between the lowest and the
// highest of them.

#include <QString>

#include <array>

namespace filterengine {

inline constexpr int kStatusBoxes = 6;

struct StatusClause {
    QString filterForm;  // " ( Status = 2)", "" without a restriction
    QString andForm;  // " AND ( Status = 2)", "" without a restriction
    QString caption;  // the status header's text, "" for the neutral header
    QString description;  // the Wert of the status information row, "" without a restriction
    std::array<bool, kStatusBoxes> ticked{};  // the boxes with the range filled in
};

// The condition of the ticked boxes (by status 0 to 5); none or all six ticked: no
// restriction.
StatusClause statusClauseOf(const std::array<bool, kStatusBoxes>& ticked);

}  // namespace filterengine
