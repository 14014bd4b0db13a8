#pragma once
// Sound: one-shot effects that may overlap and one music source.
namespace eng {

class Audio {
public:
    // `record`: no device; what would play is recorded with its time instead.
    explicit Audio(bool record);
    ~Audio();
    // Once per frame, with the simulated time.
    void Update(double now);
};

}  // namespace eng
