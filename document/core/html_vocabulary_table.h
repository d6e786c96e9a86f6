#pragma once

// The generated table behind html_vocabulary.h.

#include "document/core/html_vocabulary.h"

namespace kivet {

extern const std::string_view kGlobalAttributes;
extern const ElementWords kElements[];
extern const std::size_t kElementCount;
extern const CharacterReference kCharacterReferences[];
extern const std::size_t kCharacterReferenceCount;

} // namespace kivet
