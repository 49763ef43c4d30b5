// What the sweep checks of the problem box at every step of a worked solution, as the student sees
// it: the box's drawing since it was last cleared, less what was wiped (a text drawn again in the
// background colour, a box filled with it) and what a picture laid over the box hides. Its items
// are the lines given to the renderer (each with its own runs, fraction bars and radicals), the
// problem statement with the bar under it, and what the solution draws on the box itself (each
// line, box, circle or text). It fails when the ink of one item stands on the ink of another: a
// text over a text, a line or bar through a text, or the bars and lines of two of the renderer's
// rows in one another (the tall brackets of a row run into those of the next) further than rows
// that touch meet. A text drawn again in its own place (the same characters on the same spot: a
// line coloured over itself, the statement drawn again where it stands) is that text, not
// another, and rules at one height are one rule. It also fails when a table (rows drawn in one
// step, one under the other in one column) or a column of rows whose "=" signs line up stands on
// both sides of the bar under the statement.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vovevez::sweep {

class ProblemBoxInk {
public:
    // Starts watching the problem box, whose drawing so far is the problem as built: made when
    // the worked solution starts.
    ProblemBoxInk();
    ~ProblemBoxInk();
    ProblemBoxInk(const ProblemBoxInk&) = delete;
    ProblemBoxInk& operator=(const ProblemBoxInk&) = delete;

    // Looks at the box as it stands after step `step` of the solution (counted from 1, as the
    // record's STEPS lists them): empty while nothing stands on anything else; otherwise names the
    // step and the two items (or the rows on either side of the bar). The first failure found is
    // kept and told again by every later look.
    std::string look(int step);
    // Where the failure stands in the problem box's twips: the two pieces of ink that meet, or
    // the rows on either side of the bar; nothing before a failure.
    struct Spot {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    std::optional<Spot> failureSpot() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vovevez::sweep
