#include "units/screens/VorlinBomb.h"

#include "frame/services/SoundManager.h"
#include "frame/ui/CameraController.h"
#include "frame/ui/ScreenManager.h"
#include "map/Sector.h"
#include "map/kinds/SectorNeighbors.h"

namespace {
void ShakeCamera() {
    if (auto* sm = ScreenManager::Instance; sm && sm->cameraController) sm->cameraController->Shake();
}

// The top-level object the figure stands under (the map's world), below the scene's root.
eng::GameObject* TopOf(eng::GameObject* o) {
    while (o && o->parent() && o->parent() != &o->scene().root()) o = o->parent();
    return o;
}
}  // namespace

int VorlinBomb::DirectionIndex(const Sector& sFrom, const Sector& sTo) {
    const auto cells = SectorNeighbors::GetNeigborsCoords(sFrom.position.x, sFrom.position.y, sFrom.position.radius);
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].x == sTo.position.x && cells[i].y == sTo.position.y) return static_cast<int>(i);
    return 0;
}

void VorlinBomb::Play(eng::GameObject* transformFrom, Sector& sFrom, Sector& sTo, std::function<void()> After) {
    eng::GameObject* o = gameObject();
    if (transformFrom) {
        o->SetParent(transformFrom, false);
        o->SetLocalPosition({0, 0, -1});
    }
    const auto& row = directions[static_cast<size_t>(DirectionIndex(sFrom, sTo))];
    o->SetLocalEulerAngles({0, row[0], row[1]});
    // Turned half round about the vertical axis the picture is drawn mirrored.
    if (effect)
        if (auto* sprite = effect->GetComponent<eng::SpriteRenderer>()) sprite->SetFlip(row[0] != 0, false);
    // It stays where it was thrown from, whatever the figure does next.
    if (eng::GameObject* top = TopOf(transformFrom)) o->SetParent(top, true);
    const uint64_t id = ++next_;
    pending_.emplace_back(id, std::move(After));
    o->SetActive(true);
    if (effect) effect->SetActive(true);
    if (!o->activeInHierarchy()) {
        Finish(id);
        return;
    }
    StartRoutine("End", End(id));
    StartRoutine("Boom", Boom());
}

eng::Routine VorlinBomb::End(uint64_t id) {
    co_await eng::Wait(time);
    Finish(id);
}

eng::Routine VorlinBomb::Boom() {
    co_await eng::Wait(timeTillBoom);
    PlaySound(Sounds::CraftBoom);
    co_await eng::Wait(0.2);
    ShakeCamera();
}

void VorlinBomb::Finish(uint64_t id) {
    std::function<void()> after;
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
        if (it->first == id) {
            after = std::move(it->second);
            pending_.erase(it);
            break;
        }
    if (pending_.empty() && effect) effect->SetActive(false);
    if (after) after();
}

void VorlinBomb::OnDisable() {
    // Switched off mid-flight (the map closed): every throw still lands, once.
    while (!pending_.empty()) Finish(pending_.front().first);
}
