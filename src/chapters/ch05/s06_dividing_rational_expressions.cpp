// Section 5.6: dividing rational expressions. The problem of section 5.5 shown as a quotient: the
// second fraction is written upside down behind a division sign, so the student inverts it,
// cancels and multiplies. The worked solution starts with that inversion.
#include "chapters/ch05/ch05.h"
#include "chapters/ch05/common.h"

namespace vovevez {

void a506() { ch05::buildRationalProduct(true); }

void howtoa506() { ch05::playRationalProduct(true); }

}  // namespace vovevez
