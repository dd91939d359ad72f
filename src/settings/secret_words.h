#pragma once

#include <string>

// Upper case of "a".."z", cut to 248 characters.
std::string UpperCaseText(const std::string& text);
void EnterSecretWord();
void EnterOpenSecretWord();
