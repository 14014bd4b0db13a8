#pragma once
// A page of the recipe book: the contents or the detail page.
#include "engine/object.h"

class IBookPage : public eng::Component {
public:
    virtual void UpdateView() = 0;
    virtual void Show() { gameObject()->SetActive(true); }
    virtual void Close() { gameObject()->SetActive(false); }
};
