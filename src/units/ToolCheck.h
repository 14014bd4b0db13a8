#pragma once
// Whether a Vorlin may use a tool it carries: its kind must list the tool's action and its level
// reach the action's. The bag slot shows and says the verdict.
#include <string>

class Find;
class ITroll;

struct ToolVerdict {
    bool isTool = false;
    bool isAllowed = false;
    // The Vorlin's kind lists the action (so only its level is short).
    bool isListed = false;
    // The action warns about a tool that cannot be used.
    bool isNeedAlarm = false;
    // The action's name in the current language.
    std::string actionName;

    // A tool that may not be used and warns: its slot shows NOT_WORK.
    bool IsNotWork() const { return isTool && !isAllowed && isNeedAlarm; }
};

ToolVerdict CheckTool(const ITroll& troll, const Find& find);
