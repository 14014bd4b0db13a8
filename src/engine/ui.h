#pragma once
// Interface elements laid out under a Canvas. Each sits on an object with a RectTransform.
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

class UiElement : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color c) {
        if (c == color_) return;
        color_ = c;
        Touch();
    }
    void SetAlpha(float a) { SetColor(color_.WithAlpha(a)); }
    // Whether a press on this element stops at it (an opaque panel blocks what lies behind).
    bool raycastTarget = false;

protected:
    void Touch() {
        if (gameObject()) gameObject()->scene().MarkDirty();
    }
    Color color_ = Color::White();
};

// A picture stretched over its rectangle; without a picture, a plain coloured rectangle.
class Image : public UiElement {
public:
    Image() = default;
    explicit Image(std::string picture, Color c = Color::White()) : picture_(std::move(picture)) { color_ = c; }
    const std::string& picture() const { return picture_; }
    void SetPicture(std::string p) {
        if (p == picture_) return;
        picture_ = std::move(p);
        Touch();
    }
    // Keep the picture's proportions inside the rectangle.
    bool preserveAspect = false;

private:
    std::string picture_;
};

enum class TextAlign { Left, Center, Right };

// A text label. Lines wrap at the rectangle's width (or `wrapWidth` when set).
class Label : public UiElement {
public:
    Label() = default;
    explicit Label(std::string text, int fontSize = 24, Color c = Color::White()) : text_(std::move(text)), fontSize_(fontSize) {
        color_ = c;
    }
    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        Touch();
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) {
        fontSize_ = s;
        Touch();
    }
    TextAlign align() const { return align_; }
    void SetAlign(TextAlign a) {
        align_ = a;
        Touch();
    }
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) {
        wrap_ = w;
        Touch();
    }
    bool bold() const { return bold_; }
    void SetBold(bool b) {
        bold_ = b;
        Touch();
    }
    // Canvas units; 0 means the RectTransform's width.
    float wrapWidth = 0;
    // The height the text needs at its wrap width, in canvas units.
    float PreferredHeight() const;
    // The key name a localiser fills this label from; empty for texts set by code.
    std::string localisationKey;

private:
    std::string text_;
    int fontSize_ = 24;
    TextAlign align_ = TextAlign::Center;
    bool wrap_ = true;
    bool bold_ = false;
};

// A tappable element: a tap (press and release on it) runs its click handlers and sends "OnClick"
// to its object. Its Image, if any, is the button's picture.
class Button : public Component {
public:
    bool interactable = true;
    void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    void ClearOnClick() { onClick_.clear(); }
    // Runs the handlers as a tap would.
    void Click();
    Image* image() const { return gameObject()->GetComponent<Image>(); }

private:
    std::vector<std::function<void()>> onClick_;
};

// Clips what its children draw to its own rectangle.
class Mask : public Component {};

}  // namespace eng
