#pragma once
// The recipe book. Until the book is built it is a plain screen; back returns to the screen it
// was opened from.
#include "frame/ui/DialogScreen.h"

class BookOfRecipesDialog : public DialogScreen {
public:
    void ProcessBackButton() override;
};
