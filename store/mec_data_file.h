// The mean-difference data set on disk: "MEC%d.DAT", 1571 bytes, little-endian, field by field,
// catalogued in "MEC.DAT".
#pragma once

#include "store/catalogue.h"
#include "store/mec_data.h"

namespace store {

// A new data set: title 60 blanks, the head cleared (review_head_clear), patients and the
// numbers missing.
void mec_data_clear(mec_data& data);

// encode writes 1571 bytes and gives 1571; decode gives 0, or -1 (data unchanged) when the bytes
// are too few, the studies or the kind are out of range, a count of patients is negative or a
// number is not finite. The title is not part of the file.
int mec_data_encode(const mec_data& data, unsigned char* out);
int mec_data_decode(mec_data& data, const unsigned char* bytes, int size);

// Read and write "MEC<n>.DAT" with the messages and results of the other data files
// (store/data_field.h); writing also updates the title in "MEC.DAT".
int mec_data_read(mec_data& data, const store::catalogue_record& record);
int mec_data_write(const mec_data& data, store::catalogue_record& record);

}  // namespace store
