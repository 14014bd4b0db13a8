#pragma once
// What a find asks of its picture and of its press: the picture for its kind, whether the find
// menu is open on it, that menu closed before the find leaves play, and a press or drag given up.
// Components of the find's object where the find is drawn; without them a find is never drawn,
// pressed or given a menu.
#include <string>

#include "engine/object.h"

class Find;

class IFindView : public eng::Component {
public:
    virtual void Initialize(Find* owner) = 0;
    virtual void SetPicture(const std::string& picture) = 0;
    virtual bool IsOpenedMenu() const = 0;
    virtual void CloseMenu() = 0;
};

class IFindDrag : public eng::Component {
public:
    virtual void Initialize(Find* owner) = 0;
    // A press or drag ended: the find back where it was pressed; the menu opens on the release
    // that follows only when `menuOnRelease`.
    virtual void Cancel(bool menuOnRelease) = 0;
};
