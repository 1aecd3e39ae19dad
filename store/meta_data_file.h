// The meta-analysis data set on disk: "MET%d.DAT", 442 bytes, little-endian, field by field.
#pragma once

#include "store/catalogue.h"
#include "store/meta_data.h"

namespace store {

// A new data set: title 60 blanks, studies missing, names 10 blanks, counts missing.
void meta_data_clear(meta_data& data);

// The file's bytes: encode writes 442 bytes and gives 442; decode gives 0, or -1 when the bytes
// are too few, the number of studies is out of range or a count is negative (data unchanged).
// The title is not part of the file.
int meta_data_encode(const meta_data& data, unsigned char* out);
int meta_data_decode(meta_data& data, const unsigned char* bytes, int size);

// Read and write "MET<n>.DAT" for the record's number, with the messages and results of the
// biostatistics data files (store/data_field.h). Writing also updates the title in "MET.DAT".
int meta_data_read(meta_data& data, const store::catalogue_record& record);
int meta_data_write(const meta_data& data, store::catalogue_record& record);

}  // namespace store
