/*
 * Press arms isClick and tints the picture; Release restores white and runs ProcessClick only if a
 * press came first, once for each.
 */
#include "frame/ui/SimpleButton.h"

void SimpleButton::Press() {
    isClick = true;
    if (image) image->SetColor(kPressed);
    if (_image) _image->SetColor(kPressed);
}

void SimpleButton::Release() {
    if (image) image->SetColor(eng::Color::White());
    if (_image) _image->SetColor(eng::Color::White());
    if (!isClick) return;
    isClick = false;
    ProcessClick();
}

void SimpleButton::ProcessClick() {
    if (objectForNotification) objectForNotification->Send(actionName);
}
