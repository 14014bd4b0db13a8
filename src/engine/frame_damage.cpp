#include "engine/frame_damage.h"

#include <cmath>

namespace eng {
namespace {

bool SameLook(const DrawOp& a, const DrawOp& b) {
    return a.texture == b.texture && a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w &&
           a.dst.h == b.dst.h && a.angle == b.angle && a.flip == b.flip && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a && a.clipped == b.clipped &&
           (!a.clipped || SDL_RectEquals(&a.clip, &b.clip));
}

// The same picture moved, stretched or turned by less than half a pixel anywhere: what the
// screen shows of it stands for it until it has moved further.
bool Unseen(const DrawOp& a, const DrawOp& b) {
    if (a.texture != b.texture || a.flip != b.flip || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b || a.color.a != b.color.a || a.clipped != b.clipped ||
        (a.clipped && !SDL_RectEquals(&a.clip, &b.clip)))
        return false;
    constexpr float kHalf = 0.5f;
    if (std::fabs(a.dst.x - b.dst.x) >= kHalf || std::fabs(a.dst.y - b.dst.y) >= kHalf ||
        std::fabs(a.dst.w - b.dst.w) >= kHalf || std::fabs(a.dst.h - b.dst.h) >= kHalf)
        return false;
    // A turn moves the corners furthest: by the angle times half the diagonal.
    float radius = 0.5f * std::sqrt(a.dst.w * a.dst.w + a.dst.h * a.dst.h);
    return std::fabs(a.angle - b.angle) * kDegToRad * radius < kHalf;
}

}  // namespace

bool FrameDamage::Differs(DrawOp& now, const DrawOp& last) {
    if (SameLook(now, last)) return false;
    if (!Unseen(now, last)) return true;
    // Drawn as the screen already shows it, should anything around it be drawn again.
    now = last;
    return false;
}

void FrameDamage::Add(const SDL_Rect& r) {
    if (SDL_RectEmpty(&r)) return;
    if (SDL_RectEmpty(&damage_))
        damage_ = r;
    else
        SDL_UnionRect(&damage_, &r, &damage_);
}

FrameDamage::Area FrameDamage::Compare(std::vector<DrawOp>& now, SDL_Rect screen) {
    Area whole{true, true, screen};
    if (!valid_ || !SDL_RectEquals(&screen, &screen_)) return whole;
    damage_ = {};
    bool sameOwners = now.size() == last_.size();
    for (size_t i = 0; sameOwners && i < now.size(); ++i) sameOwners = now[i].owner == last_[i].owner;
    if (sameOwners) {
        for (size_t i = 0; i < now.size(); ++i)
            if (Differs(now[i], last_[i])) {
                Add(now[i].bounds);
                Add(last_[i].bounds);
            }
    } else {
        // Something came, went or changed places: match the operations by their owners.
        index_.clear();
        for (size_t i = 0; i < last_.size(); ++i)
            if (!index_.emplace(last_[i].owner, i).second) return whole;  // one owner, two copies
        std::vector<bool> matched(last_.size(), false);
        size_t highest = 0;  // the last frame's place of the latest operation met in order
        bool any = false;
        for (DrawOp& op : now) {
            auto it = index_.find(op.owner);
            if (it == index_.end() || matched[it->second]) {
                Add(op.bounds);
                continue;
            }
            const size_t at = it->second;
            matched[at] = true;
            // Drawn before something it came after: where they overlap, the order changed.
            bool reordered = any && at < highest;
            if (!reordered) {
                highest = at;
                any = true;
            }
            if (reordered || Differs(op, last_[at])) {
                Add(op.bounds);
                Add(last_[at].bounds);
            }
        }
        for (size_t i = 0; i < last_.size(); ++i)
            if (!matched[i]) Add(last_[i].bounds);
    }
    Area area;
    if (!SDL_IntersectRect(&damage_, &screen, &area.rect)) return area;
    area.any = true;
    // Past half the screen, clipping every copy saves less than it costs.
    if (2 * static_cast<int64_t>(area.rect.w) * area.rect.h > static_cast<int64_t>(screen.w) * screen.h) return whole;
    return area;
}

void FrameDamage::Keep(std::vector<DrawOp>& now, SDL_Rect screen) {
    last_.swap(now);
    now.clear();
    screen_ = screen;
    valid_ = true;
}

}  // namespace eng
