#pragma once

#include <string>
#include <string_view>

// The two words the end of a completed run reveals.
extern std::string SecretWord;
extern std::string OpenSecretWord;
// The open word while none has been given.
inline constexpr std::string_view NoOpenSecretWord = "X";

void EnterSecretWord();
void EnterOpenSecretWord();
