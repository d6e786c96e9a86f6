#pragma once

// The character bar: 99 buttons kISOBut161 to kISOBut259 that insert character references.
// Captions are Windows-1252 bytes; widgets show them as the characters those bytes stand for.

#include "catalogue/core/insert_shapes.h"

#include <span>

namespace kivet {

inline constexpr int kFirstCharacterButton = 161;
inline constexpr int kLastCharacterButton = 259;

std::span<const InsertRow> characterBarRows();

} // namespace kivet
