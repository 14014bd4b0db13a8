#pragma once
// A command carried by one line of a scene dialog. One object per line, made with the scenario
// and kept for the run; the line remembers whether it has run in the current showing.
class IMessageScript {
public:
    virtual ~IMessageScript() = default;
    virtual void Do() {}
};
