/*
 * Holds the wording that follows a judged answer, and has the compiler prove that it fits the
 * screen. The judge picks the row with level - 1 and the slot with a random index, then writes the
 * praise with a tail of arrows or the consolation bare. The checks at the end run over both tables
 * during compilation, so a message that is too long stops the build instead of spoiling a screen.
 */
#include "engine/feedback_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "console/text_length.h"

// The header's extern declaration must come before this definition: constexpr alone would give the
// table internal linkage, and the judge could not link to it. Rows run from level 1 to level 4,
// and some messages speak of their level, such as the one naming the toughest, so they can't
// change rows freely.
constexpr FeedbackTable PraiseTable = {{
    {"Neatly done", "You got it", "Nice", "Simply super", "Finely digitally finessed",
     "Digitally Wonderful", "Nifty job", "Pretty irrefutable (digital) logic you`re using"},
    {"ok", "good", "alright", "fine work", "good going", "Neat work!", "slick work",
     "Airtight conclusion"},
    {"good work", "nice job", "attaboy", "you`re rollin now!", "great",
     "You`ve just earned a slice of pizza", "Give yourself a pat on the back!",
     "Go treat yourself to a Varnoli high voltage doughnut"},
    {"impressive!", "how`d you get so smart", "You`ll be teaching computer architecture soon!!",
     "You`re cookin good baby!!", "You must be a digital design EXPERT!",
     "You`re just about ready to hardwire the space shuttle",
     "This is the toughest level, so you`ve earned a backrub",
     "This one`s worth a Varnoli jelly doughnut treat!"},
}};

// Written with nothing after it, so a message here may use all of LineWidth, 79 characters.
constexpr FeedbackTable ConsolationTable = {{
    {"If you don`t make mistakes, you`re not pushing yourself",
     "Errors are a healthy requirement for growth and improvement",
     "Mistakes are the sign of undertaking new material and growth",
     "We learn more from mistakes, since they involve new thought",
     "You`ll get this one right when it comes up again",
     "Mistakes are a symptom we`re growing beyond the familiar",
     "If you get all questions right, they`re not hard enough",
     "Missing this question strengthened your character"},
    {"You`ll get it right next time", "keep trying and you`ll improve",
     "You`ll get better and better with practice", "You missed this one, but you`re getting better!",
     "Each time you miss one, the practice makes you stronger",
     "Each one you try, you get stronger. You`ll get it next time",
     "This was a good question, since missing it taught you something",
     "Remember this program FORCES you to miss a few questions"},
    {"You missed this one, which was not real easy",
     "You missed this one, but it`s harder so you`re gettin better",
     "Nope. Next time you`ll get it right though", "Wrong, but you`ll get it right on the next exam!",
     "wrong, but study the answer and ace it on the exam where it counts",
     "You`re improving all the time, but you missed this one",
     "Just repeat the questions you miss until you know them",
     "You missed this question, but it was very tough"},
    {"You are supposed to miss this one, and you did!", "Pretty challenging huh? Well, you missed it",
     "One of the hardest questions. You were supposed to miss it",
     "This question was designed to be very challenging: apparently it was",
     "This was a question even language experts would often get wrong.",
     "You`ve improved tremendously! But this one slipped away",
     "Finally here`s a question that tripped you up this time around",
     "This question was meant to challenge you (and it did)"},
}};

namespace {

// Each message is written on a line of its own: one as wide as the screen
// would wrap before its line end and leave an empty row.
constexpr bool EveryMessageFits(const FeedbackTable& messages, std::size_t after) {
  return std::ranges::all_of(messages, [after](const auto& level) {
    return std::ranges::all_of(level, [after](std::string_view message) {
      // A row with fewer than FeedbackSlots messages still compiles, its remaining slots being
      // empty views; the empty test turns such a gap into a build error. The size counts bytes,
      // which equals columns only while the messages stay plain ASCII.
      return !message.empty() && message.size() + after <= LineWidth;
    });
  });
}
// The 23 arrows leave 56 characters for a praise; the backrub message has 54, making a line of 77.
static_assert(EveryMessageFits(PraiseTable, PraiseArrowCount), "a praise and its arrows are wider than a line");
static_assert(EveryMessageFits(ConsolationTable, 0), "a consolation is wider than a line");

}  // namespace

