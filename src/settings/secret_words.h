#pragma once

#include <string>
#include <string_view>

// The two words the end of a completed run reveals.
extern std::string SecretWord;
extern std::string OpenSecretWord;
// The open word while none has been given.
inline constexpr std::string_view NoOpenSecretWord = "X";

// Upper case of "a".."z", cut to 248 characters.
std::string UpperCaseText(const std::string& text);
void EnterSecretWord();
void EnterOpenSecretWord();
