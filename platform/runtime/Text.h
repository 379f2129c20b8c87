#pragma once
// German text rules: case-insensitive comparison and case conversion (umlauts
// included) and Like-pattern matching in the programs' and SQL's forms.

#include <QString>

namespace runtime {

// Upper case of German text ("ä" -> "Ä"; "ß" stays "ß" so that lengths keep).
QString upper(const QString& text);
// Lower case of German text.
QString lower(const QString& text);
// Compares ignoring letter case (umlauts included): <0, 0, >0.
int compareNoCase(const QString& a, const QString& b);
// True when equal ignoring letter case.
bool equalsNoCase(const QString& a, const QString& b);
// Which wildcards a Like pattern uses.
enum class LikeForm {
    Programs,  // "*" any run, "?" one character, "#" one digit, "[abc]", "[a-z]", "[!a-z]"
    Sql,       // "%" any run, "_" one character
    Any,       // both sets at once (the database's Like, which takes what callers write)
};

// Like matching, ignoring letter case (umlauts included) unless cs says otherwise; the
// whole text must match.
bool likeMatch(const QString& text, const QString& pattern, LikeForm form = LikeForm::Programs,
               Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// A Like pattern, in any form, that matches text itself: each wildcard character of both
// forms ("*", "?", "#", "[", "%", "_") stands in brackets ("Halter [#]2").
QString likeLiteral(const QString& text);
// A Like pattern in which "*" is the only wildcard: every other wildcard character of both
// forms stands for itself ("*Welle [A]*" -> "*Welle [[]A]*").
QString likeStarPattern(const QString& value);

}  // namespace runtime
