#pragma once
// The dimming backdrop behind the building dialogs.
#include "engine/object.h"

class CommonDialogBG : public eng::Component {
public:
    void Switch(bool on) { gameObject()->SetActive(on); }
};
