#pragma once
// The Russian text table; the fall-back of every lookup. Each step adds the entries of one group, in
// the file named for it (LangRusDialogs.cpp, LangRusNames.cpp, ...). A key this language has no
// text for has no entry: the lookup falls back.
#include "localisation/FillSteps.h"
#include "localisation/ILangDoc.h"

class LangRus : public ILangDoc {
public:
    LangRus();

private:
    template <class Table>
    friend void RunFillSteps(Table& table);

    void InitDialogs();
    void InitVorlins();
    void InitButtons();
    void InitFinds();
    void InitFindKinds();
    void InitLabels();
    void InitLevelTargets();
    void InitMessages();
    void InitActions();
    void InitEnemies();
    void InitMapEvents();
    void InitBuildings();
    void InitQuestVorlins();
    void InitQuestFinds();
    void InitQuest1();
    void InitQuestCommonn();
};
