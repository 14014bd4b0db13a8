#pragma once
// The whole story for a reviewer: one Markdown file a language, read from the real scenario and
// text tables. Per level a heading and its task, then every line numbered as the dialog speaks
// it: "Speaker (mood): text", the line's command in brackets, and a mark where the portrait leaves.
#include <filesystem>
#include <string>

#include "localisation/kinds/Locals.h"

class ILangDoc;
class SaveFiles;
class SceneDialogPartyDictionary;
class SceneDialogScenario;

std::string StoryMarkdown(const SceneDialogScenario& scenario, const SceneDialogPartyDictionary& parties,
                          const ILangDoc& texts, Locals local);

// Writes the story of `language` ("en" or "ru") to `file` through a temporary file, so a failed
// write leaves an earlier file as it was. False, with `error` saying why, when the language is
// unknown (then nothing is written) or the file cannot be written.
bool ExportStory(const std::string& language, const std::filesystem::path& file, std::string& error);
bool ExportStory(const std::string& language, const std::filesystem::path& file, std::string& error,
                 SaveFiles& files);
