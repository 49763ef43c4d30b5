// Section 1.9: a review of whole-number arithmetic done by hand. Its eight levels are the
// whole-number operations of section 1.4: adding three numbers, subtracting, the operations asked
// in words, estimating a sum by rounding, the properties of addition, multiplying two three-digit
// numbers, the properties of multiplication and long division with a remainder, each with the
// same worked solution.
#include "chapters/ch01/ch01.h"
#include "chapters/ch01/common.h"
#include "chapters/ch01/whole_numbers.h"

namespace vovevez {

void a109()
{
    ch01::setLevels(8);
    ch01::wholeNumberProblem();
}

void howtoa109() { ch01::wholeNumberSolution(); }

}  // namespace vovevez
