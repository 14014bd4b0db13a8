#pragma once
// A plain pair of floats: one offset of a shake path.
struct fPoint {
    float x = 0;
    float y = 0;
};
