#pragma once

// Whether a bar's controls show their captions whole, measured in each control's own font.

#include <string>
#include <vector>

class QWidget;

// A button's, check box's or label's caption with the tick box or picture beside it is no
// wider than the control; a control without a caption shows all of it.
bool showsWholeCaption(const QWidget *control);

// The names of the bar's shown controls whose captions are cut, with their captions.
std::vector<std::string> cutCaptions(const QWidget *bar);
