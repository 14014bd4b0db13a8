/*
 * Paints one colour onto the elements Initialize collected; Setup only stores the flag, so a
 * change shows after the next UpdateView.
 */
#include "frame/ui/ViewActiveColorController.h"

#include "frame/base/HandlesBelow.h"

namespace {
template <class T>
void Paint(const std::vector<eng::Handle<T>>& elements, eng::Color color) {
    for (auto& e : elements)
        if (e) e->SetColor(color);
}
}  // namespace

void ViewActiveColorController::Initialize() {
    HandlesBelow(*gameObject(), sprites_, images_, texts_);
}

void ViewActiveColorController::UpdateView() {
    eng::Color color = GetColor();
    Paint(sprites_, color);
    Paint(images_, color);
    Paint(texts_, color);
}
