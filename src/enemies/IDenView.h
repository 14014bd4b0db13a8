#pragma once
// What a den asks of its picture: a redraw, its fade-in, and its end (the crash and the
// fade-out, calling back when it has faded). A component of the den's object once the den views
// exist; without one a den's end goes on at once.
#include <functional>

#include "engine/object.h"

class Den;
class Sector;

class IDenView : public eng::Component {
public:
    virtual void Initialize(Den& den) = 0;
    virtual void UpdateView() = 0;
    virtual void Show() = 0;
    virtual void PlayEnd(std::function<void()> AfterEnd) = 0;
    // The figure goes under its place on `sector`, at the place's centre.
    virtual void PlaceAt(Sector* /*sector*/) {}
};
