// Warnings for texts that pack well but may not fit the drill's screens.
#pragma once

#include <string>
#include <vector>

#include "bank/text_layout.h"
#include "bankpack/model/diagnostic.h"
#include "bankpack/model/question.h"

constexpr int ScreenLineWidth = 78;
constexpr int MaxTextScreenLines = 3;
constexpr std::size_t MaxAnswerLength = 70;
// The columns before the hint's first line after an answer.
constexpr int HintFirstLineIndent = AfterAnswerHintColumn - 1 + static_cast<int>(AfterAnswerHintBlanks);

// Screen lines a text with line-break markup takes when its lines wrap at
// ScreenLineWidth and its first line starts `firstLineIndent` columns in.
int ScreenLines(const std::string& text, int firstLineIndent);

void WarnAboutScreenFit(const std::string& file, const std::vector<SourceQuestion>& questions,
                        Diagnostics& diagnostics);
