// The two layouts of the meta-analysis data files: a data set that the first layout holds is
// written in it; 100 studies, or a study in a subgroup, take the second, which reads back whole;
// a file of another version, out of range or cut short is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "store/data_kinds.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/missing_values.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/files_fixture.h"

namespace {

// The field must have 11 bytes: the text is padded with blanks to 10 characters and followed by a
// NUL, and a longer text is cut at 10.
void put_name(char* field, const std::string& text) { std::snprintf(field, 11, "%-10s", text.c_str()); }

// Each study's numbers differ, so that a study read into the wrong place shows.
void fill(store::meta_data& d, int studies, bool subgroups) {
    // Clearing first drops the rows of an earlier fill, which matters because layout_chosen fills
    // the same object three times with different numbers of studies.
    store::meta_data_clear(d);
    d.studies = studies;
    put_name(d.treatment_name, "Drug");
    for (int i = 0; i < studies; ++i) {
        put_name(d.study_names[i], "S" + std::to_string(i + 1));
        if (subgroups) put_name(d.subgroup_names[i], i % 3 == 0 ? "Young" : "Old");
        // Even columns hold i + k and odd ones 200 + i, so study 60 (i = 59) gets 59, 259, 61,
        // 259.
        for (int k = 0; k < 4; ++k) d.counts[i][k] = k % 2 == 0 ? i + k : 200 + i;
    }
}

void fill(store::mec_data& d, int studies, bool subgroups) {
    store::mec_data_clear(d);
    d.head.studies = studies;
    // same_numbers compares the kind too, so it gets a value of its own here.
    d.head.kind = 1;
    for (int i = 0; i < studies; ++i) {
        put_name(d.head.study_names[i], "S" + std::to_string(i + 1));
        if (subgroups) put_name(d.head.subgroup_names[i], i % 3 == 0 ? "Young" : "Old");
        // Most of the values 1.0 / (i + 1) have no exact binary form, so the exact comparison in
        // same_numbers fails if a double loses any digits on its way through the file.
        d.study[i] = {20 + i, 1.5 + i, 0.25, 30 + i, -0.5 * i, 1.0 / (i + 1)};
    }
}

void fill(store::meg_data& d, int studies, bool subgroups) {
    store::meg_data_clear(d);
    d.head.studies = studies;
    for (int i = 0; i < studies; ++i) {
        put_name(d.head.study_names[i], "S" + std::to_string(i + 1));
        if (subgroups) put_name(d.head.subgroup_names[i], i % 3 == 0 ? "Young" : "Old");
        d.study[i] = {0.1 * i, 0.1 * i - 1, 0.1 * i + 2};
    }
}

// Goes through all the places for studies, not only those in use, so that text left behind after
// the last study shows up as a difference.
std::string names_of(const store::meta_data& d) {
    std::string s;
    for (int i = 0; i < store::meta_studies; ++i) s += std::string(d.study_names[i]) + d.subgroup_names[i];
    return s;
}
std::string names_of(const store::mec_data& d) {
    std::string s;
    for (int i = 0; i < store::meta_studies; ++i) s += std::string(d.head.study_names[i]) + d.head.subgroup_names[i];
    return s;
}
// Only the head is read for the names, so it is wrapped in a mec_data whose other members are
// empty.
std::string names_of(const store::meg_data& d) { return names_of(store::mec_data{{}, d.head, {}}); }

// Compares the whole array, the rows after the last study included.
bool same_numbers(const store::meta_data& a, const store::meta_data& b) {
    return a.studies == b.studies && std::memcmp(a.counts, b.counts, sizeof a.counts) == 0;
}
// The numbers are compared as values, not as bytes: the first study's control mean is -0.5 * 0, a
// negative zero, which equals 0.0 here but would differ under memcmp.
bool same_numbers(const store::mec_data& a, const store::mec_data& b) {
    if (a.head.studies != b.head.studies || a.head.kind != b.head.kind) return false;
    for (int i = 0; i < store::meta_studies; ++i) {
        const store::mean_sd_record &x = a.study[i], &y = b.study[i];
        if (x.patients_treated != y.patients_treated || x.mean_treated != y.mean_treated ||
            x.sd_treated != y.sd_treated || x.patients_control != y.patients_control ||
            x.mean_control != y.mean_control || x.sd_control != y.sd_control)
            return false;
    }
    return true;
}
bool same_numbers(const store::meg_data& a, const store::meg_data& b) {
    if (a.head.studies != b.head.studies || a.head.kind != b.head.kind) return false;
    for (int i = 0; i < store::meta_studies; ++i)
        if (a.study[i].estimate != b.study[i].estimate || a.study[i].lower != b.study[i].lower ||
            a.study[i].upper != b.study[i].upper)
            return false;
    return true;
}

// A kind's codec and sizes: the first layout's studies and file size, the second's.
template <class D>
struct codec {
    const char* code;
    int first_studies, first_size, second_size;
    int study_offset, study_size;  // of study 1 in the second layout: its name, subgroup, numbers
    // What the helpers below rely on: encode returns the number of bytes it wrote, and decode
    // takes the length of its input and returns 0 when it accepts the bytes or -1 when it refuses
    // them.
    void (*clear)(D&);
    int (*encode)(const D&, unsigned char*);
    int (*decode)(D&, const unsigned char*, int);
};

// A study takes 38 bytes here: 22 for its name and subgroup, then 16 for the four counts.
const codec<store::meta_data> met{"MET",
                                  15,
                                  store::meta_file_size,
                                  store::meta_file_size_second,
                                  41,
                                  38,
                                  store::meta_data_clear,
                                  store::meta_data_encode,
                                  store::meta_data_decode};
// Studies begin 4 bytes later than in MET, and each takes 22 + 40 bytes, the 40 for its six
// numbers.
const codec<store::mec_data> mec{"MEC",
                                 30,
                                 store::mec_file_size,
                                 store::mec_file_size_second,
                                 45,
                                 62,
                                 store::mec_data_clear,
                                 store::mec_data_encode,
                                 store::mec_data_decode};
// Studies begin where those of MEC do, but each takes 22 + 24 bytes, the 24 for an estimate and
// its two limits.
const codec<store::meg_data> meg{"MEG",
                                 30,
                                 store::meg_file_size,
                                 store::meg_file_size_second,
                                 45,
                                 46,
                                 store::meg_data_clear,
                                 store::meg_data_encode,
                                 store::meg_data_decode};

// The buffer has the size of the second layout, so encode must not write more than that; the
// string is then cut to the size returned, which is how the tests tell which layout was chosen.
template <class D>
std::string encoded(const codec<D>& c, const D& d) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(c.second_size));
    int size = c.encode(d, bytes.data());
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(size));
}

