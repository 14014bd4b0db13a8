/*
 * Forwards a redraw request to the registered views, looked up at each call, and drops it when
 * there are none.
 */
#include "frame/base/IDifficultyViews.h"

#include "frame/base/RegisteredHandle.h"

namespace DifficultyViews {

void Register(eng::Handle<IDifficultyViews> views) { RegisteredHandle<IDifficultyViews>() = views; }

void Update() {
    if (IDifficultyViews* v = RegisteredHandle<IDifficultyViews>().get()) v->UpdateDifficultyViews();
}

}  // namespace DifficultyViews
