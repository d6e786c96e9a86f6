#pragma once

// The subsystems' parts of a document window: its seven tag bars, the pop-up menu's inserts and
// the Options menu's tag comments. The main window puts them into each new document window, so
// that the document folder knows no subsystem; a bar is built when it is first shown.

#include "customtags/core/custom_tag_list.h"

class TkEdit;

void furnishDocument(TkEdit &document, const kivet::CustomTagList &customTags);
