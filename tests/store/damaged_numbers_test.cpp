// Numbers in a data file that no entry screen could have typed: NaN, infinities, magnitudes
// beyond the fields, proportions outside 0 to 1. Each marks the file as damaged ("These data
// are damaged on disk!", the data set cleared under its title); the largest numbers the fields
// hold still read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "store/byte_order.h"
#include "store/mean_data.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/table_data.h"
#include "tests/support/files_fixture.h"

namespace {

using namespace files_test;

// Starts from a valid file of each of four kinds, writes one number over the bytes at one offset,
// and reads the file back through that kind's own read function. The kinds array pairs a builder
// of valid bytes with a reader, and each case picks its kind by index, so the order of that array
// must not change alone. Many refused numbers have an accepted neighbour just inside the limit,
// which pins the limit from both sides.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Uses the store's own put function so the bytes have the file's layout. The length is given
// because a number may contain zero bytes, which would end a plain C string.
std::string real_bytes(double v) {
    unsigned char b[8];
    store::put_f64(b, v);
    return std::string(reinterpret_cast<const char*>(b), 8);
}
std::string int_bytes(std::int32_t v) {
    unsigned char b[4];
    store::put_i32(b, v);
    return std::string(reinterpret_cast<const char*>(b), 4);
}

// A valid file of each kind, with one value in each place that is checked.
std::string table_file() {
    // A 2 by 2 table is enough: the counts stay as the clear left them, and the cases write over
    // them one at a time.
    store::table_data d;
    store::table_data_clear(d);
    d.rows = 2;
    d.columns = 2;
    unsigned char b[store::table_file_size];
    // The encoder returns the length it wrote, so the string is exactly the file.
    return std::string(reinterpret_cast<const char*>(b), static_cast<std::size_t>(store::table_data_encode(d, b)));
}
std::string proportion_file() {
    store::proportion_data d;
    store::proportion_data_clear(d);
    d.groups = 1;
    unsigned char b[store::proportion_file_size];
    return std::string(reinterpret_cast<const char*>(b), static_cast<std::size_t>(store::proportion_data_encode(d, b)));
}
std::string mean_file() {
    store::mean_data d;
    store::mean_data_clear(d);
    // One group with one value is the smallest set of this kind; that value is what the cases at
    // offset 47 replace. The buffer has the size limit, and only the encoded length is kept.
    d.groups = 1;
    d.values[0] = 1.0;
    d.count1 = 1;
    unsigned char b[store::mean_file_limit];
    return std::string(reinterpret_cast<const char*>(b), static_cast<std::size_t>(store::mean_data_encode(d, b)));
}
std::string regression_file() {
    store::regression_data d;
    store::regression_data_clear(d);
    // In memory x is at index 0 and its y 200 places later, but in the file they are neighbours:
    // the cases find x at byte 24 and y at byte 32.
    d.points[0] = 1.0;
    d.points[200] = 2.0;
    d.count = 1;
    unsigned char b[store::regression_file_limit];
    return std::string(reinterpret_cast<const char*>(b), static_cast<std::size_t>(store::regression_data_encode(d, b)));
}

// Reads data set 0 of a kind with a title set beforehand: the read's result and whether the
// title stayed.
struct kind {
    const char* name;
    const char* file;
    std::function<std::string()> valid;
    std::function<int(bool& title_kept)> read;
};

// D is deduced from the read function passed in, so one body serves all four kinds and the lambdas
// in kinds need name only the function.
template <class D>
int read_titled(int (*read)(D&, const store::catalogue_record&), bool& title_kept) {
    D d{};
    set_title(d.title, "Kept title");
    store::catalogue_record record;
    record.number = 0;
    int result = read(d, record);
    // Exactly ten characters are compared, the length of "Kept title", so whatever fills the rest
    // of the title does not matter.
    title_kept = std::string(d.title, 10) == "Kept title";
    return result;
}

const kind kinds[] = {
    {"table", "TAB0.DAT", table_file, [](bool& kept) { return read_titled(store::table_data_read, kept); }},
    {"proportion", "PRO0.DAT", proportion_file,
     [](bool& kept) { return read_titled(store::proportion_data_read, kept); }},
    {"mean", "MEA0.DAT", mean_file, [](bool& kept) { return read_titled(store::mean_data_read, kept); }},
    {"regression", "REG0.DAT", regression_file,
     [](bool& kept) { return read_titled(store::regression_data_read, kept); }},
};

struct damage {
    int kind;  // index into kinds
    const char* what;
    // Counted from the start of the file, and specific to the layout of the case's kind.
    std::size_t offset;
    std::string bytes;
    bool damaged;
};

// Limits follow the width of a field. Counts take five characters, so 99999 and -9999 pass while
// 100000 and -10000 do not. Values take eight, so 99999999 and -9999999 pass while 1e8 and -1e7 do
// not.
const damage cases[] = {
    {0, "count 2147483647", 140, int_bytes(2147483647), true},
    {0, "count of six digits", 140, int_bytes(100000), true},
    {0, "count below -9999", 160, int_bytes(-10000), true},
    {0, "count 99999", 140, int_bytes(99999), false},
    {0, "count -9999", 236, int_bytes(-9999), false},
    {1, "hypothetical proportion NaN", 4, real_bytes(nan), true},
    {1, "hypothetical proportion 5.0", 4, real_bytes(5.0), true},
    {1, "hypothetical proportion -0.1", 4, real_bytes(-0.1), true},
    {1, "hypothetical proportion 1e308", 4, real_bytes(1e308), true},
    {1, "hypothetical proportion 1", 4, real_bytes(1.0), false},
    {1, "count 2147483647", 89, int_bytes(2147483647), true},
    {2, "hypothetical mean NaN", 4, real_bytes(nan), true},
    {2, "hypothetical mean 1e308", 4, real_bytes(1e308), true},
    {2, "hypothetical mean 99999", 4, real_bytes(99999), false},
    {2, "value NaN", 47, real_bytes(nan), true},
    {2, "value +inf", 47, real_bytes(inf), true},
    {2, "value -inf", 47, real_bytes(-inf), true},
    {2, "value 1e308", 47, real_bytes(1e308), true},
    {2, "value 1e8", 47, real_bytes(1e8), true},
    {2, "value 99999999", 47, real_bytes(99999999), false},
    {2, "value -9999999", 47, real_bytes(-9999999), false},
    {2, "value -1e7", 47, real_bytes(-1e7), true},
    {3, "x NaN", 24, real_bytes(nan), true},
    {3, "x +inf", 24, real_bytes(inf), true},
    {3, "y 1e308", 32, real_bytes(1e308), true},
    {3, "y -99999.5", 32, real_bytes(-99999.5), false},
};

TEST_F(FilesFixture, NumbersNoFieldCouldHoldMarkTheFileDamaged) {
    for (const damage& c : cases) {
        const kind& k = kinds[c.kind];
        SCOPED_TRACE(std::string(k.name) + ": " + c.what);
        // Built again for every case, so the damage of one never reaches the next.
        std::string bytes = k.valid();
        // As many bytes go in as come out, so the file keeps its length and a refusal can only
        // come from the number.
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        file_put(k.file, bytes);
        shots.clear();
        bool title_kept = false;
        int result = k.read(title_kept);
        EXPECT_EQ(result < 0, c.damaged);
        EXPECT_EQ(shown("These data are damaged on disk!"), c.damaged) << all_shots();
        // The title must survive both a good read and a refused one.
        EXPECT_TRUE(title_kept);
    }
}

}  // namespace
