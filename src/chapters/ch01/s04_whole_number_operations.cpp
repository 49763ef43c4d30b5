// Section 1.4: adding, subtracting, multiplying and dividing whole numbers. Eight levels: column
// addition, subtraction as the inverse of an addition, addition and subtraction in words,
// estimating a sum by rounding, the properties of addition, three-digit multiplication, the
// properties of multiplication and long division with a remainder. The levels and their worked
// solutions are the chapter's whole-number operations, which the review of section 1.9 shares.
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/whole_numbers.h"

namespace vovevez {

void a104()
{
    ch01::setLevels(8);
    ch01::wholeNumberProblem();
}

void howtoa104() { ch01::wholeNumberSolution(); }

}  // namespace vovevez
