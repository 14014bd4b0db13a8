#pragma once
// A mark a cell lights for a moment, such as a refused drop; its view draws and fades it.
class IMark {
public:
    virtual ~IMark() = default;
    virtual void Play() = 0;
};
