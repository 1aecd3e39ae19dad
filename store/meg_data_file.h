// The published-estimate data set on disk: "MEG%d.DAT", little-endian, field by field, catalogued
// in "MEG.DAT": the first layout (1091 bytes, 30 studies) when the data set fits it, else the
// second (4645 bytes, 100 studies with their subgroups; store/meta_layout.h).
#pragma once

#include "store/catalogue.h"
#include "store/meg_data.h"

namespace store {

// A new data set: title 60 blanks, the head cleared (review_head_clear), the numbers missing.
void meg_data_clear(meg_data& data);

// encode writes 1091 or 4645 bytes and gives how many; decode reads either layout and gives 0, or
// -1 (data unchanged) when the bytes are too few or of another version, the studies or the kind
// are out of range or a number is not finite.
int meg_data_encode(const meg_data& data, unsigned char* out);
int meg_data_decode(meg_data& data, const unsigned char* bytes, int size);

int meg_data_read(meg_data& data, const store::catalogue_record& record);
int meg_data_write(const meg_data& data, store::catalogue_record& record);

}  // namespace store
