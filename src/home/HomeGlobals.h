#pragma once

// Values of the bank and the records that the home build reads for everyone.
namespace home {

inline int gPaperCount = 0; // fixed papers of the bank (paper list, line 1, characters 1-2)

} // namespace home