// Clears d first, since callers pass objects that are uninitialised or still hold the result of an
// earlier decode.
template <class D>
int decoded(const codec<D>& c, D& d, const std::string& bytes) {
    c.clear(d);
    return c.decode(d, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

template <class D>
void second_layout_reads_back(const codec<D>& c) {
    SCOPED_TRACE(c.code);
    D d;
    fill(d, 100, true);
    std::string bytes = encoded(c, d);
    // An ASSERT, because substr below throws if the string ends before the offset asked for. It
    // leaves only this helper, so the other kinds are still tested.
    ASSERT_EQ(static_cast<int>(bytes.size()), c.second_size);
    EXPECT_EQ(bytes.substr(0, 4), std::string(c.code) + char{2});  // the kind's code and the layout's version
    EXPECT_EQ(bytes.substr(4, 4), byte_fixture::i32(100));         // the studies
    // Study 100: its name and subgroup where the layout puts them.
    std::size_t last = static_cast<std::size_t>(c.study_offset + 99 * c.study_size);
    // For MET the offset is 41 + 99 * 38 = 3803, for MEC 45 + 99 * 62 = 6183. Study 100 has i =
    // 99, a multiple of 3, hence "Young".
    EXPECT_EQ(bytes.substr(last, 22), byte_fixture::name("S100") + byte_fixture::name("Young"));
    D back;
    ASSERT_EQ(decoded(c, back, bytes), 0);
    EXPECT_TRUE(same_numbers(d, back));
    EXPECT_EQ(names_of(back), names_of(d));
    // Encoding the copy again also covers what the two comparisons above leave out, such as the
    // treatment name of MET.
    EXPECT_EQ(encoded(c, back), bytes);
}

TEST(MetaLayouts, AHundredStudiesWithSubgroupsReadBackFromTheSecondLayout) {
    second_layout_reads_back(met);
    second_layout_reads_back(mec);
    second_layout_reads_back(meg);
}

template <class D>
void layout_chosen(const codec<D>& c) {
    SCOPED_TRACE(c.code);
    D d;
    // The most studies the first layout holds, 15 for MET and 30 for the others, with no subgroup
    // that would force the second.
    fill(d, c.first_studies, false);
    std::string first = encoded(c, d);
    EXPECT_EQ(static_cast<int>(first.size()), c.first_size) << "as many studies as the first layout holds";
    D back;
    ASSERT_EQ(decoded(c, back, first), 0);
    EXPECT_TRUE(same_numbers(d, back));
    EXPECT_EQ(names_of(back), names_of(d)) << "the other studies and every subgroup blank";
    fill(d, c.first_studies + 1, false);
    EXPECT_EQ(static_cast<int>(encoded(c, d).size()), c.second_size) << "one study more";
    // Two studies would fit the first layout easily, so the subgroups alone decide here.
    fill(d, 2, true);
    std::string second = encoded(c, d);
    EXPECT_EQ(static_cast<int>(second.size()), c.second_size) << "a subgroup";
    ASSERT_EQ(decoded(c, back, second), 0);
    EXPECT_EQ(names_of(back), names_of(d));
}

TEST(MetaLayouts, TheFirstLayoutWhileTheDataSetFitsIt) {
    layout_chosen(met);
    layout_chosen(mec);
    layout_chosen(meg);
}

template <class D>
void refused(const codec<D>& c) {
    SCOPED_TRACE(c.code);
    D d;
    // Forty studies are more than the first layout of any kind holds, so the good file is in the
    // second.
    fill(d, 40, true);
    std::string good = encoded(c, d);
    std::string version = good, too_many = good, first_too_many = good;
    // Byte 3 follows the three letters of the code and holds the layout's version.
    version[3] = 3;
    // The number of studies is stored low byte first from byte 4, so this one byte turns 40 into
    // 101.
    too_many[4] = 101;
    // Three studies without subgroups give a file in the first layout, which has no code in front:
    // its byte 0 is the number of studies, set below to 16 for MET and 31 for the others, while
    // the file's size stays right.
    fill(d, 3, false);
    first_too_many = encoded(c, d);
    first_too_many[0] = static_cast<char>(c.first_studies + 1);
    const std::pair<const char*, std::string> cases[] = {
        {"version 3", version},
        {"101 studies", too_many},
        {"cut short", good.substr(0, good.size() - 1)},
        {"the first layout with a study too many", first_too_many},
        {"the mark alone", good.substr(0, 4)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        D back;
        EXPECT_EQ(decoded(c, back, bytes), -1);
    }
}

TEST(MetaLayouts, OtherVersionsAndDamagedFilesAreRefused) {
    refused(met);
    refused(mec);
    refused(meg);
}

// Through the files: the read takes the whole second layout.
TEST(MetaLayouts, DataFilesOfTheSecondLayoutReadBack) {
    file_test::scratch_dir dir;
    screen_test::start();
    auto sets = std::make_unique<store::data_sets>();
    // Sixty studies are too many for the first layout of each kind, even without the subgroups.
    fill(sets->meta, 60, true);
    fill(sets->mec, 60, true);
    fill(sets->meg, 60, true);
    for (char* title : {sets->meta.title, sets->mec.title, sets->meg.title})
        std::snprintf(title, store::title_width + 1, "%-60s", "Sixty studies");
    for (const char* code : {"MET", "MEC", "MEG"}) {
        SCOPED_TRACE(code);
        const store::data_kind& kind = *store::data_kind_named(code);
        store::catalogue_record record;
        std::snprintf(record.title, sizeof record.title, "%-60s", "Sixty studies");
        // Asks for a new data file; the write puts the number it took into the record, and the
        // read below finds the file by it.
        record.number = store::number_new;
        void* data = kind.data_in(*sets);
        ASSERT_EQ(kind.write(data, record), 0);
        // Taken before the data are cleared, so the second CSV can match it only if the read
        // restores everything the CSV shows.
        std::string csv = kind.csv_of(data);
        kind.clear(data);
        ASSERT_EQ(kind.read(data, record), 0);
        EXPECT_EQ(kind.csv_of(data), csv);
    }
    EXPECT_EQ(file_test::file_bytes("MET0.DAT").size(), static_cast<std::size_t>(store::meta_file_size_second));
    // These three check single values of late studies against the formulas of fill: 200 + 59 is
    // 259, and 57 is a multiple of 3, hence "Young".
    EXPECT_EQ(sets->meta.counts[59][1], 259);
    EXPECT_STREQ(sets->mec.head.subgroup_names[57], "Young     ");
    EXPECT_EQ(sets->meg.study[59].estimate, 0.1 * 59);
}

}  // namespace
