#include "frame/ui/ClearArea.h"

#include <algorithm>
#include <utility>

namespace {

struct Span {
    float lo, hi;
};

}  // namespace

eng::Rect LargestClearRect(const eng::Rect& screen, const std::vector<eng::Rect>& covered) {
    const float x0 = screen.x, x1 = screen.x + screen.w, y0 = screen.y, y1 = screen.y + screen.h;
    std::vector<eng::Rect> parts;
    std::vector<float> xs{x0, x1};
    for (const eng::Rect& r : covered) {
        if (r.w <= 0 || r.h <= 0 || r.x >= x1 || r.x + r.w <= x0 || r.y >= y1 || r.y + r.h <= y0) continue;
        parts.push_back(r);
        xs.push_back(std::clamp(r.x, x0, x1));
        xs.push_back(std::clamp(r.x + r.w, x0, x1));
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    // Every clear rectangle that cannot grow sideways has its sides on these edges; for each pair
    // the tallest free band across it is the gap between the parts that reach into it.
    eng::Rect best{x0, y0, 0, 0};
    std::vector<Span> blocked;
    for (size_t a = 0; a < xs.size(); ++a)
        for (size_t b = a + 1; b < xs.size(); ++b) {
            const float left = xs[a], right = xs[b];
            blocked.clear();
            for (const eng::Rect& r : parts)
                if (r.x < right && r.x + r.w > left) blocked.push_back({r.y, r.y + r.h});
            std::sort(blocked.begin(), blocked.end(), [](const Span& p, const Span& q) { return p.lo < q.lo; });
            float from = y0;
            auto consider = [&](float to) {
                if (to - from > 0 && (right - left) * (to - from) > best.w * best.h) best = {left, from, right - left, to - from};
            };
            for (const Span& s : blocked) {
                consider(std::min(s.lo, y1));
                from = std::max(from, s.hi);
            }
            consider(y1);
        }
    return best;
}
