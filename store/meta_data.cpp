// Conversions of the meta-analysis data set.
#include "store/meta_data.h"

namespace store {

// The caller provides out with room for data.studies entries, at most 100. An empty number of
// studies, -1000000, writes nothing.
void meta_counts_of(const meta_data& data, stats::study_counts* out) {
    for (int i = 0; i < data.studies && i < meta_studies; ++i) {
        out[i].events_treated = data.counts[i][events_treated];
        out[i].patients_treated = data.counts[i][patients_treated];
        out[i].events_control = data.counts[i][events_control];
        out[i].patients_control = data.counts[i][patients_control];
    }
}

}  // namespace store
