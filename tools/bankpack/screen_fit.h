// Warnings for texts that pack well but may not fit the drill's screens.
#pragma once

#include <string>
#include <vector>

#include "bankpack/diagnostic.h"
#include "bankpack/source_parser.h"

constexpr int ScreenLineWidth = 78;
constexpr int MaxTextScreenLines = 3;
constexpr std::size_t MaxAnswerLength = 70;
// The hint's first line starts at column 11 after an answer.
constexpr int HintFirstLineIndent = 10;

// Screen lines a text with line-break markup takes when its lines wrap at
// ScreenLineWidth and its first line starts `firstLineIndent` columns in.
int ScreenLines(const std::string& text, int firstLineIndent);

void WarnAboutScreenFit(const std::string& file, const std::vector<SourceQuestion>& questions,
                        Diagnostics& diagnostics);
