#pragma once

class QWidget;

// Puts a dialog in the middle of the screen rather than over its parent window.
void centreOnScreen(QWidget *window);
