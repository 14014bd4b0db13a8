#pragma once
// The kinds of floating value shown over a walker.
enum class PopUpMessageType : int {
    Health = 0,
    BrokenFind = 1,
};
