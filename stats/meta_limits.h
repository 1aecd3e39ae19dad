// How many studies the meta-analysis computations take, and how many the data sets hold.
#pragma once

namespace stats {

// Every computation on studies (pooling, the 2 x 2 methods, subgroups, leave-one-out, cumulative,
// trim-and-fill) takes up to this many studies.
inline constexpr int meta_study_limit = 100;

// The studies that the first layout of the data files holds: 2 x 2 counts, and mean differences
// or published estimates. The data sets themselves now hold meta_study_limit studies; a data set
// within these is still written in that layout.
inline constexpr int study_limit = 15;
inline constexpr int pooled_study_limit = 30;

}  // namespace stats
