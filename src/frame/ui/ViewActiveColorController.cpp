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
    sprites_ = HandlesBelow<eng::SpriteRenderer>(*gameObject());
    images_ = HandlesBelow<eng::Image>(*gameObject());
    texts_ = HandlesBelow<eng::Label>(*gameObject());
}

void ViewActiveColorController::UpdateView() {
    eng::Color color = GetColor();
    Paint(sprites_, color);
    Paint(images_, color);
    Paint(texts_, color);
}
