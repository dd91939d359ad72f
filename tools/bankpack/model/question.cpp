/*
 * Looks up a field's name and letter in two tables indexed by the Field values, so their entries
 * must follow that enum's order and an index must lie from 0 to 4.
 */
#include "bankpack/model/question.h"

namespace {

constexpr std::array<const char*, FieldCount> FieldNames = {
    "question", "correct answer", "first wrong answer", "second wrong answer", "hint"};
constexpr std::array<char, FieldCount> FieldLetters = {'Q', 'A', 'W', 'W', 'H'};

}  // namespace

const char* FieldName(int field) { return FieldNames[field]; }

char FieldLetter(int field) { return FieldLetters[field]; }
