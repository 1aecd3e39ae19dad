// The mean-difference data set on disk: "MEC%d.DAT", little-endian, field by field, catalogued in
// "MEC.DAT": the first layout (1571 bytes, 30 studies) when the data set fits it, else the second
// (6245 bytes, 100 studies with their subgroups; store/meta_layout.h).
#pragma once

#include "store/catalogue.h"
#include "store/mec_data.h"

namespace store {

// A new data set: title 60 blanks, the head cleared (review_head_clear), patients and the
// numbers missing.
void mec_data_clear(mec_data& data);

// encode writes 1571 or 6245 bytes and gives how many; decode reads either layout and gives 0, or
// -1 (data unchanged) when the bytes are too few or of another version, the studies or the kind
// are out of range, a count of patients is negative or a number is not finite. The title is not
// part of the file.
int mec_data_encode(const mec_data& data, unsigned char* out);
int mec_data_decode(mec_data& data, const unsigned char* bytes, int size);

// Read and write "MEC<n>.DAT" with the messages and results of the other data files
// (store/data_field.h); writing also updates the title in "MEC.DAT".
int mec_data_read(mec_data& data, const store::catalogue_record& record);
int mec_data_write(const mec_data& data, store::catalogue_record& record);

}  // namespace store
