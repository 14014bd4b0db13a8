#pragma once
// The find card of the magic shelf: one special find still to be taken, arrows to browse the
// others (highest level first), and the take button.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"

struct sFind;

class DonateDialogFindDescr : public eng::Component {
public:
    eng::Handle<eng::Label> findName;
    eng::Handle<eng::Label> findDescr;
    eng::Handle<eng::Image> image;
    eng::Handle<eng::GameObject> buttonReceive;
    eng::Handle<eng::GameObject> buttonsArrows;
    const sFind* curFind = nullptr;
    std::vector<const sFind*> finds;

    // The special finds not taken in this game, by `minLevel` from the highest (table order
    // among equals); the first is on display.
    void Initialize();
    void UpdateFindInfo();
    void UpdateButtonsView();
    void ShowNext();
    void ShowPrev();
    void Setup(const sFind* find);
    void UpdateView() {
        UpdateFindInfo();
        UpdateButtonsView();
    }

private:
    void Step(int by);
};
