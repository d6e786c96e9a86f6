// The ligatures of more than two characters a font's substitution table holds, which reading
// the shaper's layout of each pair cannot find.
#ifndef QSCIFONTLIGATURES_H
#define QSCIFONTLIGATURES_H

#include <QFont>
#include <optional>
#include <utility>
#include <vector>

// The first two characters of each ligature of three or more characters that starts with two
// printable ASCII characters; nothing when the table is too large to read.
std::optional<std::vector<std::pair<char, char>>> longerLigatureStarts(const QFont &font);

#endif
