/*
 * Gives every label a preferred height of 0, whatever its text.
 */
#include "engine/ui.h"
float eng::Label::PreferredHeight() const { return 0; }
