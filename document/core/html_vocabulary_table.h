#pragma once

// The generated tables behind html_vocabulary.h: html_elements_table.cpp and
// html_references_table.cpp.

#include "document/core/html_vocabulary.h"

namespace kivet {

extern const std::string_view kGlobalAttributes;
extern const ElementWords kElements[];
extern const std::size_t kElementCount;
extern const CharacterReference kCharacterReferences[];
extern const std::size_t kCharacterReferenceCount;

} // namespace kivet
