#pragma once

// The remembered selection is a range of the text that must keep naming the same characters
// while the text around it changes, so a later bar command acts on what the user selected.

namespace kivet {

struct TextRange
{
    int start = 0;
    int length = 0;

    bool operator==(const TextRange &) const = default;
};

// An insertion at the start of the range moves it; one inside it widens it.
TextRange afterInsertion(TextRange range, int position, int count);

// Characters deleted from the range leave it; a range that was deleted entirely becomes empty
// at the deletion point.
TextRange afterDeletion(TextRange range, int position, int count);

TextRange clampedTo(TextRange range, int textLength);

} // namespace kivet
