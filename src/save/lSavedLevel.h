/*
 * Holds the current level's progress: its number, how far its target has come and which buttons
 * and dialogs are in play. Setup replaces the whole record at once, and Describe hands the same
 * values to a visitor by name.
 */
#pragma once
// The saved state of the current level, kept by the level manager.
#include <vector>

struct lSavedLevel {
    bool isDialogShowed = false;
    bool isAvButtonRecipes = false;
    bool isAvButtonClock = false;
    bool isNeedToAutoOpenDialog = false;
    int numLevel = 0;  // 0-based
    bool isTargetReached = false;
    // Empty until Setup or a visitor fills it, so check the size before indexing.
    std::vector<int> targetValues;  // as many as the level's target keeps
    int savedVorlins = 0;           // peasants brought to the village

    // The bools convert silently to int and back, so a misplaced argument may still compile; keep
    // the order of the fields.
    void Setup(bool isDialogShowed_, bool isAvButtonRecipes_, bool isAvButtonClock_,
               bool isNeedToAutoOpenDialog_, int numLevel_, bool isTargetReached_,
               const std::vector<int>& targetValues_, int savedVorlins_) {
        isDialogShowed = isDialogShowed_;
        isAvButtonRecipes = isAvButtonRecipes_;
        isAvButtonClock = isAvButtonClock_;
        isNeedToAutoOpenDialog = isNeedToAutoOpenDialog_;
        numLevel = numLevel_;
        isTargetReached = isTargetReached_;
        targetValues = targetValues_;
        savedVorlins = savedVorlins_;
    }

    template <class Self, class Fields>
    static void Describe(Self& r, Fields& f) {
        f.Attr("isDialogShowed", r.isDialogShowed);
        f.Attr("isAvButtonRecipes", r.isAvButtonRecipes);
        f.Attr("isAvButtonClock", r.isAvButtonClock);
        f.Attr("isNeedToAutoOpenDialog", r.isNeedToAutoOpenDialog);
        f.Attr("numLevel", r.numLevel);
        f.Attr("isTargetReached", r.isTargetReached);
        f.Array("targetValues", "int", r.targetValues);
        f.Elem("savedVorlins", r.savedVorlins);
    }

    // Compares every field; targetValues must match in length as well as in values.
    bool operator==(const lSavedLevel&) const = default;
};
