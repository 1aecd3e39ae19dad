// The meta-analysis data set on disk: "MET%d.DAT", little-endian, field by field, in the first
// layout (442 bytes, 15 studies) when the data set fits it, else in the second (3841 bytes, 100
// studies with their subgroups; store/meta_layout.h).
#pragma once

#include "store/catalogue.h"
#include "store/meta_data.h"

namespace store {

// A new data set: title 60 blanks, studies missing, names and subgroups 10 blanks, counts missing.
void meta_data_clear(meta_data& data);

// Whether the first layout holds the data set: at most 15 studies, none in a named subgroup.
bool meta_data_first_layout(const meta_data& data);

// The file's bytes: encode writes 442 bytes (first layout) or 3841 (second) and gives how many;
// decode reads either layout and gives 0, or -1 when the bytes are too few, of another version,
// the number of studies is out of range or a count is negative (data unchanged). A file of the
// first layout leaves studies 16 to 100 and the subgroups blank. The title is not part of the file.
int meta_data_encode(const meta_data& data, unsigned char* out);
int meta_data_decode(meta_data& data, const unsigned char* bytes, int size);

// Read and write "MET<n>.DAT" for the record's number, with the messages and results of the
// biostatistics data files (store/data_field.h). Writing also updates the title in "MET.DAT".
int meta_data_read(meta_data& data, const store::catalogue_record& record);
int meta_data_write(const meta_data& data, store::catalogue_record& record);

}  // namespace store
