/*
 * Tells whether a text fits its label's box on screen, and if not, says why. The label's font and
 * wrap width are scaled by its canvas, the text is laid out with the current engine's text
 * service, and height, line widths and single words are compared with the box. All complaints
 * gather in one stream, and an empty stream means the text fits. An engine must therefore be
 * running.
 */
#include "localisation/text_fit.h"

#include <cmath>
#include <sstream>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/text.h"

namespace test {

namespace {

// The words of a text, split at spaces and line breaks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // Going byte by byte is fine for Russian too, since no byte inside a longer UTF-8 character
    // equals a space or line break.
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name();
    // The topmost ancestor is left out: Canvas/Screens/MainMenu/NewGame reads
    // Screens/MainMenu/NewGame.
    for (const eng::GameObject* p = o.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

::testing::AssertionResult TextFits(const eng::Label& label, const std::string& text) {
    const eng::GameObject* o = label.gameObject();
    if (!o) return ::testing::AssertionFailure() << "the label is on no object";
    const eng::Canvas* canvas = eng::CanvasOf(*o);
    auto box = eng::UiScreenRect(*o);
    if (!canvas || !box) return ::testing::AssertionFailure() << PathOf(*o) << " is not under a canvas";
    // Empty text fits any box, but only once the label is known to stand under a canvas.
    if (text.empty()) return ::testing::AssertionSuccess();

    eng::LabelPixels px = eng::LabelPixelsOf(label, canvas->ScaleFactor());
    eng::Text& layoutText = eng::Engine::Current().graphics().text();
    eng::TextLayout layout = layoutText.Layout(text, px.fontPx, label.bold(), px.wrapPx);
    // Half a pixel of slack: the box is in fractional pixels, the layout in whole ones.
    const float boxW = box->w + 0.5f, boxH = box->h + 0.5f;
    std::ostringstream why;
    if (layout.height > boxH)
        why << layout.lines.size() << " lines " << layout.height << " px high in a box " << std::lround(box->h)
            << " px high";
    for (size_t i = 0; i < layout.lines.size(); ++i)
        if (layout.widths[i] > boxW)
            why << (why.tellp() ? "; " : "") << "line \"" << layout.lines[i] << "\" is " << layout.widths[i]
                << " px wide in a box " << std::lround(box->w) << " px wide";
    // A word wider than the wrap width is measured by itself, unwrapped, because the layout's line
    // widths need not reveal that it was broken.
    if (px.wrapPx > 0)
        for (const std::string& word : Words(text)) {
            int w = static_cast<int>(layoutText.Measure(word, px.fontPx, label.bold(), 0).x);
            if (w > px.wrapPx) why << (why.tellp() ? "; " : "") << "the word \"" << word << "\" is cut";
        }
    if (why.tellp() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << PathOf(*o) << " (" << label.fontSize() << " pt) cannot hold \"" << text
                                         << "\": " << why.str();
}

::testing::AssertionResult LabelFits(const eng::Label& label) { return TextFits(label, label.text()); }

}  // namespace test
