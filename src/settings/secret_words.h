#pragma once

#include <string>

// The two words the end of a completed run reveals.
extern std::string SecretWord;
extern std::string OpenSecretWord;

// Upper case of "a".."z", cut to 248 characters.
std::string UpperCaseText(const std::string& text);
void EnterSecretWord();
void EnterOpenSecretWord();
