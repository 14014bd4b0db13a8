#pragma once
// Does a text fit its label? Lays the text out exactly as the label would be drawn (the engine's
// text layout at the label's pixel font size and wrap width on the screen now in use) and fails
// when the lines are taller than the label's box, a line is wider than it, or a single word is so
// wide that the layout has to cut it. Every view's fit test uses this one check.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui.h"

namespace test {

// `text` shown in `label`; the label must stand under a canvas of a running engine.
::testing::AssertionResult TextFits(const eng::Label& label, const std::string& text);
// The label's own text.
::testing::AssertionResult LabelFits(const eng::Label& label);

}  // namespace test
