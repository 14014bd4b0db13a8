#pragma once
// A Vorlin's queue of moods, shown one after another by the bubble in its house.
#include <deque>

enum class MessageTypes : int {
    GOOD = 0,
    GARBAGE = 1,
    BAD = 2,
    NONE = 3,
};

class MessageProcessor {
public:
    void Initialize() { messages.clear(); }
    void Add(MessageTypes type) { messages.push_back(type); }
    bool IsMessage() const { return !messages.empty(); }
    // The oldest mood, taken off the queue; `NONE` when the queue is empty.
    MessageTypes GetMessage() {
        if (messages.empty()) return MessageTypes::NONE;
        MessageTypes oldest = messages.front();
        messages.pop_front();
        return oldest;
    }
    void Clear() { messages.clear(); }

    std::deque<MessageTypes> messages;
};
